// The back key's road: a stack of receivers in one app-wide dispatcher, asked from the top down until
// one uses the press. A counted lock and a global block switch the key off as a whole.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/entity.h"
#include "engine/core/scope.h"

namespace zintra {

// What a screen does with the back key; true when it used the press.
class IBackKeyDelegate {
 public:
  virtual ~IBackKeyDelegate() = default;
  virtual bool Invoke() = 0;
};

class IBackKeyReceiver {
 public:
  virtual ~IBackKeyReceiver() = default;
  // The physical key; true when used.
  virtual bool InvokeFromKeyInput() = 0;
  // A back action asked for by a button or a tap on a popup's dim.
  virtual void InvokeFromIntention() = 0;
};

// Set while a scene transition covers the screen.
struct GlobalBackKeyBlock {
  static inline bool Blocked = false;
};

// Held while its count is not zero; a count pushed below zero counts as held.
class BackKeyLock {
 public:
  void Set() { ++_count; }
  void Unset() { --_count; }
  bool IsLocked() const { return _count != 0; }
  explicit operator bool() const { return IsLocked(); }
  [[nodiscard]] eng::Scope Lock();

 private:
  int _count = 0;
};

class BackKeyDispatcher {
 public:
  explicit BackKeyDispatcher(BackKeyLock& lock) : Lock(lock) {}

  BackKeyLock& Lock;

  void Push(IBackKeyReceiver& receiver) { _receivers.push_back(Entry::Of(receiver)); }
  // Below every receiver present and every one pushed later: the quit prompt's place.
  void AddLast(IBackKeyReceiver& receiver) { _receivers.insert(_receivers.begin(), Entry::Of(receiver)); }
  void Remove(IBackKeyReceiver& receiver);
  bool Contains(const IBackKeyReceiver& receiver) const;
  std::size_t Count() const { return _receivers.size(); }

  bool CheckBlocked() const { return GlobalBackKeyBlock::Blocked || Lock.IsLocked(); }
  // Once a frame: a press of the key that nothing blocks is dispatched.
  void Tick(bool keyWentDown);
  // Offers one press to a snapshot of the stack, from the top.
  void Invoke();

 private:
  // A receiver that is a scene component is asked only while it lives: a press dispatched over a
  // snapshot never follows one that was destroyed meanwhile.
  struct Entry {
    IBackKeyReceiver* receiver;
    std::weak_ptr<const eng::Entity> life;
    bool entity;
    static Entry Of(IBackKeyReceiver& r);
    bool Alive() const;
  };
  std::vector<Entry> _receivers;  // the last is the top
  std::vector<Entry> _rcvBuffer;  // the snapshot of the press being dispatched
};

}  // namespace zintra
