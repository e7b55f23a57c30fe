/*
 * Carries a back press from the key or an on-screen button to the delegate that handles it. A
 * connected receiver stands on its dispatcher's stack only while enabled, so connecting and
 * enabling may come in either order: whichever is second pushes it. A key press enters through
 * InvokeFromKeyInput and answers whether it was used, while a click climbs the parents to a
 * receiver and enters through InvokeFromIntention, which answers nothing.
 */
#include "modules/framework/back_key_receiver.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace zintra {

const std::shared_ptr<BackKeyDelegateConsume> BackKeyDelegateConsume::Instance =
    std::make_shared<BackKeyDelegateConsume>();

void BackKeyReceiver::Describe(eng::TypeBuilder<BackKeyReceiver>& t) {
  t.Base<eng::Component>();
}
void BackKeyDelegateList::Describe(eng::TypeBuilder<BackKeyDelegateList>& t) {
  t.Base<eng::Component>().Field<&BackKeyDelegateList::_delegates>("delegates");
}
void BackKeyButton::Describe(eng::TypeBuilder<BackKeyButton>& t) {
  t.Base<eng::Component>().Method<&BackKeyButton::OnClick>("OnClick");
}
void BackKeyLockBehaviour::Describe(eng::TypeBuilder<BackKeyLockBehaviour>& t) {
  t.Base<eng::Component>().Inject<&BackKeyLockBehaviour::_backKeyLock>("backKeyLock");
}

namespace {
const eng::RegisterType<BackKeyReceiver> receiver;
const eng::RegisterType<BackKeyDelegateList> delegateList;
const eng::RegisterType<BackKeyButton> button;
const eng::RegisterType<BackKeyLockBehaviour> lockBehaviour;
}  // namespace

void BackKeyReceiver::Connect(std::shared_ptr<BackKeyDispatcher> dispatcher,
                              std::shared_ptr<IBackKeyDelegate> delegate) {
  // Leave the old dispatcher before the members change, or its stack would still refer to a
  // receiver that has forgotten it. The arguments are held by value, so this reset cannot empty
  // them.
  Disconnect();
  _dispatcher = std::move(dispatcher);
  _delegate = std::move(delegate);
  if (_enabled && _dispatcher) _dispatcher->Push(*this);
}

void BackKeyReceiver::Disconnect() {
  if (!_dispatcher) return;
  _dispatcher->Remove(*this);
  _dispatcher.reset();
  _delegate.reset();
}

void BackKeyReceiver::OnEnable() {
  _enabled = true;
  if (_dispatcher) _dispatcher->Push(*this);
}

void BackKeyReceiver::OnDisable() {
  _enabled = false;
  if (_dispatcher) _dispatcher->Remove(*this);
}

bool BackKeyReceiver::InvokeFromKeyInput() {
  // False means the press was not used, the same answer as from a delegate that declines.
  if (!_started || !_delegate) return false;
  return _delegate->Invoke();
}

void BackKeyReceiver::InvokeFromIntention() {
  if (!_dispatcher) {
    eng::LogError("[BackKeyReceiver] Not connected to dispatcher. ({})", GetObject().Path());
    return;
  }
  // A click does not wait for the first frame, but it does respect a block on the dispatcher.
  if (!_dispatcher->CheckBlocked() && _delegate) _delegate->Invoke();
}

std::shared_ptr<IBackKeyDelegate> BackKeyReceiver::FindTargetDelegate(eng::Object& target) {
  auto share = [](eng::Component& c, IBackKeyDelegate& d) {
    // The pointer addresses the interface but shares ownership of the component, so holding the
    // delegate keeps the component's memory alive.
    return std::shared_ptr<IBackKeyDelegate>(c.shared_from_this(), &d);
  };
  if (auto* list = target.Get<BackKeyDelegateList>()) return share(*list, *list);
  for (auto& c : target.Components())
    if (auto* d = dynamic_cast<IBackKeyDelegate*>(c.get())) return share(*c, *d);
  return nullptr;
}

bool BackKeyDelegateList::Invoke() {
  for (auto& entry : _delegates) {
    eng::Component* c = entry.Get();
    if (!c || !c->IsActiveAndEnabled()) continue;
    auto* d = dynamic_cast<IBackKeyDelegate*>(c);
    // A wrongly typed entry throws only when its turn comes: if an earlier delegate uses the
    // press, it is not reached.
    if (!d) throw std::bad_cast();
    if (d->Invoke()) return true;
  }
  return false;
}

void BackKeyButton::Awake() {
  if (auto* clickable = GetObject().Get<Clickable>())
    _clicked = clickable->clicked.Connect([this] { OnClick(); });
}

void BackKeyButton::OnClick() {
  for (eng::Object* o = &GetObject(); o; o = o->Parent())
    for (auto& c : o->Components())
      if (auto* r = dynamic_cast<IBackKeyReceiver*>(c.get()); r && c->Enabled()) {
        r->InvokeFromIntention();
        return;
      }
  eng::LogError("[BackKeyButton] No IBackKeyReceiver found. ({})", GetObject().Path());
}

void BackKeyLockBehaviour::OnEnable() {
  if (_backKeyLock) _held = _backKeyLock->Lock();
}

}  // namespace zintra
