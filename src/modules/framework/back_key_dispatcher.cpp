/*
 * A press passes the block check in Tick and reaches Invoke, which works on a copy of the stack so
 * that receivers may push or remove entries while they answer. Calling Invoke directly skips that
 * check.
 */
#include "modules/framework/back_key_dispatcher.h"

#include <algorithm>

#include "engine/core/log.h"

namespace zintra {

eng::Scope BackKeyLock::Lock() {
  Set();
  // The scope refers back to this lock, which must outlive it.
  return eng::Scope([this] { Unset(); });
}

BackKeyDispatcher::Entry BackKeyDispatcher::Entry::Of(IBackKeyReceiver& r) {
  if (auto* entity = dynamic_cast<const eng::Entity*>(&r)) return {&r, entity->weak_from_this(), true};
  return {&r, {}, false};
}

bool BackKeyDispatcher::Entry::Alive() const {
  // A receiver that is no entity always counts as alive, so it must be removed before it goes.
  if (!entity) return true;
  auto held = life.lock();
  return held && !held->IsDestroyed();
}

void BackKeyDispatcher::Remove(IBackKeyReceiver& receiver) {
  auto it = std::find_if(_receivers.begin(), _receivers.end(),
                         [&](const Entry& e) { return e.receiver == &receiver; });
  // Takes out one entry, the lowest; a receiver pushed twice needs two calls.
  if (it != _receivers.end()) _receivers.erase(it);
}

bool BackKeyDispatcher::Contains(const IBackKeyReceiver& receiver) const {
  return std::any_of(_receivers.begin(), _receivers.end(),
                     [&](const Entry& e) { return e.receiver == &receiver; });
}

void BackKeyDispatcher::Tick(bool keyWentDown) {
  if (keyWentDown && !CheckBlocked()) Invoke();
}

void BackKeyDispatcher::Invoke() {
  if (!_rcvBuffer.empty()) {
    eng::LogError("[BackKeyDispatcher] Already invoking back key.");
    return;
  }
  _rcvBuffer.assign(_receivers.begin(), _receivers.end());
  // Empties the snapshot on return or exception; left filled, it would make every later press look
  // nested.
  struct Clear {
    std::vector<Entry>& buffer;
    ~Clear() { buffer.clear(); }
  } clear{_rcvBuffer};
  for (std::size_t i = _rcvBuffer.size(); i-- > 0;) {
    const Entry& entry = _rcvBuffer[i];
    if (entry.Alive() && entry.receiver->InvokeFromKeyInput()) return;
  }
}

}  // namespace zintra
