// The base of everything a canvas draws: a colour, a material, whether it takes hits, and a mesh it
// fills in its own units (around its RectTransform's pivot) when asked. Marking the vertices, the
// material or the hit area dirty makes the layout pass rebuild that part before the frame is drawn,
// once however often it was marked; a change of the rectangle's size marks the vertices by itself.
// Mesh effects on the graphic's object then edit what it built. Every vertex carries a second
// texture coordinate (Vertex::uv2) through to the material, for effects and shaders that want one.
#pragma once
#include <vector>

#include "engine/core/color.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_effect.h"
#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"

namespace eng {

class Canvas;

class Graphic : public Component {
 public:
  static void Describe(TypeBuilder<Graphic>& t);

  const Color& GetColor() const { return _color; }
  void SetColor(const Color& color);
  bool raycastTarget = true;

  // None: the default sprite material.
  const MaterialPtr& GetMaterial() const { return _material; }
  void SetMaterial(MaterialPtr material);
  // The texture the mesh samples; null draws with white.
  virtual const Texture* MainTexture() const { return nullptr; }

  RectTransform& Rect() const;
  const Mesh& GetMesh() const { return _mesh; }
  Canvas* GetCanvas() const;

  void SetVerticesDirty() { _verticesDirty = true; }
  void SetMaterialDirty() { _materialDirty = true; }
  // Hits are tested against the live rectangle (HitTest), so there is nothing to keep; the mark is for
  // graphics that derive their hit area from something they build.
  void SetRaycastDirty() { _raycastDirty = true; }
  void SetAllDirty();
  bool Dirty() const { return _verticesDirty || _materialDirty || _raycastDirty; }

  // Whether a point in this graphic's own units hits it; the default is its rectangle.
  virtual bool HitTest(glm::vec2 local) const;
  // Runs the pending rebuilds; the layout pass calls it.
  void Rebuild();

  static const std::vector<Graphic*>& Live();

 protected:
  // Fills `mesh` (already cleared) in local units. The default fills the rectangle with the colour.
  virtual void OnPopulateMesh(Mesh& mesh);
  // The whole geometry rebuild: clear, OnPopulateMesh, then the mesh effects. A graphic that brings a
  // mesh of its own, or draws nothing, replaces this.
  virtual void UpdateGeometry();
  virtual void UpdateMaterial() {}
  virtual void UpdateHitArea() {}
  Mesh& WorkMesh() { return _mesh; }
  Color32 VertexColor() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Color _color;
  MaterialPtr _material;
  Mesh _mesh;
  eng::Rect _lastRect;
  bool _verticesDirty = true, _materialDirty = true, _raycastDirty = true;
};

// The usual mesh effect: a component beside a graphic or a text, which rebuilds it as the effect is
// switched on or off.
class MeshEffect : public Component, public IMeshEffect {
 public:
  static void Describe(TypeBuilder<MeshEffect>& t);
  void SetDirty();  // after changing a setting

 protected:
  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }
};

}  // namespace eng
