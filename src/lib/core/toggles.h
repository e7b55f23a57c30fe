// Counted holds and one-way switches. Each change says whether the visible state changed, so the
// caller acts once, on the edge. A count pushed below zero reads as held: pair every Set with one
// Unset, best through a scope.
#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/reactive.h"
#include "engine/core/scope.h"

namespace zintra {

// Held while any holder holds it.
class ToggleCounter {
 public:
  bool Set() { return _count++ == 0; }    // the first holder arrived
  bool Unset() { return _count-- == 1; }  // the last holder left
  bool Any() const { return _count != 0; }
  bool None() const { return _count == 0; }
  int Count() const { return _count; }
  explicit operator bool() const { return Any(); }

 private:
  int _count = 0;
};

// A counted hold shared by reference (the camera lock, the spinner).
class IToggleCounter {
 public:
  virtual ~IToggleCounter() = default;
  virtual void Set() = 0;
  virtual void Unset() = 0;
};

// Holds `counter` until the scope ends; the counter must outlive it.
[[nodiscard]] inline eng::Scope HoldScope(IToggleCounter& counter) {
  counter.Set();
  return eng::Scope([&counter] { counter.Unset(); });
}

// On while raised and not suppressed; each change says whether it turned the flag on or off.
class ToggleFlag {
 public:
  bool IsOn() const { return _activators != 0 && _suppressors == 0; }
  explicit operator bool() const { return IsOn(); }
  bool Set() { return Change(_activators, +1) && IsOn(); }
  bool Unset() { return Change(_activators, -1) && !IsOn(); }
  bool Suppress() { return Change(_suppressors, +1) && !IsOn(); }
  bool Unsuppress() { return Change(_suppressors, -1) && IsOn(); }

 private:
  bool Change(int& count, int by) {
    bool was = IsOn();
    count += by;
    return was != IsOn();
  }
  int _activators = 0, _suppressors = 0;
};

// A toggle flag whose state can be observed; the value is published only on a change.
class ReactiveToggleFlag {
 public:
  bool Set() { return Publish(_flag.Set()); }
  bool Unset() { return Publish(_flag.Unset()); }
  bool Suppress() { return Publish(_flag.Suppress()); }
  bool Unsuppress() { return Publish(_flag.Unsuppress()); }
  eng::ReadOnlyReactive<bool>& Prop() { return _value; }
  explicit operator bool() const { return _value.Value(); }

 private:
  bool Publish(bool changed) {
    if (changed) _value.Set(_flag.IsOn());
    return changed;
  }
  ToggleFlag _flag;
  eng::Reactive<bool> _value{false};
};

class BinaryToggle {
 public:
  constexpr explicit BinaryToggle(bool on = false) : _state(on) {}
  bool On() { return Update(true); }
  bool Off() { return Update(false); }
  bool Update(bool on) { return std::exchange(_state, on) != on; }
  explicit operator bool() const { return _state; }

 private:
  bool _state;
};

// Raised once and never lowered.
class OneWayToggle {
 public:
  bool Set() { return !std::exchange(_value, true); }
  explicit operator bool() const { return _value; }

 private:
  bool _value = false;
};

// A number read and cleared in one step.
class IntHolder {
 public:
  void Set(int value) { _value = value; }
  int Peek() const { return _value; }
  int Fetch() { return std::exchange(_value, 0); }

 private:
  int _value = 0;
};

// Distinct holders by identity, in order of arrival.
class ObjectCounter {
 public:
  int IndexOf(const void* holder) const {
    auto it = std::find(_holders.begin(), _holders.end(), holder);
    return it == _holders.end() ? -1 : int(it - _holders.begin());
  }
  // True when `holder` is now the only one; a holder already held changes nothing.
  bool Set(const void* holder) {
    if (IndexOf(holder) >= 0) return false;
    _holders.push_back(holder);
    return _holders.size() == 1;
  }
  // True when no holder remains.
  bool Unset(const void* holder) {
    int i = IndexOf(holder);
    if (i < 0) return false;
    _holders.erase(_holders.begin() + i);
    return _holders.empty();
  }
  bool Any() const { return !_holders.empty(); }
  bool None() const { return _holders.empty(); }
  explicit operator bool() const { return Any(); }

 private:
  std::vector<const void*> _holders;
};

}  // namespace zintra
