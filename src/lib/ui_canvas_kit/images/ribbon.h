// Title ribbons: a centre piece, a shade and two wings from their sprites' own meshes, placed on the
// right and mirrored to the left, pushed apart by half the width, with a solid fill between the two
// centre pieces; a variant adds a drop shadow. Every vertex belongs to one colour role, so one
// geometry serves any colour set.
#pragma once
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "lib/ui_canvas_kit/images/kit_graphic.h"

namespace zintra {

struct RibbonSprites {
  eng::SpritePtr Center, Wing1, Wing2, Shade, Shadow1, Shadow2, Shadow3;
  static const eng::FieldType& AsField();
};

struct RibbonColorSet {
  eng::Color32 Center, Wing, Shade, Shadow;
};

// The authored colours; Text colours the title label, not the mesh.
struct RibbonColorSetDef {
  eng::Color Center, Wing, Shade, Shadow, Text;
  static const eng::FieldType& AsField();
  explicit operator RibbonColorSet() const {
    return {eng::ToColor32(Center), eng::ToColor32(Wing), eng::ToColor32(Shade), eng::ToColor32(Shadow)};
  }
};

class RibbonGeometry {
 public:
  static const RibbonGeometry& Get(const RibbonSprites& sprites, bool shadow);
  static RibbonGeometry CreateBaseGeometry(const RibbonSprites& sprites);
  static RibbonGeometry CreateGeometryWithShadow(const RibbonSprites& sprites);
  // Positions for a ribbon `width` wide (uvs and indices are the template's, shared).
  void Fill(float width, float scaleFactor, MeshBuilder& mb) const;
  std::vector<eng::Color32> CreateColors(const RibbonColorSet& colors) const;
  // The colours of a set, made once for this geometry.
  std::span<const eng::Color32> CachedColors(const RibbonColorSet& colors) const;

  int VertexCount() const { return static_cast<int>(_poses.size()); }
  int CenterPointer() const { return _centerPointer; }
  int ShadePointer() const { return _shadePointer; }
  int WingPointer() const { return _wingPointer; }
  int HalfVertexCount() const { return _half; }
  const std::vector<glm::vec3>& Poses() const { return _poses; }

 private:
  static RibbonGeometry Build(const RibbonSprites& sprites, int extraVertices, int extraIndices,
                              int extraQuads);
  std::vector<glm::vec3> _poses;
  std::vector<glm::vec2> _uvs;
  std::vector<std::uint16_t> _indices;
  int _centerPointer = 0, _shadePointer = 0, _wingPointer = 0, _half = 0;
  bool _shadow = false;
  mutable std::vector<std::pair<std::array<std::uint32_t, 4>, std::vector<eng::Color32>>> _colorCache;
};

class UIRibbon final : public KitGraphic {
 public:
  static void Describe(eng::TypeBuilder<UIRibbon>& t);
  const eng::Texture* MainTexture() const override {
    return _sprites.Center ? _sprites.Center->texture.get() : nullptr;
  }
  // Stays for the life of the ribbon.
  void OverrideColorSet(const RibbonColorSet& colors);
  void OverrideColorSet(const RibbonColorSetDef& colors) {
    OverrideColorSet(static_cast<RibbonColorSet>(colors));
  }

 protected:
  void Populate(MeshBuilder& mb) override;

 private:
  RibbonSprites _sprites;
  RibbonColorSetDef _colorSet;
  bool _shadow = false;
  float _scaleFactor = 1;
  std::optional<RibbonColorSet> _overridenColorSet;
};

}  // namespace zintra
