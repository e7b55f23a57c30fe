/*
 * Finds tappable points by probing: each candidate's centre becomes a point of the logical screen,
 * and the live raycasts are asked what lies on top there. Graphics go first, through the event
 * system; colliders follow, through the physics point query, and lose to a graphic hit at the same
 * point. Without an event system only colliders are tried, and without a world camera only
 * graphics.
 */
#include "engine/ui/tap_targets.h"

#include <algorithm>

#include "engine/input/collider_2d.h"
#include "engine/input/input.h"
#include "engine/input/screen_point.h"
#include "engine/scene/loop.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace eng {
namespace {

// The press handler counts only when no click handler is found. Candidate and raycast hit both
// pass through here, so two graphics are one target when they resolve to the same handler.
Object* TapHandler(Object* o) {
  if (Object* h = FindHandler<IPointerClickHandler>(o)) return h;
  return FindHandler<IPointerDownHandler>(o);
}

// The point of the logical screen where a graphic's centre shows.
bool ScreenCentre(const Graphic& g, glm::vec2& screen) {
  Canvas* canvas = g.GetCanvas();
  if (!canvas) return false;
  glm::vec2 world(g.GetTransform().LocalToWorld() * glm::vec4(g.Rect().LocalRect().Center(), 0, 1));
  if (const Camera* camera = canvas->GetCamera()) {
    screen = WorldToCanvas(*camera, world);
    return true;
  }
  // With no camera a world canvas has no known place on the screen; for the other modes world
  // coordinates are taken as logical screen units.
  if (canvas->Root().renderMode == CanvasRenderMode::World) return false;
  screen = world;
  return true;
}

bool OnScreen(glm::vec2 p) {
  return p.x >= 0 && p.y >= 0 && p.x <= LogicalScreen::kCanvasWidth && p.y <= LogicalScreen::kCanvasHeight;
}

}  // namespace

std::vector<TapTarget> Targets(const LogicalScreen& screen, const Camera* worldCamera,
                               std::uint32_t worldMask) {
  std::vector<TapTarget> out;
  if (Input* input = Input::Current(); input && !input->Active()) return out;
  EventSystem* events = EventSystem::Current();
  std::vector<Object*> seen;
  if (events) {
    for (Graphic* g : Graphic::Live()) {
      if (!g->raycastTarget) continue;
      Object* handler = TapHandler(&g->GetObject());
      glm::vec2 at;
      // The centre is read only after ScreenCentre has returned true, as it stays unset otherwise.
      // A handler enters `seen` only once a graphic of it passes, so when one graphic is covered
      // the handler's next one still gets its try.
      if (!handler || std::find(seen.begin(), seen.end(), handler) != seen.end() || !ScreenCentre(*g, at))
        continue;
      RaycastResult top;
      if (!OnScreen(at) || !events->RaycastTop(at, top) || TapHandler(top.GetObject()) != handler) continue;
      seen.push_back(handler);
      out.push_back({handler->Path(), screen.CanvasToWindow(at)});
    }
  }
  if (worldCamera) {
    for (Collider2D* c : Physics2D::Live()) {
      Object& o = c->GetObject();
      // The & 31 keeps the shift within 32 bits: layer 33 would test bit 1.
      if (!((worldMask >> (static_cast<unsigned>(o.Layer()) & 31u)) & 1u)) continue;
      glm::vec2 at = WorldToCanvas(*worldCamera, c->WorldCenter());
      RaycastResult top;
      if (!OnScreen(at) || (events && events->RaycastTop(at, top))) continue;
      if (Physics2D::OverlapPoint(CanvasToWorld(*worldCamera, at), worldMask) != c) continue;
      out.push_back({o.Path(), screen.CanvasToWindow(at)});
    }
  }
  return out;
}

}  // namespace eng
