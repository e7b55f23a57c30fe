// Distance-field glyphs packed into single-channel pages. One rendering at a middle size stays crisp
// from small captions to large headers, and the same texture gives outlines and shadows by moving the
// threshold in the shader. Pages grow on demand; the renderer uploads the dirty part of each.
#pragma once
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

namespace eng {

class Font;

struct AtlasGlyph {
  glm::vec2 uvMin{0}, uvMax{0};  // uv (0, 0) is the page's lower-left corner
  glm::vec2 offset{0};           // ems from the pen to the bitmap's lower left corner
  glm::vec2 size{0};             // ems; zero for a glyph with nothing to draw
  int page = 0;
};

struct AtlasRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool Empty() const { return width <= 0 || height <= 0; }
};

class GlyphAtlas {
 public:
  static constexpr int kEmPixels = 64;  // rendering size of one em
  static constexpr int kSpread = 8;     // pixels of distance kept either side of the outline

  explicit GlyphAtlas(int pageSize = 2048);

  // The glyph, rendered and packed on first use. Bold glyphs are thickened outlines of their own.
  const AtlasGlyph& Get(const Font& font, std::uint32_t glyph, bool bold);
  // How many ems `bold` widens a glyph's advance.
  static float BoldAdvance();

  int PageSize() const { return _pageSize; }
  int PageCount() const { return static_cast<int>(_pages.size()); }
  // Rows top first.
  std::span<const std::uint8_t> Pixels(int page) const {
    return _pages[static_cast<std::size_t>(page)].pixels;
  }
  // Grows with every change of a page, so a renderer can tell when its copy is stale.
  std::uint32_t Revision(int page) const { return _pages[static_cast<std::size_t>(page)].revision; }
  // The part of a page written since the last call (y counts rows from the top), then forgotten.
  AtlasRect TakeDirty(int page);

 private:
  struct Page {
    std::vector<std::uint8_t> pixels;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    AtlasRect dirty;
    std::uint32_t revision = 0;
  };
  struct Key {
    std::uint32_t font;
    std::uint32_t glyph;
    bool bold;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };

  AtlasGlyph Pack(const Font& font, std::uint32_t glyph, bool bold);

  int _pageSize;
  std::vector<Page> _pages;
  std::unordered_map<Key, AtlasGlyph, KeyHash> _glyphs;
};

}  // namespace eng
