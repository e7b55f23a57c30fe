/*
 * Gathers the game's texts from the text, cats and levels folders into Sets, keyed by text set and
 * numeric sub-key. Each reader loads its YAML files in sorted order, works out the sub-key, lets
 * ReadTexts fill an Entry and hands it to Add. Faults go to Context::Refuse and reading carries
 * on, so one run can report many. Passing the same Sets and Gaps to all three readers lets
 * duplicates be found across folders and the missing languages be counted together.
 */
#include "bake/text/text_sources.h"

#include <charconv>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "modules/game_base/cat_type.h"

namespace bake::text {

using zintra::loc::TextSetType;
namespace loc = zintra::loc;

namespace {

int Line(const YAML::Node& n) {
  return n.Mark().line + 1;
}

fs::path Rel(const Context& c, const fs::path& file) {
  return fs::relative(file, c.content);
}

std::vector<fs::path> YamlFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return files;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file() && e.path().extension() == ".yaml") files.push_back(e.path());
  // Directory order is unspecified; sorting keeps fixed which of two duplicates is refused and
  // which file is named as the first gap.
  std::sort(files.begin(), files.end());
  return files;
}

// An unreadable file throws a YAML::Exception too, so it is refused like a syntax error and the
// caller moves on to the next file.
std::optional<YAML::Node> Load(Context& c, const fs::path& file) {
  try {
    return YAML::LoadFile(file.string());
  } catch (const YAML::Exception& e) {
    c.Refuse(Rel(c, file), e.mark.line + 1, e.msg);
    return std::nullopt;
  }
}

// Reads {en: ..., zh-Hans: ...}: English and Chinese must be there; another language that is
// missing takes the English text and is counted.
bool ReadTexts(Context& c, const fs::path& file, const YAML::Node& node, Entry& entry, Gaps& gaps,
               bool refuseGaps) {
  // Set before any check, since the refusals below and the duplicate message in Add report this
  // place.
  entry.file = Rel(c, file);
  entry.line = Line(node);
  if (!node.IsMap()) {
    c.Refuse(entry.file, entry.line, "a text is a map of language tags to texts ({en: ..., zh-Hans: ...})");
    return false;
  }
  for (const auto& kv : node) {
    auto tag = kv.first.as<std::string>();
    bool known = false;
    for (int l = 0; l < kLanguages; ++l) known |= LanguageTag(l) == tag;
    // Refused without clearing `ok`, so the entry's known languages are still read and can still
    // be added.
    if (!known) c.Refuse(entry.file, Line(kv.first), fmt::format("'{}' is no language tag", tag));
  }
  bool ok = true;
  for (int l = 0; l < kLanguages; ++l) {
    auto tag = std::string(LanguageTag(l));
    auto v = node[tag];
    // A tag whose value is null or nested is not a scalar and counts as missing.
    if (v && v.IsScalar()) {
      entry.texts[static_cast<std::size_t>(l)] = v.as<std::string>();
      entry.written[static_cast<std::size_t>(l)] = true;
      const auto& t = entry.texts[static_cast<std::size_t>(l)];
      // A carriage return would split the record and shift every later text onto the wrong key.
      if (t.find('\r') != std::string::npos) {
        c.Refuse(entry.file, Line(v), fmt::format("the {} text holds a carriage return", tag));
        ok = false;
      }
      if (auto fault = CheckFormat(t); !fault.empty()) {
        c.Refuse(entry.file, Line(v), fmt::format("the {} text: {}", tag, fault));
        ok = false;
      }
    } else if (l == 0 || l == static_cast<int>(zintra::GameLanguage::ChineseSimplified) || refuseGaps) {
      // Language 0 is the English that the others fall back on; it and Simplified Chinese are
      // required whatever `refuseGaps` says.
      c.Refuse(entry.file, entry.line, fmt::format("the text has no {}", tag));
      ok = false;
    }
  }
  // A separate pass after the reading loop, so texts[0] already holds whatever English there is.
  // `written` stays false for a filled-in text, which tells it apart from an authored one.
  for (int l = 0; l < kLanguages; ++l)
    if (!entry.written[static_cast<std::size_t>(l)]) {
      entry.texts[static_cast<std::size_t>(l)] = entry.texts[0];
      if (gaps.count[static_cast<std::size_t>(l)]++ == 0)
        gaps.first[static_cast<std::size_t>(l)] = entry.file.string();
    }
  return ok;
}

