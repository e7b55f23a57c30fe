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
      .OnChange<&SpriteRenderer::SetDirty>();
}

namespace {
const RegisterEnum<SpriteDrawMode> modes({{"Simple", SpriteDrawMode::Simple},
                                          {"Sliced", SpriteDrawMode::Sliced},
                                          {"Tiled", SpriteDrawMode::Tiled}});
const RegisterType<SpriteRenderer> registered;
}  // namespace

void SpriteRenderer::SetSprite(SpritePtr sprite) {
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

void SpriteRenderer::Rebuild(Mesh& mesh) {
  if (!_sprite) return;
  switch (_drawMode) {
    case SpriteDrawMode::Simple:
      BuildSimpleSprite(mesh, *_sprite);
      break;
    case SpriteDrawMode::Sliced:
      BuildSlicedSprite(mesh, *_sprite, _size);
      break;
    case SpriteDrawMode::Tiled:
      BuildTiledSprite(mesh, *_sprite, _size);
      break;
  }
}

}  // namespace eng
