// A contact sheet: every level of the given theme files, a row a theme, drawn as the win reveals it.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace levels_tool {

// Returns the number of levels drawn; writes a PNG.
int DrawSheet(const std::vector<std::filesystem::path>& themes, const std::filesystem::path& packs,
              const std::filesystem::path& out, std::string& error);

}  // namespace levels_tool
