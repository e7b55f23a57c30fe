// A sprite's shape that clips the renderers of its object and of everything below it: they draw only
// where the mask's sprite is opaque. A mask inside another mask clips to where both cover. A renderer
// that should ignore the masks above it says so (RendererComponent::ignoreMasks).
#pragma once
#include <cstdint>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace eng {

class SpriteMask final : public Component {
 public:
  static void Describe(TypeBuilder<SpriteMask>& t);

  const SpritePtr& GetSprite() const { return _sprite; }
  void SetSprite(SpritePtr sprite);

  // The nearest live mask on `object` or above it; null when none.
  static SpriteMask* Above(const Object& object);
  // This frame's mask id (added to the renderer on the frame's first use); its parent mask's id when
  // it has no sprite, so an empty mask hides nothing.
  MaskId Id(Renderer& renderer, std::uint64_t frame);

 private:
  void SetDirty() { _dirty = true; }

  SpritePtr _sprite;
  Mesh _mesh;
  bool _dirty = true;
  std::uint64_t _frame = 0;
  MaskId _id = 0;
};

}  // namespace eng
