/*
 * Turns a tap in canvas units into a call on at most one handler. HandleTapped checks the lock and
 * the camera, then tries the AUI canvas and after it 2D physics. The two Try methods report
 * whether the tap met something, which is not the same as whether a handler ran.
 */
#include "modules/framework/tap_routing.h"

#include "engine/core/log.h"
#include "engine/input/collider_2d.h"
#include "engine/input/input.h"
#include "engine/input/screen_point.h"
#include "engine/ui/event_handlers.h"

namespace zintra {

bool InputUtils::GetTouchDownPosition(glm::vec2& position) {
  position = {0, 0};
  auto* input = eng::Input::Current();
  if (!input || !input->PointerWentDown()) return false;
  position = input->PointerPosition();
  return true;
}

void TapHandler::Describe(eng::TypeBuilder<TapHandler>& t) {
  t.Base<eng::Component>();
}

void GlobalTapGestureManager::Describe(eng::TypeBuilder<GlobalTapGestureManager>& t) {
  t.Base<eng::Component>()
      .Field<&GlobalTapGestureManager::_tapGesture>("tapGesture", eng::Required)
      .Field<&GlobalTapGestureManager::_canvasRaycaster>("canvasRaycaster")
      .Inject<&GlobalTapGestureManager::_mask>("mask")
      .Inject<&GlobalTapGestureManager::_lock>("lock")
      .Inject<&GlobalTapGestureManager::_worldCamera>("worldCamera", "WorldCamera");
}

namespace {
const eng::RegisterType<TapHandler> tapHandler;
const eng::RegisterType<GlobalTapGestureManager> manager;
}  // namespace

void GlobalTapGestureManager::OnEnable() {
  if (_tapGesture) _tapped = _tapGesture->tapped.Connect([this](glm::vec2 at) { HandleTapped(at); });
}

void GlobalTapGestureManager::HandleTapped(glm::vec2 canvas) {
  if (_lock && _lock->IsLocked()) return;
  // Layer 0 gives the bit 1u << 0 = 1, so a camera that does not draw the default layer takes no
  // taps. The null check here also covers TryInvokeTapByRaycast, which dereferences the camera
  // unchecked.
  if (!_worldCamera || !(_worldCamera->cullingMask & (1u << kDefaultLayer))) return;
  if (!TryInvokeAui(canvas)) TryInvokeTapByRaycast(canvas);
}

bool GlobalTapGestureManager::TryInvokeAui(glm::vec2 canvas) {
  // With no mask injected the AUI canvas is skipped, while the world raycast below falls back to a
  // fixed mask.
  if (!_mask || !_mask->Contains(kAuiLayer) || !_canvasRaycaster) return false;
  eng::RaycastResult hit;
  if (!_canvasRaycaster->RaycastTop(canvas, hit)) return false;
  // A tap on the AUI layer is its own, handled or not: the world under it is not tried.
  eng::Object* handler = eng::FindHandler<eng::IPointerClickHandler>(hit.GetObject());
  if (!handler) return true;
  eng::PointerEventData data;
  data.position = data.pressPosition = canvas;
  data.hit = data.pressHit = hit;
  eng::Execute<eng::IPointerClickHandler>(handler, data, &eng::IPointerClickHandler::OnPointerClick, "click");
  return true;
}

bool GlobalTapGestureManager::TryInvokeTapByRaycast(glm::vec2 canvas) {
  // 1056 is 1024 + 32, the bits of layers 10 (kAuiLayer) and 5 (kUiLayer), so the fallback leaves
  // both UI layers out of the physics query.
  const std::uint32_t mask = _mask ? _mask->WorldMask() : GlobalTapGestureMask::kAllInteractable & ~1056u;
  if (mask == 0) return false;
  const glm::vec2 world = eng::CanvasToWorld(*_worldCamera, canvas);
  eng::Collider2D* collider = eng::Physics2D::OverlapPoint(world, mask);
  if (!collider) return false;
  if (auto* handler = collider->GetObject().Get<ITapHandler>()) {
    handler->HandleOnTap();
  } else {
    eng::LogError("[GlobalTapGestureManager] the 2D collider carries no tap handler: {}",
                  collider->GetObject().Name());
  }
  return true;
}

}  // namespace zintra
