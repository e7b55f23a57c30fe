// What every drawn component shares: a tint, a material (none: the shared "Sprite"), a sorting layer
// and order, and the mesh it keeps. A renderer that is live is drawn every frame by the draw pass;
// SetDirty asks for its mesh to be rebuilt in the frame's layout phase, before drawing. The nearest
// sorting group above sorts it with its group; the nearest sprite mask above clips it.
#pragma once
#include <cstdint>
#include <string>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"

namespace eng {

class SortingGroup;

class RendererComponent : public Component {
 public:
  static void Describe(TypeBuilder<RendererComponent>& t);

  const Color& GetColor() const { return _color; }
  void SetColor(const Color& color) { _color = color; }
  int Order() const { return _order; }
  void SetOrder(int order) { _order = order; }
  void SetSortingLayer(const std::string& name);
  const MaterialPtr& GetMaterial() const { return _material; }
  void SetMaterial(MaterialPtr material) { _material = std::move(material); }
  bool IgnoresMasks() const { return _ignoreMasks; }
  void SetIgnoresMasks(bool ignore) { _ignoreMasks = ignore; }

  void SetDirty();
  const Mesh& GetMesh() const { return _mesh; }
  // This renderer's item as it stands (its mesh as last rebuilt), without group or mask: for drawing
  // chosen renderers off screen with Renderer::DrawNow, with a material of the caller's if it likes.
  DrawItem Item() const;
  // The mesh's rectangle in the world (x min, y min, x max, y max), as last rebuilt; a point at the
  // object when the mesh is empty. For overlap tests between things in the world.
  glm::vec4 WorldBounds() const;

  // The draw pass's side.
  void RebuildIfDirty();
  void Draw(Renderer& renderer, std::uint64_t frame);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual void Rebuild(Mesh& mesh) = 0;
  virtual const Texture* DrawTexture() const = 0;
  // Where the mesh's coordinates are: the object's space, unless the renderer keeps its own.
  virtual glm::mat4 MeshToWorld() const;
  // A last word on the item before it is drawn or handed out (a renderer placed by a canvas).
  virtual void AdjustItem(DrawItem&) const {}

 private:
  void ResolveLayer();

  Color _color;
  std::string _sortingLayer = "Default";
  int _order = 0;
  std::int16_t _rank = 0;
  MaterialPtr _material;
  bool _ignoreMasks = false;
  Mesh _mesh;
  bool _dirty = true;
  std::size_t _slot = 0;  // place in the live list
  friend class DrawPass;
};

}  // namespace eng
