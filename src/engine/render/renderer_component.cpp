/*
 * Turns a component's mesh and settings into a draw item each frame. Enabling and disabling move
 * it in and out of the draw pass's live list, RebuildIfDirty refreshes a mesh marked stale, and
 * Draw submits what Item builds. RebuildIfDirty has to run before Draw, which takes the mesh as it
 * stands and skips an empty one.
 */
#include "engine/render/renderer_component.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/render/draw_pass.h"
#include "engine/render/material_field.h"
#include "engine/render/sorting.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/object.h"

namespace eng {

void RendererComponent::Describe(TypeBuilder<RendererComponent>& t) {
  t.Base<Component>()
      .Field<&RendererComponent::_color>("color")
      .Field<&RendererComponent::_sortingLayer>("sortingLayer")
      .OnChange<&RendererComponent::ResolveLayer>()
      .Field<&RendererComponent::_order>("order")
      .Field<&RendererComponent::_material>("material")
      .Field<&RendererComponent::_ignoreMasks>("ignoreMasks");
}

void RendererComponent::SetSortingLayer(const std::string& name) {
  _sortingLayer = name;
  ResolveLayer();
}

// An unknown name is logged and falls back to rank 0, the rank of "Default".
void RendererComponent::ResolveLayer() {
  auto rank = SortingLayers::Rank(_sortingLayer);
  if (!rank) LogError("{}: no sorting layer \"{}\"", GetObject().Path(), _sortingLayer);
  _rank = static_cast<std::int16_t>(rank.value_or(0));
}

void RendererComponent::SetDirty() {
  _dirty = true;
}

void RendererComponent::OnEnable() {
  // Resolving again here picks up a layer declared since the name was set.
  ResolveLayer();
  DrawPass::Live(*this, true);
}

void RendererComponent::OnDisable() {
  DrawPass::Live(*this, false);
}

void RendererComponent::RebuildIfDirty() {
  if (!_dirty) return;
  // Cleared before Rebuild, so a SetDirty call made from inside it survives and causes another
  // rebuild.
  _dirty = false;
  _mesh.Clear();
  Rebuild(_mesh);
}

glm::mat4 RendererComponent::MeshToWorld() const {
  return GetTransform().LocalToWorld();
}

DrawItem RendererComponent::Item() const {
  DrawItem d;
  d.mesh = &_mesh;
  d.texture = DrawTexture();
  d.material = _material.get();
  d.transform = MeshToWorld();
  d.tint = _color;
  d.layer = static_cast<std::uint8_t>(GetObject().Layer() & 31);
  d.sortingLayer = _rank;
  d.order = _order;
  // Runs last so an override can replace any field set above.
  AdjustItem(d);
  return d;
}

glm::vec4 RendererComponent::WorldBounds() const {
  const glm::mat4 m = MeshToWorld();
  if (_mesh.vertices.empty()) return {m[3].x, m[3].y, m[3].x, m[3].y};
  glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (const Vertex& v : _mesh.vertices) {
    const glm::vec2 p(m * glm::vec4(v.position, 1));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {lo, hi};
}

void RendererComponent::Draw(Renderer& renderer, std::uint64_t frame) {
  if (_mesh.Empty()) return;
  DrawItem d = Item();
  // One walk up finds both the sorting group and the mask.
  bool grouped = false;
  SpriteMask* mask = nullptr;
  // Starts at the renderer's own object and keeps the first active match of each kind, so the
  // nearest wins.
  for (const Object* o = &GetObject(); o && !(grouped && (mask || _ignoreMasks)); o = o->Parent()) {
    for (const auto& c : o->Components()) {
      Component* component = c.get();
      if (!component->IsActiveAndEnabled()) continue;
      if (!grouped) {
        if (auto* group = dynamic_cast<const SortingGroup*>(component)) {
          grouped = true;
          d.sortingLayer = group->LayerRank();
          d.order = group->Order();
          // The renderer's own rank fills the high 32 bits and so outweighs its order: rank 1 with
          // order -5 gives 4294967291, still above rank 0 at order 2147483647.
          d.subOrder = (static_cast<std::int64_t>(_rank) << 32) + static_cast<std::int64_t>(_order);
        }
      }
      if (!mask && !_ignoreMasks) mask = dynamic_cast<SpriteMask*>(component);
    }
  }
  if (mask) d.mask = mask->Id(renderer, frame);
  renderer.Submit(d);
}

}  // namespace eng
