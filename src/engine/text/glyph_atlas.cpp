/*
 * Renders each glyph once per font and weight, packs it into a page and remembers where it went.
 * Get looks in the map and calls Pack on a miss; Pack fills shelves from left to right on the last
 * page, then widens that page's dirty rectangle and raises its revision for the renderer. Nothing
 * is evicted, so a glyph keeps its place.
 */
#include "engine/text/glyph_atlas.h"

#include <cstring>

#include "engine/core/log.h"
#include "engine/text/font.h"

namespace eng {
namespace {

constexpr float kBold = 0.045f;  // ems of extra thickness for a bold span over an already heavy face
constexpr int kGap = 1;          // empty pixels between glyphs, so filtering never reads a neighbour

}  // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& k) const {
  return (static_cast<std::size_t>(k.font) << 33) ^ (static_cast<std::size_t>(k.glyph) << 1) ^
         (k.bold ? 1u : 0u);
}

GlyphAtlas::GlyphAtlas(int pageSize) : _pageSize(pageSize) {}

float GlyphAtlas::BoldAdvance() {
  return kBold;
}

const AtlasGlyph& GlyphAtlas::Get(const Font& font, std::uint32_t glyph, bool bold) {
  Key key{font.Id(), glyph, bold};
  auto it = _glyphs.find(key);
  // Failures are stored as well, as a glyph of zero size, so a space or an oversized glyph is not
  // rendered again.
  if (it == _glyphs.end()) it = _glyphs.emplace(key, Pack(font, glyph, bold)).first;
  return it->second;
}

AtlasRect GlyphAtlas::TakeDirty(int page) {
  auto& p = _pages[static_cast<std::size_t>(page)];
  AtlasRect r = p.dirty;
  p.dirty = {};
  return r;
}

AtlasGlyph GlyphAtlas::Pack(const Font& font, std::uint32_t glyph, bool bold) {
  AtlasGlyph result;
  GlyphBitmap bitmap;
  if (!font.RenderSdf(glyph, kEmPixels, kSpread, bold ? kBold : 0, bitmap)) return result;
  int w = bitmap.width + kGap, h = bitmap.height + kGap;
  if (w > _pageSize || h > _pageSize) {
    LogWarning("glyph {} of {} is too large for the glyph atlas", glyph, font.Name());
    return result;
  }
  // The lambda first starts a new shelf if the row is full, then reports whether that shelf runs
  // past the bottom. On a 2048 page, shelfX 2000 and w 60 start a new shelf.
  if (_pages.empty() || [&] {
        auto& p = _pages.back();
        if (p.shelfX + w > _pageSize) {
          p.shelfY += p.shelfHeight;
          p.shelfX = 0;
          p.shelfHeight = 0;
        }
        return p.shelfY + h > _pageSize;
      }()) {
    _pages.emplace_back();
    _pages.back().pixels.assign(static_cast<std::size_t>(_pageSize) * _pageSize, 0);
  }
  int pageIndex = PageCount() - 1;
  auto& p = _pages.back();
  int x = p.shelfX + kGap, y = p.shelfY + kGap;
  for (int row = 0; row < bitmap.height; ++row)
    std::memcpy(&p.pixels[static_cast<std::size_t>(y + row) * _pageSize + x],
                &bitmap.pixels[static_cast<std::size_t>(row) * bitmap.width], bitmap.width);
  p.shelfX += w;
  p.shelfHeight = std::max(p.shelfHeight, h);
  AtlasRect written{x, y, bitmap.width, bitmap.height};
  // An empty rectangle is replaced, not merged, since its (0, 0) origin would stretch the union to
  // the page corner.
  if (p.dirty.Empty()) {
    p.dirty = written;
  } else {
    int x1 = std::max(p.dirty.x + p.dirty.width, x + bitmap.width);
    int y1 = std::max(p.dirty.y + p.dirty.height, y + bitmap.height);
    p.dirty.x = std::min(p.dirty.x, x);
    p.dirty.y = std::min(p.dirty.y, y);
    p.dirty.width = x1 - p.dirty.x;
    p.dirty.height = y1 - p.dirty.y;
  }
  ++p.revision;

  float size = static_cast<float>(_pageSize), em = static_cast<float>(kEmPixels);
  result.page = pageIndex;
  // Rows count from the top but v from the bottom, hence the flip: y 1 and height 63 on a 2048
  // page give v from 0.96875 to about 0.9995.
  result.uvMin = {static_cast<float>(x) / size, 1 - static_cast<float>(y + bitmap.height) / size};
  result.uvMax = {static_cast<float>(x + bitmap.width) / size, 1 - static_cast<float>(y) / size};
  result.offset = {static_cast<float>(bitmap.left) / em, static_cast<float>(bitmap.top - bitmap.height) / em};
  result.size = {static_cast<float>(bitmap.width) / em, static_cast<float>(bitmap.height) / em};
  return result;
}

}  // namespace eng
