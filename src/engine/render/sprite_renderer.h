// A sprite in the world: the whole picture at its own size, 9-sliced to `size`, or tiled over `size`
// (world units). The pivot of the sprite sits at the object's origin; flipping mirrors about it. uv2
// runs 0..1 across the drawn rectangle from its lower left, so a gradient material spans the sprite.
#pragma once
#include "engine/render/renderer_component.h"
#include "engine/render/sprite.h"

namespace eng {

enum class SpriteDrawMode : std::uint8_t { Simple, Sliced, Tiled };

class SpriteRenderer final : public RendererComponent {
 public:
  static void Describe(TypeBuilder<SpriteRenderer>& t);

  const SpritePtr& GetSprite() const { return _sprite; }
  void SetSprite(SpritePtr sprite);
  SpriteDrawMode DrawMode() const { return _drawMode; }
  void SetDrawMode(SpriteDrawMode mode);
  glm::vec2 Size() const { return _size; }
  void SetSize(glm::vec2 size);
  bool FlipX() const { return _flipX; }
  bool FlipY() const { return _flipY; }
  void SetFlip(bool x, bool y);

 protected:
  void Rebuild(Mesh& mesh) override;
  const Texture* DrawTexture() const override { return _sprite ? _sprite->texture.get() : nullptr; }

 private:
  SpritePtr _sprite;
  SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
  glm::vec2 _size{1, 1};
  bool _flipX = false, _flipY = false;
};

}  // namespace eng
