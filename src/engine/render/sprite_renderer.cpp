/*
 * Builds the mesh of a world sprite from its sprite, draw mode, size and flips. The setters and
 * the reflected fields only mark the mesh dirty; Rebuild then lays out the quads, mirrors them and
 * derives uv2 from the mirrored positions, in that order.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/reflect/enum_desc.h"
#include "engine/render/sprite_field.h"
#include "engine/render/sprite_mesh.h"

namespace eng {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& t) {
  t.Base<RendererComponent>()
      .Field<&SpriteRenderer::_sprite>("sprite")
      .OnChange<&SpriteRenderer::SetDirty>()
      .Field<&SpriteRenderer::_drawMode>("drawMode")
      .OnChange<&SpriteRenderer::SetDirty>()
      .Field<&SpriteRenderer::_size>("size")
      .OnChange<&SpriteRenderer::SetDirty>()
      .Field<&SpriteRenderer::_flipX>("flipX")
      .OnChange<&SpriteRenderer::SetDirty>()
      .Field<&SpriteRenderer::_flipY>("flipY")
      .OnChange<&SpriteRenderer::SetDirty>();
}

namespace {
const RegisterEnum<SpriteDrawMode> modes({{"Simple", SpriteDrawMode::Simple},
                                          {"Sliced", SpriteDrawMode::Sliced},
                                          {"Tiled", SpriteDrawMode::Tiled}});
const RegisterType<SpriteRenderer> registered;
}  // namespace

void SpriteRenderer::SetSprite(SpritePtr sprite) {
  // Sprites compare by pointer, so setting the same one again costs no rebuild.
  if (sprite == _sprite) return;
  _sprite = std::move(sprite);
  SetDirty();
}

void SpriteRenderer::SetDrawMode(SpriteDrawMode mode) {
  if (mode == _drawMode) return;
  _drawMode = mode;
  SetDirty();
}

void SpriteRenderer::SetSize(glm::vec2 size) {
  if (size == _size) return;
  _size = size;
  SetDirty();
}

void SpriteRenderer::SetFlip(bool x, bool y) {
  if (x == _flipX && y == _flipY) return;
  _flipX = x, _flipY = y;
  SetDirty();
}

void SpriteRenderer::Rebuild(Mesh& mesh) {
  if (!_sprite) return;
  switch (_drawMode) {
    case SpriteDrawMode::Simple:
      // The simple mode ignores _size; the other two fill it.
      BuildSimpleSprite(mesh, *_sprite);
      break;
    case SpriteDrawMode::Sliced:
      BuildSlicedSprite(mesh, *_sprite, _size);
      break;
    case SpriteDrawMode::Tiled:
      BuildTiledSprite(mesh, *_sprite, _size);
      break;
  }
  if (_flipX || _flipY) {
    // Mirroring is about the origin, not the rectangle's centre: a quad from x = -1 to 3 becomes
    // -3 to 1. A single flip also reverses the winding of the triangles.
    const glm::vec3 mirror(_flipX ? -1 : 1, _flipY ? -1 : 1, 1);
    for (Vertex& v : mesh.vertices) v.position *= mirror;
  }
  // uv2 is the place in the drawn rectangle (0..1 from the lower left), where gradients read.
  glm::vec2 lo(1e30f), hi(-1e30f);
  for (const Vertex& v : mesh.vertices) {
    lo = glm::min(lo, glm::vec2(v.position));
    hi = glm::max(hi, glm::vec2(v.position));
  }
  // The floor avoids dividing by zero when the rectangle is flat on an axis. For x from -1 to 3
  // the span is 4, so a vertex at x = 0 gets uv2.x = 0.25.
  const glm::vec2 span = glm::max(hi - lo, glm::vec2(1e-6f));
  for (Vertex& v : mesh.vertices) v.uv2 = (glm::vec2(v.position) - lo) / span;
}

}  // namespace eng
