// The cut-scenes: each content/scenarios/<Name>.txt is a command script (LF lines, shared by every
// language) and <Name>.yaml its dialog lines, one list entry a text index, in the 13 languages.
// The script goes to the pack's _Scenarios folder and the lines to each language's folder, one
// CR LF record a line. A script that would parse to a null command or an emptied scenario, that
// points at a line that is not written, or a line left out of a language, is refused with its
// file and line.
#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <functional>

#include "bake/stage.h"
#include "bake/text/text_sources.h"
#include "modules/localization/text_set.h"
#include "modules/scenario/parser.h"

namespace bake::scenarios {
namespace {

namespace scn = zintra::scenario;
using text::kLanguages;
using text::LanguageTag;

struct Script {
  std::vector<std::string> lines;
  std::vector<int> fileLines;  // 1-based line in the file of each kept line
};

Script SplitScript(const std::string& bytes) {
  Script s;
  std::size_t start = 0;
  int number = 1;
  while (start <= bytes.size()) {
    auto at = bytes.find('\n', start);
    auto line = bytes.substr(start, at == std::string::npos ? std::string::npos : at - start);
    if (!line.empty()) {
      s.lines.push_back(std::move(line));
      s.fileLines.push_back(number);
    }
    if (at == std::string::npos) break;
    start = at + 1;
    ++number;
  }
  return s;
}

// Every text index a command points at, with the command's own line where it is known.
void TextIndexes(const scn::CommandList& commands, const std::function<void(int)>& use) {
  for (const auto& c : commands) {
    if (auto* t = dynamic_cast<const scn::TextScenarioCommand*>(c.get())) use(t->TextIndex);
    if (auto* b = dynamic_cast<const scn::BranchChoicesScenarioCommand*>(c.get())) {
      use(b->AskTextIndex);
      for (auto i : b->ChoiceTextIndices) use(i);
      for (const auto& r : b->ChoiceResults) TextIndexes(r, use);
    }
  }
}

class ScenariosStage final : public Stage {
 public:
  std::string_view Name() const override { return "scenarios"; }
  int Order() const override { return 16; }

  void Run(Context& c) override {
    const auto folder = c.content / "scenarios";
    if (!fs::is_directory(folder)) return;
    std::vector<fs::path> scripts;
    for (const auto& e : fs::directory_iterator(folder))
      if (e.path().extension() == ".txt") scripts.push_back(e.path());
    std::sort(scripts.begin(), scripts.end());
    for (const auto& path : scripts) Bake(c, path);
  }

 private:
  static void Bake(Context& c, const fs::path& path) {
    const auto name = path.stem().string();
    const auto rel = fs::path("scenarios") / path.filename();
    const auto yamlRel = fs::path("scenarios") / (name + ".yaml");
    const auto before = c.Faults().size();
    auto bytes = ReadFile(path);
    if (auto cr = bytes.find('\r'); cr != std::string::npos)
      c.Refuse(rel, static_cast<int>(std::count(bytes.begin(), bytes.begin() + cr, '\n')) + 1,
               "a carriage return: script lines end with a line feed alone");
    auto script = SplitScript(bytes);
    scn::CommandList commands;
    if (auto fault = scn::ScenarioLoader::Check(script.lines, commands))
      c.Refuse(rel, script.fileLines[static_cast<std::size_t>(fault->line)], fault->message);

    std::vector<std::array<std::string, kLanguages>> texts;
    YAML::Node doc;
    try {
      doc = YAML::LoadFile((c.content / "scenarios" / (name + ".yaml")).string());
    } catch (const YAML::BadFile&) {
      c.Refuse(yamlRel, 0, "the script has no dialog lines beside it");
      return;
    } catch (const YAML::Exception& e) {
      c.Refuse(yamlRel, e.mark.line + 1, e.msg);
      return;
    }
    auto lines = doc["lines"];
    if (!lines || !lines.IsSequence()) {
      c.Refuse(yamlRel, 1, "no list of lines");
      return;
    }
    for (const auto& line : lines) {
      const int at = line.Mark().line + 1;
      std::array<std::string, kLanguages> row;
      if (!line.IsMap()) {
        c.Refuse(yamlRel, at, "a line is a map of language tags to texts");
        continue;
      }
      for (const auto& kv : line) {
        auto tag = kv.first.as<std::string>();
        int l = 0;
        while (l < kLanguages && LanguageTag(l) != tag) ++l;
        if (l == kLanguages) {
          c.Refuse(yamlRel, at, fmt::format("unknown language {}", tag));
          continue;
        }
        auto t = kv.second.as<std::string>();
        if (t.empty() || t.find_first_of("\r\n") != std::string::npos)
          c.Refuse(yamlRel, kv.second.Mark().line + 1, "a line is one non-empty record");
        row[static_cast<std::size_t>(l)] = std::move(t);
      }
      // Every text of the pack is written in all 13 languages: a line left out of one is refused.
      for (int l = 0; l < kLanguages; ++l)
        if (row[static_cast<std::size_t>(l)].empty())
          c.Refuse(yamlRel, at, fmt::format("no {} text", LanguageTag(l)));
      texts.push_back(std::move(row));
    }
    if (c.Faults().size() == before) {
      // Command by command, so that a text the lines lack is refused on the line that asks for it.
      int position = 0;
      while (position < static_cast<int>(script.lines.size())) {
        const int at = position;
        auto command = scn::ScenarioCommandParser::TryParseCommand(script.lines, position);
        if (!command) break;
        TextIndexes({command}, [&](int index) {
          if (index >= static_cast<int>(texts.size()))
            c.Refuse(rel, script.fileLines[static_cast<std::size_t>(at)],
                     fmt::format("text {} is not among the {} dialog lines", index, texts.size()));
        });
      }
    }
    if (c.Faults().size() != before) return;

    const fs::path root = "Resources/LangPack";
    c.Write(root / "_Scenarios" / (name + ".txt"), bytes);
    for (int l = 0; l < kLanguages; ++l) {
      std::string out;
      for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i) out += "\r\n";
        out += texts[i][static_cast<std::size_t>(l)];
      }
      auto language =
          std::string(zintra::GameLanguageUtils::ToStringFast(static_cast<zintra::GameLanguage>(l)));
      c.Write(root / language / (name + ".txt"), out);
    }
  }
};

RegisterStage<ScenariosStage> registered;

}  // namespace
}  // namespace bake::scenarios
