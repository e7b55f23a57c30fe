// What draws laid-out text: the glyph atlas's pages as textures, the distance-field material, and
// meshes made of a layout's quads.
#pragma once
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/text/text_layout.h"

namespace eng {

class GlyphPages {
 public:
  explicit GlyphPages(GlyphAtlas& atlas) : _atlas(atlas) {}

  // Copies what the atlas wrote since the last call into the textures; only those rows upload again.
  void Sync();
  // Call after Sync.
  const TexturePtr& Page(int page) const { return _pages[static_cast<std::size_t>(page)]; }
  int PageCount() const { return static_cast<int>(_pages.size()); }

  // The shared material for glyphs: smooth edges at any scale, in the vertex colour.
  static const MaterialPtr& Material();

 private:
  GlyphAtlas& _atlas;
  std::vector<TexturePtr> _pages;
};

// Appends the quads of one atlas page, the first `quadLimit` of the layout only (all when negative):
// what a typewriter has revealed so far.
void AppendTextQuads(const TextLayout& layout, int page, int quadLimit, Mesh& mesh);

}  // namespace eng
