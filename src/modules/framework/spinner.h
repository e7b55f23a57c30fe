// The app-wide busy indicator. While anyone holds it, input is locked, one interruption is held and
// the spinner view is shown over everything; the view fades in only after 0.3 s, so that short waits
// never show it. The one view is claimed by a token: a newer spinner makes older handles stale.
#pragma once
#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "engine/templates/templates.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "modules/framework/input_locks.h"
#include "modules/framework/interruption_lock.h"

namespace zintra {

class SpinnerProvider {
 public:
  static constexpr const char* kAddress = "Spinner";
  static constexpr float kDelay = 0.3f, kFade = 0.3f;

  // From the app's templates; without them (or the view) the spinner locks and shows nothing.
  static void Prewarm(std::shared_ptr<eng::Templates> templates);
  // Hides the view for the current token and issues the next one.
  static int InvalidateHandle();
  static void Show(int token);
  static void Hide(int token);
  static bool IsReady();
  static eng::Object* GetInstance();

 private:
  static inline std::shared_ptr<eng::Templates> _templates;
  static inline bool _ready = false;
  static inline eng::Ref<eng::Object> _inst;
  static inline eng::Ref<eng::CanvasGroup> _uiGroup;
  static inline int _token = 1;
};

class Spinner {
 public:
  Spinner(std::shared_ptr<InputLock> inputLock, std::shared_ptr<InterruptionLock> interruptionLock,
          std::shared_ptr<eng::Templates> templates = nullptr);

  // True only for the first holder, which locks input, holds an interruption and shows the view.
  bool Set();
  // True only for the last holder, which undoes all three.
  bool Unset();
  [[nodiscard]] eng::Scope Scope();
  bool IsHeld() const { return _count != 0; }

 private:
  std::shared_ptr<InputLock> _inputLock;
  std::shared_ptr<InterruptionLock> _interruptionLock;
  int _token;
  int _count = 0;
  eng::Scope _tracked;
};

// Holds the spinner while the task is awaited; its failure reaches the caller after the release.
template <typename T>
eng::Task<T> WithSpinner(eng::Task<T> task, std::shared_ptr<Spinner> spinner) {
  auto held = spinner->Scope();
  co_return co_await task;
}

// Turns the spinner's dial on unscaled time, so that a paused game still shows it busy.
class SpinnerWheel final : public eng::Component, public eng::IUpdate {
 public:
  static void Describe(eng::TypeBuilder<SpinnerWheel>& t);
  void Update(const eng::FrameTime& time) override;

 private:
  float _degreesPerSecond = -300;
};

}  // namespace zintra
