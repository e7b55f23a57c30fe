/*
 * Turns a sprite into a clip shape and adds it to the renderer once per frame, on demand. Id walks
 * up through the enclosing masks first, so an outer id exists before the inner mask refers to it.
 */
#include "engine/render/sprite_mask.h"

#include "engine/render/sprite_field.h"
#include "engine/render/sprite_mesh.h"
#include "engine/scene/object.h"

namespace eng {

void SpriteMask::Describe(TypeBuilder<SpriteMask>& t) {
  t.Base<Component>().Field<&SpriteMask::_sprite>("sprite").OnChange<&SpriteMask::SetDirty>();
}

namespace {
const RegisterType<SpriteMask> registered;
}

void SpriteMask::SetSprite(SpritePtr sprite) {
  _sprite = std::move(sprite);
  _dirty = true;
}

SpriteMask* SpriteMask::Above(const Object& object) {
  for (const Object* o = &object; o; o = o->Parent()) {
    auto* m = o->Get<SpriteMask>();
    if (m && m->IsActiveAndEnabled()) return m;
  }
  return nullptr;
}

MaskId SpriteMask::Id(Renderer& renderer, std::uint64_t frame) {
  // A sprite changed after the frame's first call shows in the mask from the next frame.
  if (_frame == frame) return _id;
  _frame = frame;
  // The search starts at the parent, since the object itself would yield this same mask.
  const Object* parent = GetObject().Parent();
  SpriteMask* outer = parent ? Above(*parent) : nullptr;
  const MaskId outerId = outer ? outer->Id(renderer, frame) : 0;
  if (_dirty) {
    _dirty = false;
    _mesh.Clear();
    if (_sprite) BuildSimpleSprite(_mesh, *_sprite);
  }
  if (_mesh.Empty()) return _id = outerId;
  DrawItem shape;
  shape.mesh = &_mesh;
  shape.texture = _sprite->texture.get();
  shape.transform = GetTransform().LocalToWorld();
  return _id = renderer.AddMask(shape, outerId);
}

}  // namespace eng
