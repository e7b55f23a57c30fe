/*
 * Bakes a one-story scenario from a script and its translated lines, then reads it back through
 * the language pack reader or checks which line a fault names. Fixture writes the two source files
 * and returns their folder, which RunScenarios bakes with the scenarios stage alone. The lines
 * come from one generator, so a case can leave out a single translation and keep the rest sound.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "bake/stage.h"
#include "modules/localization/lang_pack.h"
#include "modules/scenario/parser.h"
#include "temp_dir.h"

namespace bake {
namespace {

std::vector<Fault> RunScenarios(const fs::path& dir) {
  Context context(dir / "content", dir / "out", dir / "cache", dir / "packs");
  for (auto make : Stages())
    if (auto stage = make(); stage->Name() == "scenarios") stage->Run(context);
  return context.Faults();
}

// Script and lines share the stem Story, the name the baked scenario and its texts are later
// loaded by.
fs::path Fixture(const std::string& name, const std::string& script, const std::string& lines) {
  auto dir = eng::testing::FreshTempDir(name);
  fs::create_directories(dir / "content/scenarios");
  // Written in binary so that line endings reach the stage untouched, which the CR LF case depends
  // on.
  std::ofstream(dir / "content/scenarios/Story.txt", std::ios::binary) << script;
  std::ofstream(dir / "content/scenarios/Story.yaml", std::ios::binary) << lines;
  return dir;
}

// Two lines in all 13 languages; the second one's French left out when `withoutFrench`.
std::string Lines(bool withoutFrench = false) {
  std::string yaml = "lines:\n";
  for (std::string en : {"Right.", "Two."}) {
    yaml += "  - {en: \"" + en + "\", zh-Hans: \"" + (en == "Two." ? "两个。" : "好。") + "\"";
    // These 11 tags join en and zh-Hans to make 13. French gets words of its own while the others
    // here repeat the English, so a reader that returned English for French would be caught.
    for (const char* tag : {"zh-Hant", "ja", "ko", "fr", "de", "es", "it", "pt", "ru", "tr", "id"})
      if (!(withoutFrench && en == "Two." && std::string(tag) == "fr"))
        yaml += std::string(", ") + tag + ": \"" +
                (std::string(tag) == "fr" ? (en == "Two." ? "Deux." : "Bon.") : en) + "\"";
    yaml += "}\n";
  }
  return yaml;
}
const std::string kLines = Lines();

TEST(ScenariosStage, BakesTheScriptAndOneRecordALineInEveryLanguage) {
  auto dir = Fixture("scenarios-ok", "12\n\n15\t0\n16\t1\tFALSE\n13\n", kLines);
  ASSERT_TRUE(RunScenarios(dir).empty());
  auto root = dir / "out/Resources/LangPack";
  zintra::loc::LangPackReader fr(root, zintra::GameLanguage::French);
  auto scenario = zintra::scenario::ScenarioLoader::Load(fr, "Story");
  // Five script lines give four commands, since the empty one adds none.
  EXPECT_EQ(scenario.Commands.size(), 4u);
  auto texts = fr.ReadTextArray("Story");
  ASSERT_EQ(texts.Length(), 2);
  EXPECT_EQ(texts[0], "Bon.");
  EXPECT_EQ(texts[1], "Deux.");
  zintra::loc::LangPackReader zh(root, zintra::GameLanguage::ChineseSimplified);
  EXPECT_EQ(zh.ReadTextArray("Story")[1], "两个。");
}

TEST(ScenariosStage, RefusesABadScriptOnItsFileLine) {
  struct Case {
    std::string script, lines;
    // Counted from 1 in the file at fault. In the last two cases that is the YAML: the script has
    // only one line where 2 is expected, and two where 3 is.
    int line;
  } cases[] = {
      {"12\n\n9\n13\n", kLines, 3},             // null command (counting the empty line)
      {"12\n15\t0\ttrue\n", kLines, 2},         // emptied scenario
      {"12\n15\t0\n\t1\n13\n", kLines, 3},      // a TAB line that silently ends the script
      {"12\n17\t0\n\t1\n\t1\t7\n", kLines, 2},  // a result text that is not written
      {"12\r\n15\t0\n", kLines, 1},             // CR LF script
      {"15\t0\n", "lines:\n  - {en: \"No Chinese.\"}\n", 2},
      {"15\t0\n15\t1\n", Lines(true), 3},  // a language left out
  };
  for (const auto& c : cases) {
    auto faults = RunScenarios(Fixture("scenarios-bad", c.script, c.lines));
    ASSERT_FALSE(faults.empty()) << c.script;
    EXPECT_EQ(faults[0].line, c.line) << c.script << faults[0].message;
    // The prefix ends at the dot so that it fits both Story.txt and Story.yaml.
    EXPECT_NE(faults[0].file.find("scenarios/Story."), std::string::npos) << faults[0].file;
  }
}

}  // namespace
}  // namespace bake
