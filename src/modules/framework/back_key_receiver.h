// The components on the back key's road: the receiver on a popup's, an activity's or a dialog's root,
// the delegates that say what a press does, the back button and the lock held while enabled.
#pragma once
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "lib/ui_canvas_kit/clickable.h"
#include "modules/framework/back_key_dispatcher.h"

namespace zintra {

class BackKeyReceiver final : public eng::Component, public IBackKeyReceiver {
 public:
  static void Describe(eng::TypeBuilder<BackKeyReceiver>& t);

  // While enabled and connected it sits in the dispatcher's stack; enabled again, it returns on top.
  void Connect(std::shared_ptr<BackKeyDispatcher> dispatcher, std::shared_ptr<IBackKeyDelegate> delegate);
  void Disconnect();
  bool Connected() const { return _dispatcher != nullptr; }

  // Presses are ignored until the component has run its first frame.
  bool InvokeFromKeyInput() override;
  void InvokeFromIntention() override;

  // The BackKeyDelegateList on the target, else its first back-key delegate; children are not searched.
  static std::shared_ptr<IBackKeyDelegate> FindTargetDelegate(eng::Object& target);

 protected:
  void Start() override { _started = true; }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { Disconnect(); }

 private:
  std::shared_ptr<BackKeyDispatcher> _dispatcher;
  std::shared_ptr<IBackKeyDelegate> _delegate;
  bool _started = false;
  bool _enabled = false;
};

// Asks its delegates in order, skipping empty and disabled ones, until one uses the press.
class BackKeyDelegateList final : public eng::Component, public IBackKeyDelegate {
 public:
  static void Describe(eng::TypeBuilder<BackKeyDelegateList>& t);
  bool Invoke() override;

 private:
  std::vector<eng::Ref<eng::Component>> _delegates;
};

// Swallows the press: an activity without a delegate of its own.
class BackKeyDelegateConsume final : public IBackKeyDelegate {
 public:
  bool Invoke() override { return true; }
  static const std::shared_ptr<BackKeyDelegateConsume> Instance;
};

// A visible back button: the nearest enabled receiver above it takes it as an intention.
class BackKeyButton final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<BackKeyButton>& t);
  void OnClick();

 protected:
  void Awake() override;

 private:
  eng::Scope _clicked;
};

class BackKeyLockBehaviour final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<BackKeyLockBehaviour>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override { _held.Release(); }

 private:
  std::shared_ptr<BackKeyLock> _backKeyLock;
  eng::Scope _held;
};

}  // namespace zintra
