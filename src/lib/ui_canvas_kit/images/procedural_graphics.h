// The game's speech bubbles, round-cornered buttons and title ribbons: each one procedural mesh built
// from a few atlas sprites and a small definition, so that a bubble keeps its tail and highlight, a
// button its shade, corners and highlight, and a ribbon its wings at any size, in one draw. The parts
// that depend only on the definition (uvs, indices, colours, templates) are built once and shared.
#pragma once
#include <array>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "lib/ui_canvas_kit/images/kit_graphic.h"

namespace zintra {

// --- bubbles ---------------------------------------------------------------------------------------

struct BubbleDef {
  eng::SpritePtr Body;      // corners, edge, tail half and fill
  eng::SpritePtr Specular;  // the highlight
  int SpecularSize = 0;
  glm::vec2 SpecularPosition{0};  // from the upper-left corner, y downwards, pixels
  int ShadowHeight = 0;           // the band below the rect, pixels
  static const eng::FieldType& AsField();
};

struct BubbleGeometry {
  static constexpr int VertexCount = 28, IndexCount = 66;
  static void Fill(glm::vec4 rect, const BubbleDef& def, eng::Color32 color, float m, MeshBuilder& mb);
  static std::span<const glm::vec2> GetUVs(const BubbleDef& def);
  static std::span<const std::uint16_t> Indices();
  // The 28 positions for the rect (x min, y min, width, height).
  static void SetUpPoses(glm::vec4 rect, const BubbleDef& def, float m, std::span<glm::vec3> out);
};

class UIBubble final : public KitGraphic {
 public:
  static void Describe(eng::TypeBuilder<UIBubble>& t);
  const eng::Texture* MainTexture() const override { return _def.Body ? _def.Body->texture.get() : nullptr; }
  void SetDef(BubbleDef def);

 protected:
  void Populate(MeshBuilder& mb) override;

 private:
  BubbleDef _def;
  float _borderMultiplier = 1;
};

// --- buttons ---------------------------------------------------------------------------------------

struct ButtonSprites {
  eng::SpritePtr Quarter;  // a quarter-circle corner; its outer lower-left texel is solid white
  eng::SpritePtr Circle;   // the highlight
  eng::SpritePtr Shade;    // the shade's corner
  static const eng::FieldType& AsField();
  std::span<const glm::vec2> UVs() const;
};

struct ButtonDimensions {
  static constexpr int QuadCount = 11, VertexCount = 44;
  float Intrusion = 0, ShadeThickness = 0, ShadeHeight = 0, SpecularSize = 0;
  glm::vec2 SpecularPosition{0};
  static const eng::FieldType& AsField();
  // The 44 positions of a button of width x height around the local origin.
  void SetVertices(float width, float height, float scaleFactor, std::span<glm::vec3> out) const;
  std::array<glm::vec3, VertexCount> CreateVertexTemplate() const;
};

struct ButtonColorSet {
  eng::Color Center, Specular, Shade, Text;  // Text colours the label, not the mesh
  static const eng::FieldType& AsField();
  bool operator==(const ButtonColorSet&) const = default;
  std::span<const eng::Color32> Colors() const;
};

class UIButtonGraphic final : public KitGraphic {
 public:
  static void Describe(eng::TypeBuilder<UIButtonGraphic>& t);
  const eng::Texture* MainTexture() const override {
    return _sprites.Quarter ? _sprites.Quarter->texture.get() : nullptr;
  }
  const ButtonColorSet& ColorSet() const { return _colorSet; }
  void SetColorSet(const ButtonColorSet& set);
  void SetSprites(ButtonSprites sprites);
  void SetDimensions(const ButtonDimensions& dimensions);
  void SetScaleFactor(float factor);

 protected:
  void Populate(MeshBuilder& mb) override;

 private:
  ButtonSprites _sprites;
  ButtonDimensions _dimensions;
  ButtonColorSet _colorSet;
  float _scaleFactor = 1;
};

}  // namespace zintra
