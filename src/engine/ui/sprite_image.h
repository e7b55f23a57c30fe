// Pictures on the canvas. SpriteImage draws a sprite into its rectangle: whole (Simple), with its borders
// kept and the middle stretched (Sliced) or repeated (Tiled), or partly revealed (Filled: across,
// up, or round like a clock hand). RawImage draws a whole texture, or part of it, into the rectangle.
// Sprite pixels are canvas units, borders times `borderScale`.
#pragma once
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace eng {

enum class ImageType : std::uint8_t { Simple, Sliced, Tiled, Filled };
enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };
// Horizontal: Left, Right; Vertical: Bottom, Top; Radial360: where the hand starts.
enum class FillOrigin : std::uint8_t { Left, Right, Bottom, Top };

class SpriteImage : public Graphic, public ILayoutElement {
 public:
  static void Describe(TypeBuilder<SpriteImage>& t);

  const SpritePtr& GetSprite() const { return _sprite; }
  // The same sprite changes nothing; another of the same texture rebuilds only the vertices.
  void SetSprite(SpritePtr sprite);
  const Texture* MainTexture() const override { return _sprite ? _sprite->texture.get() : nullptr; }

  ImageType type = ImageType::Simple;
  bool preserveAspect = false;  // Simple: the sprite's shape, centred in the rectangle
  bool fillCenter = true;       // Sliced and Tiled: false leaves the middle out
  float borderScale = 1;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  bool fillClockwise = true;
  float fillAmount = 1;  // 0..1

  // Sizes the rectangle to the sprite's pixels (anchors together first).
  void SetNativeSize();
  // In a layout: the sprite's size, or for sliced and tiled pictures the size of their borders.
  float PreferredWidth() const override;
  float PreferredHeight() const override;

 protected:
  void OnPopulateMesh(Mesh& mesh) override;

 private:
  void Radial(Mesh& mesh, const eng::Rect& r, Color32 color) const;
  SpritePtr _sprite;
};

class RawImage : public Graphic {
 public:
  static void Describe(TypeBuilder<RawImage>& t);

  const TexturePtr& GetTexture() const { return _texture; }
  void SetTexture(TexturePtr texture);
  const Texture* MainTexture() const override { return _texture.get(); }
  glm::vec4 uvRect{0, 0, 1, 1};  // x, y, width, height

 protected:
  void OnPopulateMesh(Mesh& mesh) override;

 private:
  TexturePtr _texture;
};

}  // namespace eng
