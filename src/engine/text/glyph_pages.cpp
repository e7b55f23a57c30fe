/*
 * Mirrors the atlas pages into textures and turns laid-out text into mesh quads that sample them.
 * Sync uploads new pages whole and later only their dirty part; AppendTextQuads builds the
 * geometry for one page at a time, as each page is its own texture.
 */
#include "engine/text/glyph_pages.h"

namespace eng {

void GlyphPages::Sync() {
  int size = _atlas.PageSize();
  for (int p = 0; p < _atlas.PageCount(); ++p) {
    if (p >= PageCount()) {
      _pages.push_back(Texture::Create(size, size, TextureFormat::Alpha8));
      // Discards the dirty area, which the full write below covers, so the next Sync does not
      // upload it again.
      _atlas.TakeDirty(p);
      _pages.back()->Write(0, 0, size, size, _atlas.Pixels(p), size, RowOrder::TopFirst);
      continue;
    }
    AtlasRect r = _atlas.TakeDirty(p);
    if (r.Empty()) continue;
    auto pixels =
        _atlas.Pixels(p).subspan(static_cast<std::size_t>(r.y) * size + static_cast<std::size_t>(r.x));
    // The texture's y runs from the bottom: row 1 with height 40 on a 2048 page lands at y 2007.
    _pages[static_cast<std::size_t>(p)]->Write(r.x, size - r.y - r.height, r.width, r.height, pixels, size,
                                               RowOrder::TopFirst);
  }
}

const MaterialPtr& GlyphPages::Material() {
  // The edge is the field's middle; the smoothing band is about a screen pixel at any size.
  static const MaterialPtr material = [] {
    // The 0.004 floor keeps the smoothstep edges apart where the field is flat and fwidth is zero.
    Shader::Register("Text",
                     "uniform vec4 _Tint;\n"
                     "void main() {\n"
                     "  float d = texture(_MainTex, v_uv).a;\n"
                     "  float w = max(fwidth(d) * 0.7, 0.004);\n"
                     "  o_color = Premultiply(v_color * _Tint) * smoothstep(0.5 - w, 0.5 + w, d);\n"
                     "}\n");
    return Material::Make("Text");
  }();
  return material;
}

void AppendTextQuads(const TextLayout& layout, int page, int quadLimit, Mesh& mesh) {
  // The limit counts quads of all pages, before the filter below, so text split over pages is cut
  // at the same quad.
  std::size_t count = quadLimit < 0 ? layout.quads.size()
                                    : std::min(layout.quads.size(), static_cast<std::size_t>(quadLimit));
  for (std::size_t i = 0; i < count; ++i) {
    const GlyphQuad& q = layout.quads[i];
    if (q.page != page || q.corners[0] == q.corners[2]) continue;
    Color32 color = ToColor32({q.color.r, q.color.g, q.color.b, q.color.a});
    auto base = static_cast<std::uint16_t>(mesh.vertices.size());
    // The mesh's corner order: lower left, lower right, upper left, upper right.
    for (int c : {0, 3, 1, 2}) {
      auto k = static_cast<std::size_t>(c);
      mesh.vertices.push_back({{q.corners[k], 0}, color, q.uvs[k], {0, 0}});
    }
    // Two triangles sharing the lower-left to upper-right diagonal; base 4 gives 4, 6, 7 and 7, 5,
    // 4.
    for (int i2 : {0, 2, 3, 3, 1, 0}) mesh.indices.push_back(static_cast<std::uint16_t>(base + i2));
  }
}

}  // namespace eng
