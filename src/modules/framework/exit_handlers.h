// The ways a screen closes, the observers that follow it, and the buttons and back-key delegates
// that ask for a close or a confirm.
#pragma once
#include <memory>

#include "engine/tasks/task_source.h"
#include "engine/ui/canvas_group.h"
#include "lib/ui_canvas_kit/clickable.h"
#include "modules/framework/back_key_dispatcher.h"
#include "modules/framework/exit_handler.h"

namespace zintra {

class ObjectPool;

// Deactivates the target, then destroys it.
class ExitHandlerImmediate final : public eng::Component, public ExitHandlerBase {
 public:
  static void Describe(eng::TypeBuilder<ExitHandlerImmediate>& t);

 protected:
  void DoExit(eng::Object& target) override;
};

// Leaves the target to its after-observers (a pool takes it back).
class ExitHandlerDoNothing final : public eng::Component, public ExitHandlerBase {
 public:
  static void Describe(eng::TypeBuilder<ExitHandlerDoNothing>& t);

 protected:
  void DoExit(eng::Object&) override {}
};

// Destroys the target after a delay of game time; it stays active meanwhile.
class ExitHandlerDelayed final : public eng::Component, public ExitHandlerAsync {
 public:
  static void Describe(eng::TypeBuilder<ExitHandlerDelayed>& t);

 protected:
  eng::Task<> DoExitAsync(eng::Ref<eng::Object> target) override;

 private:
  float _delay = 0.2f;
};

// Fades a canvas group out, then destroys the target.
class ExitHandlerFade final : public eng::Component, public ExitHandlerAsync {
 public:
  static void Describe(eng::TypeBuilder<ExitHandlerFade>& t);

 protected:
  eng::Task<> DoExitAsync(eng::Ref<eng::Object> target) override;

 private:
  eng::Ref<eng::CanvasGroup> _uiGroup;
  float _duration = 0.3f;
};

// Shrinks a little as it fades out, then destroys the target; a pooled one (the pool's observer is on
// it) is set back to its full size and opacity for its next showing instead.
class ExitHandlerPopOut final : public eng::Component, public ExitHandlerAsync {
 public:
  static void Describe(eng::TypeBuilder<ExitHandlerPopOut>& t);

 protected:
  eng::Task<> DoExitAsync(eng::Ref<eng::Object> target) override;

 private:
  eng::Ref<eng::CanvasGroup> _uiGroup;
  float _duration = 0.15f;
};

// Completes its promises around the exit: how a flow waits for a screen it opened to close.
class ExitObserverPromise final : public eng::Component, public IExitObserver {
 public:
  static void Describe(eng::TypeBuilder<ExitObserverPromise>& t);
  std::unique_ptr<eng::TaskSource<>> beforePromise, afterPromise;

  void Before(eng::Object&) override;
  void After(eng::Object&) override;
  // Completes when `object` begins to exit.
  static eng::Task<> BeforeExit(eng::Object& object);
  static eng::Task<> AfterExit(eng::Object& object);
};

// Parks the object back in the pool that made it once it has exited.
class ExitObserverReturnToPool final : public eng::Component, public IExitObserver {
 public:
  static void Describe(eng::TypeBuilder<ExitObserverReturnToPool>& t);
  std::weak_ptr<ObjectPool> pool;
  void After(eng::Object& target) override;
};

// A click exits (or submits) the nearest handler of the button's own object.
class ExitButton final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<ExitButton>& t);

 protected:
  void Awake() override;

 private:
  eng::Scope _clicked;
};

class SubmitButton final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<SubmitButton>& t);

 protected:
  void Awake() override;

 private:
  eng::Scope _clicked;
};

class ExitOnBackKey final : public eng::Component, public IBackKeyDelegate {
 public:
  static void Describe(eng::TypeBuilder<ExitOnBackKey>& t);
  bool Invoke() override;
};

// Submits while the given button can be pressed; otherwise the press passes on.
class SubmitOnBackKey final : public eng::Component, public IBackKeyDelegate {
 public:
  static void Describe(eng::TypeBuilder<SubmitOnBackKey>& t);
  bool Invoke() override;
  bool IsInteractable() const;

 private:
  eng::Ref<Clickable> _interactableProvider;
};

}  // namespace zintra
