/*
 * Reads a theme's YAML into ThemeSource, level by level. Faults in the content are added to the
 * caller's list and reading goes on, so one run can report several; a YAML exception is turned
 * into a fault too, but ends the reading. The theme comes back either way, perhaps half filled, so
 * the fault list tells whether it can be used.
 */
#include "bake/levels/theme_source.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace bake::levels {

namespace {

// yaml-cpp counts lines from 0, editors from 1.
int Line(const YAML::Node& n) {
  return n.Mark().line + 1;
}

// An absent list gives no cells. A cell of the wrong shape is reported and left out, while a
// coordinate that is no integer throws and is caught in ReadTheme.
std::vector<Cell> Cells(const YAML::Node& n, std::vector<SourceFault>& faults) {
  std::vector<Cell> out;
  if (!n) return out;
  for (const auto& c : n) {
    if (!c.IsSequence() || c.size() != 2) {
      faults.push_back({Line(c), "a cell is written [x, y]"});
      continue;
    }
    out.push_back({c[0].as<int>(), c[1].as<int>()});
  }
  return out;
}

// A colour that does not parse is reported but still takes its place in the list, unlike a
// malformed cell.
std::vector<Rgba> Colours(const YAML::Node& n, std::vector<SourceFault>& faults) {
  std::vector<Rgba> out;
  if (!n) return out;
  for (const auto& c : n) {
    Rgba v;
    if (!ParseHex(c.as<std::string>(), v))
      faults.push_back({Line(c), fmt::format("'{}' is no colour (#RRGGBB)", c.as<std::string>())});
    out.push_back(v);
  }
  return out;
}

// The line argument serves when the name is absent and so has no line of its own. On a fault en
// and zh are left as they were.
void Names(const YAML::Node& n, std::string& en, std::string& zh, std::vector<SourceFault>& faults,
           int line) {
  if (!n || !n["en"] || !n["zh-Hans"]) {
    faults.push_back({n ? Line(n) : line, "a name needs en and zh-Hans"});
    return;
  }
  en = n["en"].as<std::string>();
  zh = n["zh-Hans"].as<std::string>();
}

// A misspelt choice would otherwise be dropped without a word and bake a different picture.
void KnownKeys(const YAML::Node& map, std::initializer_list<std::string_view> known,
               std::vector<SourceFault>& faults) {
  // Looks at this map's own keys alone, so a nested map such as easy needs its own call and list.
  for (const auto& kv : map) {
    auto k = kv.first.as<std::string>();
    if (std::find(known.begin(), known.end(), k) == known.end())
      faults.push_back({Line(kv.first), fmt::format("'{}' is no field here", k)});
  }
}

// The cast matters for UTF-8: tolower is undefined for negative values, which bytes above 127
// become where char is signed.
std::string Lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// A level's name is what the win shows: two levels of one theme under one name read as one picture.
void DistinctNames(const std::vector<LevelSource>& levels, std::vector<SourceFault>& faults) {
  // Each level is compared with those before it and reported at most once, on the later level's
  // line. For Cat, cat and CAT, the second and third both point at the first.
  for (std::size_t i = 0; i < levels.size(); ++i)
    for (std::size_t j = 0; j < i; ++j) {
      bool en = Lower(levels[i].nameEn) == Lower(levels[j].nameEn), zh = levels[i].nameZh == levels[j].nameZh;
      if (!en && !zh) continue;
      faults.push_back(
          {levels[i].line, fmt::format("'{}' names the level at line {} too",
                                       en ? levels[i].nameEn : levels[i].nameZh, levels[j].line)});
      break;
    }
}

}  // namespace

