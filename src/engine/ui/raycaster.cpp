/*
 * Collects the graphics under a screen point and ranks them by drawing order. Raycast turns the
 * point into a world point, gathers the state set by groups and masks above its object, and hands
 * both to Walk, which goes down the tree parent first. RaycastTop picks the hit that stands above
 * the others. Enabled raycasters are kept in one shared list.
 */
#include "engine/ui/raycaster.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/tree_query.h"

namespace eng {
namespace {
std::vector<GraphicRaycaster*>& LiveRaycasters() {
  static std::vector<GraphicRaycaster*> live;
  return live;
}
const RegisterType<GraphicRaycaster> registered;

struct WalkState {
  bool blocks = true, masked = false;
  int layer = 0, order = 0;
};

// The state is passed by value, so what a group, mask or canvas changes reaches its descendants
// but not its siblings. Depth is passed by reference and keeps counting across the whole walk.
void Walk(const Object& o, WalkState s, glm::vec2 world, int cameraOrder, int& depth, bool top,
          std::vector<RaycastResult>& out) {
  if (!o.ActiveInHierarchy()) return;
  // The starting object is exempt through `top`; otherwise the walk would end at the very
  // raycaster that began it.
  if (!top && LiveOn<GraphicRaycaster>(o)) return;  // its own raycaster answers for it
  // A group that ignores its parents replaces the inherited answer and can switch hits back on;
  // another group can only switch them off.
  if (auto* g = LiveOn<CanvasGroup>(o))
    s.blocks = g->ignoreParentGroups ? g->blocksRaycasts : s.blocks && g->blocksRaycasts;
  if ((LiveOn<Mask>(o) || LiveOn<RectMask>(o)) && !InsideRect(o, world)) s.masked = true;
  if (auto* c = LiveOn<Canvas>(o)) {
    s.layer = c->EffectiveLayer();
    s.order = c->EffectiveOrder();
  }
  for (auto& component : o.Components()) {
    auto* g = dynamic_cast<Graphic*>(component.get());
    if (!g || !g->IsActiveAndEnabled()) continue;
    // Counted before the tests below, so depth is the place among live graphics in the tree,
    // whether or not they take hits.
    ++depth;
    if (!s.blocks || s.masked || !g->raycastTarget) continue;
    glm::vec2 local(g->GetTransform().WorldToLocal() * glm::vec4(world, 0, 1));
    if (g->HitTest(local)) out.push_back({g, world, cameraOrder, s.layer, s.order, depth});
  }
  for (auto& child : o.Children()) Walk(*child, s, world, cameraOrder, depth, false, out);
}
}  // namespace

Object* RaycastResult::GetObject() const {
  return graphic ? &graphic->GetObject() : nullptr;
}

bool RaycastResult::Above(const RaycastResult& o) const {
  if (cameraOrder != o.cameraOrder) return cameraOrder > o.cameraOrder;
  if (sortingLayer != o.sortingLayer) return sortingLayer > o.sortingLayer;
  if (sortingOrder != o.sortingOrder) return sortingOrder > o.sortingOrder;
  return depth > o.depth;
}

void GraphicRaycaster::Describe(TypeBuilder<GraphicRaycaster>& t) {
  t.Base<Component>();
}

void GraphicRaycaster::OnEnable() {
  LiveRaycasters().push_back(this);
}
void GraphicRaycaster::OnDisable() {
  std::erase(LiveRaycasters(), this);
}
const std::vector<GraphicRaycaster*>& GraphicRaycaster::Live() {
  return LiveRaycasters();
}

void GraphicRaycaster::Raycast(glm::vec2 screen, std::vector<RaycastResult>& out) const {
  const Object& o = GetObject();
  if (!o.ActiveInHierarchy()) return;
  Canvas* canvas = Canvas::Of(o);
  glm::vec2 world;
  if (!canvas || !canvas->ScreenToWorld(screen, world)) return;
  const Camera* camera = canvas->GetCamera();
  WalkState s;
  // Groups and masks above the raycaster's object still apply.
  for (const Object* p = o.Parent(); p; p = p->Parent()) {
    if (auto* g = LiveOn<CanvasGroup>(*p); g && !g->blocksRaycasts) s.blocks = false;
  }
  if (!PassesMasks(o, world)) s.masked = true;
  // Root canvases of one sorting draw in the order they came alive; their hits rank the same way.
  const auto& canvases = Canvas::Live();
  auto root = std::find(canvases.begin(), canvases.end(), &canvas->Root());
  // The canvas index fills the bits above the lowest 20, so a later root outranks an earlier one
  // while a walk counts fewer than 1,048,576 graphics. Index 2 starts at 2,097,152.
  int depth = static_cast<int>(root - canvases.begin()) << 20;
  Walk(o, s, world, camera ? camera->order : 0, depth, true, out);
}

bool GraphicRaycaster::RaycastTop(glm::vec2 screen, RaycastResult& top) const {
  // Kept between calls to reuse its memory, one per thread. Raycast appends, so it must be cleared
  // first.
  static thread_local std::vector<RaycastResult> hits;
  hits.clear();
  Raycast(screen, hits);
  if (hits.empty()) return false;
  // max_element wants a less-than: a is less when b stands above it.
  top = *std::max_element(hits.begin(), hits.end(), [](auto& a, auto& b) { return b.Above(a); });
  return true;
}

}  // namespace eng
