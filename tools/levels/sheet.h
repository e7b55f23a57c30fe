// A contact sheet: every level of the given theme files, a row a theme, drawn as the win reveals it.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "bake/levels/picture.h"

namespace bake::levels {
class IconPacks;
}

namespace levels_tool {

// What a level of `file` is drawn from: its icon or SVG rasterised to its size; none for pixel art.
std::vector<bake::levels::CellSample> LevelSamples(const std::filesystem::path& file,
                                                   const bake::levels::LevelChoices& choices,
                                                   bake::levels::IconPacks& icons, std::string& error);

// Every level of the theme files as the bake draws it, a row a theme. What a file gets wrong (a
// misspelt field, an icon no pack has) is added to faults as "file:line: message"; a level that
// cannot be drawn shows as a red tile.
std::vector<std::vector<bake::levels::Picture>> DrawThemes(const std::vector<std::filesystem::path>& themes,
                                                           const std::filesystem::path& packs,
                                                           std::vector<std::string>& faults);
// The solution key of every level, a row a theme, as the bake's repeat check compares them.
std::vector<std::vector<std::string>> SolutionKeys(const std::vector<std::filesystem::path>& themes,
                                                   const std::filesystem::path& packs,
                                                   std::vector<std::string>& faults);
// Returns the number of levels drawn; writes a PNG.
int DrawSheet(const std::vector<std::filesystem::path>& themes, const std::filesystem::path& packs,
              const std::filesystem::path& out, std::vector<std::string>& faults, std::string& error);

}  // namespace levels_tool
