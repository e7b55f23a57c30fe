// The quit prompt listens at the very bottom of the back-key stack: a press that nothing above used
// asks whether to quit. A counted lock keeps it quiet during cut-scenes, swallowing the key.
#pragma once
#include <functional>
#include <memory>

#include "engine/scene/component.h"
#include "modules/framework/back_key_dispatcher.h"
#include "modules/framework/input_locks.h"

namespace zintra {

class GlobalPopupOpener;

class QuitPopupLock final : public CountedLock {
 public:
  QuitPopupLock() : CountedLock("QuitPopupLock") {}
};

// Ends the game in order; the app says how.
struct QuitManager {
  static void Quit();
  [[nodiscard]] static eng::Scope Bind(std::function<void()> quit);
};

class QuitPopupDaemon final : public eng::Component, public IBackKeyReceiver {
 public:
  static void Describe(eng::TypeBuilder<QuitPopupDaemon>& t);

  bool InvokeFromKeyInput() override;
  void InvokeFromIntention() override {}  // back buttons and taps never ask to quit

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<BackKeyDispatcher> _backKeyDispatcher;
  std::shared_ptr<QuitPopupLock> _quitPopupLock;
  std::shared_ptr<GlobalPopupOpener> _globalPopupOpener;
  bool _added = false;
};

}  // namespace zintra
