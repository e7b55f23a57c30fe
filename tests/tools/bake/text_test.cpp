/*
 * Runs the registered text stage on copies of the game's words and checks the packs it writes or
 * the faults it gives. CopyContent makes a folder to spoil, Replace makes one edit in it, and
 * RunText runs the stage and hands back its faults. The good case parses the written key and text
 * files with the game's own readers, so the writer and the reader are held to one format. The bad
 * cases also check that a refused text leaves no pack behind.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "bake/stage.h"
#include "lib/core/game_language.h"
#include "modules/localization/text_key.h"
#include "modules/localization/text_set.h"
#include "temp_dir.h"

namespace bake {
namespace {

namespace loc = zintra::loc;

// The game's own words and cats, copied so that a test can spoil one file.
fs::path CopyContent(const std::string& name) {
  // Content goes into a subfolder, so that the output, cache and packs made later lie beside it
  // and not among the sources.
  auto dir = eng::testing::FreshTempDir(name);
  fs::create_directories(dir / "content");
  for (const char* folder : {"text", "cats"})
    fs::copy(fs::path(ZINTRA_CONTENT_DIR) / folder, dir / "content" / folder, fs::copy_options::recursive);
  return dir;
}

// The stage gets its own folders under dir, so two runs share results only when they are given the
// same dir.
std::vector<Fault> RunText(const fs::path& dir) {
  Context context(dir / "content", dir / "out", dir / "cache", dir / "packs");
  for (auto make : Stages())
    if (auto stage = make(); stage->Name() == "text") stage->Run(context);
  return context.Faults();
}

// Changes the first match only. The text must be there, or a spoiled case would run on unspoiled
// content.
void Replace(const fs::path& file, const std::string& from, const std::string& to) {
  std::ifstream in(file);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  auto at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
  std::ofstream(file) << text;
}

TEST(TextStage, BakesEverySetInEveryLanguageOneRecordAKey) {
  auto dir = CopyContent("text-ok");
  ASSERT_TRUE(RunText(dir).empty());
  auto root = dir / "out/Resources/LangPack";
  int fixed = 0;
  for (int i = 0; i < loc::kTextSetCount; ++i) {
    auto set = loc::AllTextSets()[i];
    auto name = std::string(loc::ToStringFast(set));
    std::ifstream keyFile(root / "_TextSets" / (name + ".bin"), std::ios::binary);
    ASSERT_TRUE(keyFile) << name;
    auto keys = loc::KeyArray::Parse(std::string((std::istreambuf_iterator<char>(keyFile)), {}));
    auto span = keys.Keys();
    EXPECT_TRUE(std::is_sorted(span.begin(), span.end())) << name;
    // The callback captures nothing, so the counter travels through the void pointer. The sum over
    // all sets must equal kFixedKeyCount at the end.
    loc::ForEachFixedKey(
        set, [](std::string_view, std::uint32_t, void* n) { ++*static_cast<int*>(n); }, &fixed);
    for (auto language : zintra::GameLanguageUtils::All) {
      auto path = root / zintra::GameLanguageUtils::ToStringFast(language) / (name + ".txt");
      std::ifstream text(path, std::ios::binary);
      ASSERT_TRUE(text) << path;
      auto records = loc::TextArray::Parse(std::string((std::istreambuf_iterator<char>(text)), {}));
      // A text file carries no keys; a record belongs to a key by its position, so the counts must
      // agree. A set without keys still reads as one record: 0 keys expect 1, and 5 keys expect 5.
      EXPECT_EQ(records.Length(), std::max(1, keys.Length())) << path;
    }
  }
  EXPECT_EQ(fixed, loc::kFixedKeyCount);
}

// Each row makes one edit and names part of the refusal. Positions in a text count from 0: in
// "Tippen {0" the six letters and the space take 0 to 6, so the open brace is at 7.
TEST(TextStage, RefusesWhatWouldBreakAText) {
  struct Spoil {
    const char* file;
    const char* from;
    const char* to;
    const char* message;
  } spoils[] = {
      {"text/Common.yaml", "zh-Hans: \"取消\", ", "", "the text has no zh-Hans"},
      {"text/Common.yaml", "  Ask_Quit:", "  Ask_Quiet:", "Common has no key Ask_Quiet"},
      {"text/Common.yaml", "  Ask_Quit:", "  ~:", "a key has no name"},
      {"text/TitleScene.yaml", "\"Tippen zum Starten\"", "\"Tippen {0\"",
       "the de text: the { at 7 is never closed"},
      {"text/TitleScene.yaml", "\"Tippen zum Starten\"", "\"Tippen {2}\"", "the de text: {2} is no argument"},
      {"text/SaveHistoryPopup.yaml", "{0:plural~minute|minutes}", "{0:plural~minutes}", "has no | between"},
      {"text/TitleScene.yaml", "\"Tippen zum Starten\"", "\"Tippen\\r\\nzum Starten\"",
       "holds a carriage return"},
      {"text/TitleScene.yaml", "fr: \"Touchez", "fx: \"Touchez", "'fx' is no language tag"},
      {"text/TitleScene.yaml", "ko: \"터치하여 시작\", ", "", "the text has no ko"},
  };
  for (const auto& s : spoils) {
    auto dir = CopyContent("text-spoilt");
    Replace(dir / "content" / s.file, s.from, s.to);
    auto faults = RunText(dir);
    ASSERT_FALSE(faults.empty()) << s.message;
    // The first fault is the one that must match, so the edit's own mistake has to be reported
    // ahead of whatever follows from it.
    EXPECT_NE(faults[0].message.find(s.message), std::string::npos) << faults[0].message;
    EXPECT_EQ(fs::path(faults[0].file), fs::path(s.file)) << s.message;
    // A line past the first shows that the fault points into the file and not just at its top.
    EXPECT_GT(faults[0].line, 1) << s.message;
    EXPECT_FALSE(fs::exists(dir / "out/Resources/LangPack")) << "nothing is written while a text is refused";
  }
}

TEST(TextStage, AFixedKeyLeftOutIsRefusedByName) {
  auto dir = CopyContent("text-missing");
  std::ifstream in(dir / "content/text/TitleScene.yaml");
  std::string text((std::istreambuf_iterator<char>(in)), {});
  in.close();
  // Takes out the key's whole line with its line break, so the YAML stays valid and only the key
  // is missing.
  text = std::regex_replace(text, std::regex("  SyncProgress:[^\n]*\n"), "");
  std::ofstream(dir / "content/text/TitleScene.yaml") << text;
  auto faults = RunText(dir);
  // Exactly one fault: a missing key is reported once and not again for each language.
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].message, "TitleScene.SyncProgress has no text");
}

}  // namespace
}  // namespace bake
