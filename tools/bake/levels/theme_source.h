// A theme file under content/levels: the theme's key and names, and its levels in play order, each
// with its names, size, source and the choices that make it a fair picture.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "bake/levels/picture.h"

namespace bake::levels {

struct LevelSource {
  int line = 0;
  std::string nameEn, nameZh;
  LevelChoices choices;
  // The easier variant a new player may get: the same source drawn with some choices changed (no
  // seams, nothing carved), proven like the level itself.
  bool hasEasy = false;
  int easyLine = 0;
  LevelChoices easy;
};

struct ThemeSource {
  std::filesystem::path file;
  int line = 1;
  int key = 0;
  std::string member, nameEn, nameZh;
  std::vector<LevelSource> levels;
};

struct SourceFault {
  int line = 0;
  std::string message;
};

// Reads one theme file; faults carry the line they were found on.
ThemeSource ReadTheme(const std::filesystem::path& file, std::vector<SourceFault>& faults);

}  // namespace bake::levels