// The file is loaded in its own try block: if that fails there is no tree to walk, and the theme
// holds nothing but its path.
ThemeSource ReadTheme(const std::filesystem::path& file, std::vector<SourceFault>& faults) {
  ThemeSource theme;
  theme.file = file;
  YAML::Node root;
  try {
    root = YAML::LoadFile(file.string());
  } catch (const YAML::Exception& e) {
    faults.push_back({e.mark.line + 1, e.msg});
    return theme;
  }
  // A value of the wrong type throws from as<>() and lands in the catch below. Levels already
  // added stay, the level being read is lost, and the names are not compared.
  try {
    if (!root["key"]) {
      faults.push_back({1, "a theme file needs its key"});
      return theme;
    }
    KnownKeys(root, {"key", "theme", "name", "levels"}, faults);
    theme.line = Line(root["key"]);
    theme.key = root["key"].as<int>();
    theme.member = root["theme"] ? root["theme"].as<std::string>() : "";
    Names(root["name"], theme.nameEn, theme.nameZh, faults, theme.line);
    for (const auto& l : root["levels"]) {
      LevelSource level;
      level.line = Line(l);
      KnownKeys(l,
                {"name", "size", "note", "icon", "svg", "pixels", "colours", "threshold", "margin", "specks",
                 "seams", "outline", "palette", "carve", "change", "cross", "easy"},
                faults);
      Names(l["name"], level.nameEn, level.nameZh, faults, level.line);
      auto& ch = level.choices;
      // A missing size becomes 0 here, not the default of LevelChoices, so that it is refused by
      // the check below.
      ch.size = l["size"] ? l["size"].as<int>() : 0;
      if (ch.size != 5 && ch.size != 10 && ch.size != 15)
        faults.push_back({level.line, fmt::format("size {} is not 5, 10 or 15", ch.size)});
      if (l["icon"]) ch.icon = l["icon"].as<std::string>();
      if (l["svg"]) ch.svg = l["svg"].as<std::string>();
      if (l["pixels"])
        for (const auto& row : l["pixels"]) ch.pixels.push_back(row.as<std::string>());
      if (l["colours"])
        for (const auto& kv : l["colours"]) {
          Rgba v;
          auto k = kv.first.as<std::string>();
          // The size is counted in bytes, so a character that takes several in UTF-8 is refused.
          // This matches pixel rows, which are plain strings keyed by one char.
          if (k.size() != 1 || !ParseHex(kv.second.as<std::string>(), v))
            faults.push_back({Line(kv.second), "pixel colours map one character to #RRGGBB"});
          else
            ch.pixelColours.push_back({k[0], v});
        }
      // Adds up the sources that are present: an icon with an svg makes 2 and is refused, as is
      // none at all. Pixel rows count as one source together.
      int sources = !ch.icon.empty() + !ch.svg.empty() + !ch.pixels.empty();
      if (sources != 1) faults.push_back({level.line, "a level needs exactly one of icon, svg and pixels"});
      // From here on an absent key leaves the default of LevelChoices in place.
      if (l["threshold"]) ch.threshold = l["threshold"].as<float>();
      if (l["margin"]) ch.margin = l["margin"].as<float>();
      if (l["specks"]) ch.keepSpecks = l["specks"].as<bool>();
      if (l["seams"]) ch.seams = l["seams"].as<bool>();
      if (l["outline"]) ch.outline = l["outline"].as<bool>();
      ch.palette = Colours(l["palette"], faults);
      ch.carve = Colours(l["carve"], faults);
      ch.flips = Cells(l["change"], faults);
      ch.crosses = Cells(l["cross"], faults);
      if (const auto& e = l["easy"]) {
        KnownKeys(e, {"threshold", "seams", "outline", "palette", "carve", "change", "cross"}, faults);
        level.hasEasy = true;
        level.easyLine = Line(e);
        // Copied once the level's own choices are complete, so the variant inherits its source,
        // size, margin and whatever the easy map does not override.
        level.easy = ch;
        level.easy.crosses.clear();
        level.easy.flips.clear();  // the level's changes made its own picture fair, not this one
        if (e["threshold"]) level.easy.threshold = e["threshold"].as<float>();
        if (e["seams"]) level.easy.seams = e["seams"].as<bool>();
        if (e["outline"]) level.easy.outline = e["outline"].as<bool>();
        // The test is for the key, not for content: an empty list written under easy replaces the
        // level's colours with none, while leaving the key out keeps them.
        if (e["palette"]) level.easy.palette = Colours(e["palette"], faults);
        if (e["carve"]) level.easy.carve = Colours(e["carve"], faults);
        if (e["change"]) level.easy.flips = Cells(e["change"], faults);
        level.easy.crosses = Cells(e["cross"], faults);
      }
      theme.levels.push_back(std::move(level));
    }
    DistinctNames(theme.levels, faults);
  } catch (const YAML::Exception& e) {
    faults.push_back({e.mark.line + 1, e.msg});
  }
  return theme;
}

}  // namespace bake::levels
