// The kit's pictures on the canvas. UIImage lays a sprite into its rect by one of twenty layouts
// (fitted, flipped, mirrored, or a sliced grid that keeps the borders); UISpriteImage draws a sprite's
// own mesh at a fixed scale, whatever the rect; UISolidImage fills the rect with one texel of a sprite,
// a patch of solid colour from a shared atlas; UITextureImage draws a whole texture; UITexturePattern
// repeats a tile; UIMeshRuntimeGraphic draws a mesh handed over by code; NonDrawingGraphic only takes
// hits; UIGradationRect is a gradient of vertex colours. Setters mark only what can have changed.
#pragma once
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "lib/ui_canvas_kit/images/kit_graphic.h"
#include "lib/ui_canvas_kit/images/ui_mesh_generator.h"

namespace zintra {

// Whatever holds a sprite, for code that sets one without knowing which image it has.
class IUIImage {
 public:
  virtual ~IUIImage() = default;
  virtual const eng::SpritePtr& Sprite() const = 0;
  virtual void SetSprite(eng::SpritePtr sprite) = 0;
};

class UIImage final : public KitGraphic, public IUIImage {
 public:
  static void Describe(eng::TypeBuilder<UIImage>& t);
  const eng::SpritePtr& Sprite() const override { return _sprite; }
  // The same sprite changes nothing; one of another texture marks the material as well.
  void SetSprite(eng::SpritePtr sprite) override;
  UIMeshGenerationMethod Method() const { return _method; }
  void SetMethod(UIMeshGenerationMethod method);
  float BorderMultiplier() const { return _borderMultiplier; }
  void SetBorderMultiplier(float m);
  // Anchors together, and the size that shows the sprite's pixels under the layout.
  void SetNativeSize();
  const eng::Texture* MainTexture() const override { return _sprite ? _sprite->texture.get() : nullptr; }

 protected:
  void Populate(MeshBuilder& mb) override;

 private:
  eng::SpritePtr _sprite;
  UIMeshGenerationMethod _method = UIMeshGenerationMethod::Identity;
  float _borderMultiplier = 1;
};

class UISpriteImage final : public KitGraphic, public IUIImage {
 public:
  static void Describe(eng::TypeBuilder<UISpriteImage>& t);
  const eng::SpritePtr& Sprite() const override { return _sprite; }
  void SetSprite(eng::SpritePtr sprite) override;
  void SetMethod(UIMeshGenerationMethod2 method);
  UIMeshGenerationMethod2 Method() const { return _method; }
  void SetScaleFactor(float factor);
  float ScaleFactor() const { return _scaleFactor; }
  void CopySpriteScaleFactorMethod(const UISpriteImage& other);
  const eng::Texture* MainTexture() const override { return _sprite ? _sprite->texture.get() : nullptr; }

 protected:
  void Populate(MeshBuilder& mb) override;

 private:
  eng::SpritePtr _sprite;
  float _scaleFactor = 100;  // canvas units a world unit of the sprite: one unit a pixel at 100 a unit
  UIMeshGenerationMethod2 _method = UIMeshGenerationMethod2::Identity;
};

// The lower-left corner of a sprite's inner uv rectangle, kept for the run.
struct SolidUVCache {
  static glm::vec2 Get(const eng::Sprite& sprite);
};

class UISolidImage final : public KitGraphic, public IUIImage {
 public:
  static void Describe(eng::TypeBuilder<UISolidImage>& t);
  const eng::SpritePtr& Sprite() const override { return _sprite; }
  void SetSprite(eng::SpritePtr sprite) override;
  const eng::Texture* MainTexture() const override { return _sprite ? _sprite->texture.get() : nullptr; }

 protected:
  void Populate(MeshBuilder& mb) override;

 private:
  eng::SpritePtr _sprite;
};

class UITextureImage final : public KitGraphic {
 public:
  static void Describe(eng::TypeBuilder<UITextureImage>& t);
  const eng::TexturePtr& Texture() const { return _texture; }
  void SetTexture(eng::TexturePtr texture);
  void SetNativeSize();
  const eng::Texture* MainTexture() const override { return _texture.get(); }

 protected:
  void Populate(MeshBuilder& mb) override;

 private:
  eng::TexturePtr _texture;
};

// A tile repeated every `uvScale` x its size in canvas units, shifted by `UVOffset`.
class UITexturePattern final : public KitGraphic {
 public:
  static void Describe(eng::TypeBuilder<UITexturePattern>& t);
  void SetTexture(eng::TexturePtr texture);
  const eng::TexturePtr& Texture() const { return _texture; }
  glm::vec2 UVOffset() const { return _uvOffset; }
  void SetUVOffset(glm::vec2 offset);
  void SetUVScale(float scale);
  const eng::Texture* MainTexture() const override { return _texture.get(); }

 protected:
  void Populate(MeshBuilder& mb) override;

 private:
  eng::TexturePtr _texture;
  glm::vec2 _uvOffset{0};
  float _uvScale = 1;
};

// Draws the mesh it is given as it stands: no tint, no modifiers. Without one it keeps the last.
class UIMeshRuntimeGraphic final : public eng::Graphic {
 public:
  static void Describe(eng::TypeBuilder<UIMeshRuntimeGraphic>& t);
  void SetMesh(std::shared_ptr<const eng::Mesh> mesh);
  void SetTexture(eng::TexturePtr texture);
  const eng::Texture* MainTexture() const override { return _mainTexture.get(); }

 protected:
  void UpdateGeometry() override;

 private:
  std::shared_ptr<const eng::Mesh> _mesh;
  eng::TexturePtr _mainTexture;
};

// Takes hits like any graphic and is never seen.
class NonDrawingGraphic final : public eng::Graphic {
 public:
  static void Describe(eng::TypeBuilder<NonDrawingGraphic>& t);

 protected:
  void UpdateGeometry() override { WorkMesh().Clear(); }
};

struct GradientKey {
  eng::Color color;  // an alpha key's value is color.a
  float time = 0;
  static const eng::FieldType& AsField();
};

// A gradient of vertex colours across (or up) the rect, sampling one solid texel of its sprite.
class UIGradationRect final : public KitGraphic {
 public:
  static void Describe(eng::TypeBuilder<UIGradationRect>& t);
  void SetSprite(eng::SpritePtr sprite);
  void SetGradient(std::vector<GradientKey> colorKeys, std::vector<GradientKey> alphaKeys);
  bool horizontal = true;
  const eng::Texture* MainTexture() const override { return _sprite ? _sprite->texture.get() : nullptr; }

  struct Point {
    float time;
    eng::Color color;
  };
  // The colour keys and alpha keys merged into one point a distinct time.
  static void MergeGradientPoints(const std::vector<GradientKey>& colors,
                                  const std::vector<GradientKey>& alphas, std::vector<Point>& out);

 protected:
  void Populate(MeshBuilder& mb) override;

 private:
  eng::SpritePtr _sprite;
  std::vector<GradientKey> _colorKeys{{eng::Color::White(), 0}}, _alphaKeys{{eng::Color::White(), 0}};
};

}  // namespace zintra
