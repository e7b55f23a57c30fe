// Each language's fonts and proportions: a theme of two styles, one for headers and one for main
// texts. A text names its role and takes that role's style from the current language's theme.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/io/packaged_source.h"
#include "lib/core/game_language.h"

namespace zintra::loc {

enum class TextRoleType : std::uint8_t { Universal = 0, Header = 1, MainText = 2 };

struct FontStyle {
  std::string font = "Interface";  // a font style of the text system
  float fontSizeMultiplier = 1;
  float lineSpacingMultiplier = 1;
  float yOffsetFactor = 0;  // the part of the font size by which glyphs are raised
};

struct FontTheme {
  FontStyle header, mainText;
  // Universal has no style: std::out_of_range naming "role".
  const FontStyle& operator[](TextRoleType role) const;
};

// Themes by language, read once from "FontTheme_<Language>.json" in the fonts folder and never
// unloaded. A theme that cannot be read is logged with its file, and the plain style stands in.
class FontThemeCache {
 public:
  explicit FontThemeCache(std::filesystem::path folder) : _source(eng::MakeLooseFiles(std::move(folder))) {}
  // The themes found by their addresses ("FontTheme_English") through `source`.
  explicit FontThemeCache(std::shared_ptr<eng::PackagedSource> source) : _source(std::move(source)) {}
  static std::string GetAddress(GameLanguage language);
  const FontTheme& Load(GameLanguage language);

 private:
  std::shared_ptr<eng::PackagedSource> _source;
  std::array<std::unique_ptr<FontTheme>, GameLanguageUtils::kLanguageCount> _cache;
};

}  // namespace zintra::loc
