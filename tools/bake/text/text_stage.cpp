// The text stage: bakes the language pack under Resources/LangPack (one key file a set, one text
// file a set and language, a record a key in key order) and the font themes, refusing a missing
// fixed key, a key without a name, a malformed format item or a text that would split its record.
#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "bake/stage.h"
#include "bake/text/text_sources.h"
#include "modules/localization/text_set.h"

namespace bake::text {
namespace {

namespace loc = zintra::loc;

// Four bytes a key, lowest byte first whatever the machine's own byte order: key 0x01020304 is
// written as 04 03 02 01. The map gives the keys ascending, and TextFile walks the same map, so
// the n-th key here belongs to the n-th record there.
std::string KeyFile(const SetEntries& entries) {
  std::string bytes;
  bytes.reserve(entries.size() * 4);
  for (const auto& [key, entry] : entries)
    for (int b = 0; b < 4; ++b) bytes += static_cast<char>((key >> (8 * b)) & 0xFF);
  return bytes;
}

// Line breaks stand between records and not after the last. An empty text still holds its place:
// "a", "" and "b" give a, two breaks in a row, then b. Dropping the empty one would move b to its
// neighbour's key.
std::string TextFile(const SetEntries& entries, int language) {
  std::string text;
  bool first = true;
  for (const auto& [key, entry] : entries) {
    if (!first) text += "\r\n";
    text += entry.texts[static_cast<std::size_t>(language)];
    first = false;
  }
  return text;
}

// Reports each fixed key that no source gave a text. It must run after all the reading, since a
// set may be filled from more than one place.
void CheckFixedKeys(Context& c, const Sets& sets) {
  for (int i = 0; i < loc::kTextSetCount; ++i) {
    auto set = loc::AllTextSets()[i];
    // The callback below captures nothing, so what it needs travels through its void* argument.
    struct Walk {
      Context* c;
      const SetEntries* entries;
      loc::TextSetType set;
    } walk{&c, nullptr, set};
    auto it = sets.find(set);
    static const SetEntries none;
    // A set that no source filled counts as empty, so its fixed keys are refused one by one rather
    // than passed over.
    walk.entries = it == sets.end() ? &none : &it->second;
    loc::ForEachFixedKey(
        set,
        [](std::string_view name, std::uint32_t sub, void* u) {
          auto& w = *static_cast<Walk*>(u);
          if (!w.entries->contains(sub))
            w.c->Refuse(fs::path("text") / (std::string(loc::ToStringFast(w.set)) + ".yaml"), 0,
                        fmt::format("{}.{} has no text", loc::ToStringFast(w.set), name));
        },
        &walk);
  }
}

// Writes one JSON file a language. A file that cannot be loaded ends the work, but a language
// without a theme is only reported, so one run also tells the faults of the languages after it.
void WriteFontThemes(Context& c) {
  auto file = c.content / "text" / "font_themes.yaml";
  YAML::Node doc;
  try {
    doc = YAML::LoadFile(file.string());
  } catch (const YAML::Exception& e) {
    // yaml-cpp counts lines from 0, people from 1.
    c.Refuse("text/font_themes.yaml", e.mark.line + 1, e.msg);
    return;
  }
  for (int l = 0; l < kLanguages; ++l) {
    auto tag = std::string(LanguageTag(l));
    auto theme = doc[tag];
    if (!theme) {
      c.Refuse("text/font_themes.yaml", 1, fmt::format("no font theme for {}", tag));
      continue;
    }
    // Gives one role's style as JSON. A missing style or font is refused and "{}" returned, so the
    // other role is still looked at.
    auto style = [&](const char* role) {
      auto s = theme[role];
      if (!s || !s["font"]) {
        c.Refuse("text/font_themes.yaml", theme.Mark().line + 1,
                 fmt::format("{} has no {} style with a font", tag, role));
        return std::string("{}");
      }
      // Doubled braces come out as single ones. Only the font is required: a multiplier left out
      // becomes 1 and the offset 0, which leaves size, spacing and position as they are.
      return fmt::format(
          R"({{"font": "{}", "fontSizeMultiplier": {}, "lineSpacingMultiplier": {}, "yOffsetFactor": {}}})",
          s["font"].as<std::string>(), s["fontSizeMultiplier"].as<double>(1.0),
          s["lineSpacingMultiplier"].as<double>(1.0), s["yOffsetFactor"].as<double>(0.0));
    };
    auto json = fmt::format("{{\"header\": {}, \"mainText\": {}}}\n", style("header"), style("mainText"));
    auto name = "FontTheme_" +
                std::string(zintra::GameLanguageUtils::ToStringFast(static_cast<zintra::GameLanguage>(l)));
    c.Write(fs::path("aa/fonts") / (name + ".json"), json);
  }
}

class TextStage final : public Stage {
 public:
  std::string_view Name() const override { return "text"; }
  int Order() const override { return 15; }

  void Run(Context& c) override {
    Sets sets;
    Gaps gaps;
    // The context may already hold faults, so the stage compares counts: with 3 before and 3 after
    // the checks it goes on to write, with 4 it stops.
    std::size_t before = c.Faults().size();
    ReadTextFolder(c, sets, gaps);
    ReadCatNames(c, sets, gaps);
    ReadLevelNames(c, sets, gaps);
    CheckFixedKeys(c, sets);
    WriteFontThemes(c);
    // All sources and checks have run by now, so their faults are reported together before the
    // language pack is held back.
    if (c.Faults().size() != before) return;
    const fs::path root = "Resources/LangPack";
    for (int i = 0; i < loc::kTextSetCount; ++i) {
      auto set = loc::AllTextSets()[i];
      auto name = std::string(loc::ToStringFast(set));
      // The lookup adds an empty set where no source filled one, so that set still gets its key
      // file and its text files.
      const auto& entries = sets[set];
      c.Write(root / "_TextSets" / (name + ".bin"), KeyFile(entries));
      for (int l = 0; l < kLanguages; ++l) {
        auto text = TextFile(entries, l);
        // What the game reads back must be one record a key, or every text after a fault shifts.
        auto records = loc::TextArray::Parse(text).Length();
        // An empty set is exempt, since its text is empty whatever count Parse gives for that.
        if (!entries.empty() && records != static_cast<int>(entries.size())) {
          c.Refuse(fs::path("text") / (name + ".yaml"), 0,
                   fmt::format("{} in {} would hold {} records for {} keys", name, LanguageTag(l), records,
                               entries.size()));
          // Only this language's file is skipped; the remaining ones are still checked and
          // written.
          continue;
        }
        auto language =
            std::string(zintra::GameLanguageUtils::ToStringFast(static_cast<zintra::GameLanguage>(l)));
        c.Write(root / language / (name + ".txt"), text);
      }
    }
    // Language 0 is left out of this notice. Gaps are printed and not refused, so a
    // half-translated pack can still be baked.
    for (int l = 1; l < kLanguages; ++l)
      if (gaps.count[static_cast<std::size_t>(l)] > 0)
        fmt::print(stderr, "text: {} texts are not written in {} yet (first in {}); English stands in\n",
                   gaps.count[static_cast<std::size_t>(l)], LanguageTag(l),
                   gaps.first[static_cast<std::size_t>(l)]);
  }
};

RegisterStage<TextStage> registered;

}  // namespace
}  // namespace bake::text
