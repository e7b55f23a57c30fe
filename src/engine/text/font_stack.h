// A primary font with fallbacks behind it: each character is drawn by the first font that has it, so
// Latin text takes the game's face and Han, kana and Hangul fall through to the CJK face.
#pragma once
#include <memory>
#include <vector>

#include "engine/text/font.h"

namespace eng {

class FontStack {
 public:
  FontStack() = default;
  explicit FontStack(std::vector<std::shared_ptr<Font>> fonts) : _fonts(std::move(fonts)) {}

  bool Empty() const { return _fonts.empty(); }
  int Size() const { return static_cast<int>(_fonts.size()); }
  const Font& At(int i) const { return *_fonts[static_cast<std::size_t>(i)]; }
  const Font& Primary() const { return *_fonts.front(); }

  // The first font with a glyph for c; the primary (whose missing-glyph box shows) when none has.
  int Pick(char32_t c) const {
    for (int i = 0; i < Size(); ++i)
      if (At(i).HasGlyph(c)) return i;
    return 0;
  }

 private:
  std::vector<std::shared_ptr<Font>> _fonts;
};

}  // namespace eng
