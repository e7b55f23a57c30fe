/*
 * Finds which canvas governs an object, and with which sorting and camera, by walking up the
 * object tree. The walks share Above, which passes over canvases that aren't active and enabled,
 * so switching one off can make a nested canvas a root. The answers aren't cached and follow such
 * changes at once.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/screen_point.h"
#include "engine/render/sorting.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"

namespace eng {
namespace {
std::vector<Canvas*>& LiveCanvases() {
  static std::vector<Canvas*> live;
  return live;
}
const RegisterType<Canvas> registered;
const RegisterEnum<CanvasRenderMode> modes({{"Camera", CanvasRenderMode::Camera},
                                            {"World", CanvasRenderMode::World}});

const Camera* screenCamera = nullptr;
const Camera* worldCamera = nullptr;

// Starts at the parent, so an object's own canvas is never the answer.
Canvas* Above(const Object& object) {
  for (Object* p = object.Parent(); p; p = p->Parent())
    if (auto* c = p->Get<Canvas>(); c && c->IsActiveAndEnabled()) return c;
  return nullptr;
}
}  // namespace

void Canvas::Describe(TypeBuilder<Canvas>& t) {
  t.Base<Component>()
      .Field<&Canvas::renderMode>("renderMode")
      .Field<&Canvas::overrideSorting>("overrideSorting")
      .Field<&Canvas::_sortingLayer>("sortingLayer")
      .OnChange<&Canvas::ResolveLayer>()
      .Field<&Canvas::sortingOrder>("sortingOrder");
}

void Canvas::SetSortingLayer(const std::string& name) {
  _sortingLayer = name;
  ResolveLayer();
}

void Canvas::ResolveLayer() {
  // An unknown layer is logged and ranks as 0, so the canvas still has a usable rank.
  auto rank = SortingLayers::Rank(_sortingLayer);
  if (!rank) LogError("canvas: no sorting layer \"{}\"", _sortingLayer);
  _layerRank = static_cast<std::int16_t>(rank.value_or(0));
}

void Canvas::SetScreenCamera(const Camera* camera) {
  screenCamera = camera;
}

void Canvas::SetWorldCamera(const Camera* camera) {
  worldCamera = camera;
}

void Canvas::OnEnable() {
  LiveCanvases().push_back(this);
}
void Canvas::OnDisable() {
  std::erase(LiveCanvases(), this);
}
// This is the list itself: enabling or disabling a canvas while looping over it invalidates the
// iterators.
const std::vector<Canvas*>& Canvas::Live() {
  return LiveCanvases();
}

Canvas* Canvas::Of(const Object& object) {
  if (auto* c = object.Get<Canvas>(); c && c->IsActiveAndEnabled()) return c;
  return Above(object);
}

bool Canvas::IsRoot() const {
  return Above(GetObject()) == nullptr;
}

Canvas& Canvas::Root() {
  Canvas* c = this;
  while (Canvas* up = Above(c->GetObject())) c = up;
  return *c;
}

const Camera* Canvas::GetCamera() const {
  const Canvas* c = this;
  while (const Canvas* up = Above(c->GetObject())) c = up;
  // Only the root's camera counts; one set on a nested canvas is ignored.
  if (c->_camera) return c->_camera;
  return c->renderMode == CanvasRenderMode::Camera ? screenCamera : worldCamera;
}

const Canvas& Canvas::SortingCanvas() const {
  const Canvas* c = this;
  // Ends at the first canvas that overrides, or else at the root. A nested canvas of order 5
  // without the override, under a root of order 2, draws at 2.
  while (!c->overrideSorting)
    if (const Canvas* up = Above(c->GetObject()))
      c = up;
    else
      break;
  return *c;
}

void Canvas::PlaceRoot() {
  if (renderMode != CanvasRenderMode::Camera || !IsRoot()) return;
  auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
  if (!rect) return;
  const glm::vec2 size(LogicalScreen::kCanvasWidth, LogicalScreen::kCanvasHeight);
  glm::vec2 centre = size * 0.5f;
  float scale = 1;
  if (const Camera* camera = GetCamera()) {
    centre = camera->position;
    // World units per canvas unit: a halfHeight of 9.6 over 1920 units gives 0.01.
    scale = camera->halfHeight * 2 / size.y;
  }
  // Runs every frame, so it compares first and dirties the rectangle only when something differs.
  if (rect->anchorMin != glm::vec2(0.5f) || rect->anchorMax != glm::vec2(0.5f) ||
      rect->pivot != glm::vec2(0.5f) || rect->sizeDelta != size || rect->anchoredPosition != centre ||
      rect->LocalScale() != glm::vec3(scale, scale, 1)) {
    rect->anchorMin = rect->anchorMax = rect->pivot = glm::vec2(0.5f);
    rect->sizeDelta = size;
    rect->anchoredPosition = centre;
    rect->SetLocalScale({scale, scale, 1});
    rect->SetDirty();
  }
}

bool Canvas::ScreenToWorld(glm::vec2 screen, glm::vec2& world) const {
  const Camera* camera = GetCamera();
  const Canvas* root = this;
  while (const Canvas* up = Above(root->GetObject())) root = up;
  if (camera) {
    world = CanvasToWorld(*camera, screen);
    return true;
  }
  // A Camera-mode root without a camera is placed at scale 1 from the origin, so there canvas and
  // world points are equal.
  if (root->renderMode == CanvasRenderMode::World) return false;  // no camera sees it
  world = screen;
  return true;
}

}  // namespace eng
