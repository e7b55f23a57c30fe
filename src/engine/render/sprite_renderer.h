// A sprite in the world: the whole picture at its own size, 9-sliced to `size`, or tiled over `size`
// (world units). The pivot of the sprite sits at the object's origin.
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

 protected:
  void Rebuild(Mesh& mesh) override;
  const Texture* DrawTexture() const override { return _sprite ? _sprite->texture.get() : nullptr; }

 private:
  SpritePtr _sprite;
  SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
  glm::vec2 _size{1, 1};
};

}  // namespace eng
