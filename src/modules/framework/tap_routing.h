// A plain tap on the world: first offered to the UI drawn with the world (the AUI layer), and only
// when that has nothing there, to the world object under the finger, whose tap handler is called.
// The tap lock holds world taps off; the mask says which layers they may hit.
#pragma once
#include <memory>

#include "engine/core/signal.h"
#include "engine/input/gestures.h"
#include "engine/render/camera.h"
#include "engine/ui/raycaster.h"
#include "modules/framework/input_locks.h"

namespace zintra {

class ITapHandler {
 public:
  virtual ~ITapHandler() = default;
  virtual void HandleOnTap() = 0;
};

// Makes a plain world object tappable: features listen to `onTap`.
class TapHandler final : public eng::Component, public ITapHandler {
 public:
  static void Describe(eng::TypeBuilder<TapHandler>& t);
  eng::Signal<eng::Object&> onTap;
  void HandleOnTap() override { onTap.Emit(GetObject()); }
};

struct InputUtils {
  // Where the finger went down in this frame, in canvas units; false (and the origin) on any other frame.
  static bool GetTouchDownPosition(glm::vec2& position);
};

class GlobalTapGestureManager final : public eng::Component {
 public:
  static constexpr int kDefaultLayer = 0, kUiLayer = 5, kAuiLayer = 10;
  static void Describe(eng::TypeBuilder<GlobalTapGestureManager>& t);

  // A tap at a point in canvas units, as the gesture reports it.
  void HandleTapped(glm::vec2 canvas);

 protected:
  void OnEnable() override;
  void OnDisable() override { _tapped.Release(); }

 private:
  bool TryInvokeAui(glm::vec2 canvas);
  bool TryInvokeTapByRaycast(glm::vec2 canvas);

  eng::Ref<eng::TapGesture> _tapGesture;
  eng::Ref<eng::GraphicRaycaster> _canvasRaycaster;  // the AUI canvas's; may be empty
  std::shared_ptr<GlobalTapGestureMask> _mask;
  std::shared_ptr<GlobalTapGestureLock> _lock;
  std::shared_ptr<eng::Camera> _worldCamera;
  eng::Scope _tapped;
};

}  // namespace zintra