// The first entry for a sub-key stays; a later one is refused with both places named and then
// dropped.
void Add(Context& c, Sets& sets, TextSetType set, std::uint32_t sub, Entry entry) {
  auto& entries = sets[set];
  if (auto it = entries.find(sub); it != entries.end()) {
    c.Refuse(entry.file, entry.line,
             fmt::format("{}:{} is written twice (also {}:{})", loc::ToStringFast(set), sub,
                         it->second.file.string(), it->second.line));
    return;
  }
  entries.emplace(sub, std::move(entry));
}

std::optional<int> CatNumber(std::string_view name) {
  for (int i = 0; i < 26; ++i)
    if (zintra::CatTypeUtils::ToStringFast(static_cast<zintra::CatType>(i)) == name) return i;
  return std::nullopt;
}

// Accepts only a string that is digits throughout and fits 32 bits; "", "-1", "+1" and "12a" give
// nullopt.
std::optional<std::uint32_t> Number(std::string_view s) {
  std::uint32_t v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

// The sub-key a key name stands for in a set of computed keys: a number, or the game thing it
// names ("Rock" in CatQuote and CatRandomThought, "Rock.Help" in CatSpeechBubble, "Rock.2" in
// CatDiaryTag, "Rock.0" and "Rock.0.Flavor" in Treasure).
std::optional<std::uint32_t> ComputedKey(TextSetType set, std::string_view name) {
  // A bare number is taken as the sub-key itself, in whichever set, before any cat name is tried.
  if (auto n = Number(name)) return n;
  auto dot = name.find('.');
  // Split at the first dot only: "Rock.2.Flavor" gives the cat "Rock" and the part "2.Flavor".
  // Without a dot, substr takes the whole name and the part is empty.
  auto cat = CatNumber(name.substr(0, dot));
  if (!cat) return std::nullopt;
  auto c = static_cast<std::uint32_t>(*cat);
  auto part = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
  switch (set) {
    case TextSetType::CatName:
    case TextSetType::CatDiaryDescription:
    case TextSetType::CatDiarySecret:
    case TextSetType::BoxCompleteThankYouMessage:
    case TextSetType::FriendMedalObtain:
    case TextSetType::Notification:
      if (part.empty()) return c;
      break;
    case TextSetType::CatQuote:
      // For cat 3 this is 301, while CatRandomThought below gives 300.
      if (part.empty()) return c * 100 + 1;
      break;
    case TextSetType::CatRandomThought:
      if (part.empty()) return c * 100;
      break;
    case TextSetType::TotemMessage:
      if (part.empty()) return c + 100;
      break;
    case TextSetType::CatSpeechBubble:
      // Each cat has a block of 10000 with steps of 100: for cat 2, Help is 20000, Thanks 20100,
      // GiftMatch 20200 and GiftUnmatch 20300.
      if (part == "Help") return c * 10000;
      if (part == "Thanks") return c * 10000 + 100;
      if (part == "GiftMatch") return c * 10000 + 200;
      if (part == "GiftUnmatch") return c * 10000 + 300;
      break;
    case TextSetType::CatDiaryTag:
      // For cat 3 the part "2" gives 302; a part that is no number falls through to nullopt.
      if (auto i = Number(part)) return c * 100 + *i;
      break;
    case TextSetType::FriendMedal:
      if (part == "Title") return c * 100;
      if (part == "Content") return c * 100 + 1;
      break;
    case TextSetType::PremiumCat_BoxKeyName:
      if (part.empty()) return c * 10000 + 100;
      break;
    case TextSetType::Treasure:
    case TextSetType::TreasurePhoto: {
      // "Rock.2" is the name of the cat's third treasure (or of its photo), "Rock.2.Flavor" the
      // treasure's line and "Rock.2.Quote" the photo's quote.
      auto dot2 = part.find('.');
      auto n = Number(part.substr(0, dot2));
      if (!n || *n > 2) break;
      // For cat 2 the part "1.Flavor" has n = 1, so the base is 20000 + 100 + 100 = 20200 and the
      // flavour line is 20201.
      auto base = c * 10000 + *n * 100 + 100;
      auto rest = dot2 == std::string_view::npos ? std::string_view() : part.substr(dot2 + 1);
      if (dot2 == std::string_view::npos) return base;
      // The suffix depends on the set: "Flavor" is refused in TreasurePhoto and "Quote" in
      // Treasure.
      if (rest == (set == TextSetType::Treasure ? "Flavor" : "Quote")) return base + 1;
      break;
    }
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace

std::string_view LanguageTag(int language) {
  return zintra::GameLanguageUtils::ToTag(static_cast<zintra::GameLanguage>(language));
}

// Returns the first fault found, or an empty string when there is none. Positions in the messages
// are byte offsets from 0. A doubled brace is a literal one, so "{{x}} {0}" passes with a single
// argument.
std::string CheckFormat(std::string_view t) {
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '}') {
      if (i + 1 < t.size() && t[i + 1] == '}') {
        ++i;
        continue;
      }
      return fmt::format("a lone }} at {}", i);
    }
    if (t[i] != '{') continue;
    if (i + 1 < t.size() && t[i + 1] == '{') {
      ++i;
      continue;
    }
    auto close = t.find('}', i);
    if (close == std::string_view::npos) return fmt::format("the {{ at {} is never closed", i);
    auto item = t.substr(i + 1, close - i - 1);
    if (item.find('{') != std::string_view::npos) return fmt::format("a {{ inside the item at {}", i);
    auto colon = item.find(':');
    // The colon is cut off first, so a comma inside the format is not taken for an alignment.
    // "{0,-5:N0}" gives the head "0,-5" and the format "N0", then index 0 and alignment "-5".
    auto head = item.substr(0, colon);
    auto format = colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
    auto comma = head.find(',');
    auto index = Number(head.substr(0, comma));
    if (!index || *index > 1) return fmt::format("{{{}}} is no argument of a form (0 or 1)", item);
    if (comma != std::string_view::npos) {
      auto a = head.substr(comma + 1);
      // Number takes no sign, so one minus is removed first.
      if (!a.empty() && a[0] == '-') a.remove_prefix(1);
      if (!Number(a)) return fmt::format("{{{}}} has a bad alignment", item);
    }
    // "{0:plural~cat|cats}" passes; "{0:plural~cat}" is refused.
    if (format.starts_with("plural~") && format.find('|') == std::string_view::npos)
      return fmt::format("{{{}}} has no | between the singular and the plural", item);
    // Jumps to the closing brace, which would otherwise be met next and reported as a lone one.
    i = close;
  }
  return {};
}

void ReadTextFolder(Context& c, Sets& sets, Gaps& gaps) {
  for (const auto& file : YamlFiles(c.content / "text")) {
    if (file.filename() == "font_themes.yaml") continue;
    auto doc = Load(c, file);
    if (!doc) continue;
    auto rel = Rel(c, file);
    auto setNode = (*doc)["set"];
    auto set = setNode ? loc::FindTextSet(setNode.as<std::string>()) : std::nullopt;
    if (!set) {
      c.Refuse(rel, setNode ? Line(setNode) : 1, "the file names no text set (set: Common)");
      continue;
    }
    auto keys = (*doc)["keys"];
    if (!keys || !keys.IsMap()) {
      if (keys && !keys.IsNull()) c.Refuse(rel, Line(keys), "keys: is a map of key names to texts");
      // Creates the set even though it gets no texts from this file, so it is present in Sets
      // rather than absent.
      sets[*set];
      continue;
    }
    bool hasFixed = false;
    // The lambda captures nothing, so the flag reaches it through the void pointer; it turns true
    // when the set has at least one fixed key.
    loc::ForEachFixedKey(
        *set, [](std::string_view, std::uint32_t, void* u) { *static_cast<bool*>(u) = true; }, &hasFixed);
    for (const auto& kv : keys) {
      auto name = kv.first.IsNull() ? std::string() : kv.first.as<std::string>();
      if (name.empty()) {
        c.Refuse(rel, Line(kv.first), "a key has no name");
        continue;
      }
      std::optional<std::uint32_t> sub;
      if (hasFixed)
        if (auto key = loc::ParseTextKey(std::string(loc::ToStringFast(*set)) + "." + name))
          sub = key->subKey;
      // Fixed keys are tried first. Numbers and cat names are the fallback, also in a set that has
      // fixed keys.
      if (!sub) sub = ComputedKey(*set, name);
      if (!sub) {
        c.Refuse(rel, Line(kv.first), fmt::format("{} has no key {}", loc::ToStringFast(*set), name));
        continue;
      }
      Entry entry;
      // The screens' words are complete in every language, so a text left out of one is refused.
      if (ReadTexts(c, file, kv.second, entry, gaps, true)) Add(c, sets, *set, *sub, std::move(entry));
    }
  }
}

void ReadCatNames(Context& c, Sets& sets, Gaps& gaps) {
  for (const auto& file : YamlFiles(c.content / "cats")) {
    auto doc = Load(c, file);
    if (!doc) continue;
    auto cat = (*doc)["cat"] ? CatNumber((*doc)["cat"].as<std::string>()) : std::nullopt;
    if (!cat) continue;  // the tables stage refuses a cat book without its cat
    if (!(*doc)["name"]) {
      c.Refuse(Rel(c, file), 1, "the cat has no name");
      continue;
    }
    Entry entry;
    // Gaps are allowed here: a language other than English and Simplified Chinese takes the
    // English text and is counted.
    if (ReadTexts(c, file, (*doc)["name"], entry, gaps, false))
      Add(c, sets, TextSetType::CatName, static_cast<std::uint32_t>(*cat), std::move(entry));
  }
}

void ReadLevelNames(Context& c, Sets& sets, Gaps& gaps) {
  static constexpr TextSetType kThemeSets[] = {
      TextSetType::NonogramThemeName_1, TextSetType::NonogramThemeName_2, TextSetType::NonogramThemeName_3,
      TextSetType::NonogramThemeName_4};
  static constexpr TextSetType kLevelSets[] = {
      TextSetType::NonogramLevelName_1, TextSetType::NonogramLevelName_2, TextSetType::NonogramLevelName_3,
      TextSetType::NonogramLevelName_4};
  for (const auto& file : YamlFiles(c.content / "levels")) {
    auto doc = Load(c, file);
    if (!doc) continue;
    if (!(*doc)["key"]) continue;  // the levels stage refuses a theme without its key
    int theme = (*doc)["key"].as<int>();
    // Themes 1 to 100 use the first set, 101 to 200 the second, 201 to 300 the third, and
    // everything above the fourth. Subtracting 1 keeps theme 100 in the first: 99 / 100 is 0.
    int index = theme > 400 ? 3 : (theme - 1) / 100;
    // Themes of -99 and below would give a negative index into the arrays.
    if (index < 0) index = 0;
    Entry name;
    if ((*doc)["name"] && ReadTexts(c, file, (*doc)["name"], name, gaps, false))
      Add(c, sets, kThemeSets[index], static_cast<std::uint32_t>(theme), std::move(name));
    int level = 0;
    for (const auto& l : (*doc)["levels"]) {
      // Counted before the name is looked at, so a level without a name still uses up its number
      // and later levels keep theirs. The third level of theme 12 has the sub-key 12 * 100 + 3 =
      // 1203.
      ++level;
      Entry entry;
      if (l["name"] && ReadTexts(c, file, l["name"], entry, gaps, false))
        Add(c, sets, kLevelSets[index], static_cast<std::uint32_t>(theme * 100 + level), std::move(entry));
    }
  }
}

}  // namespace bake::text
