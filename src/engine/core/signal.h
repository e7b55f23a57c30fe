// A signal with listeners that may come and go while it dispatches: a dispatch reaches the listeners
// present when it began (like a copy of the list) without allocating. A subscription is a Scope, so
// it ends with whoever holds it.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scope.h"

namespace eng {

template <typename... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;
  ~Signal() { _state->alive = false; }

  [[nodiscard]] Scope Connect(Listener listener) {
    int id = _state->nextId++;
    _state->slots.push_back({id, std::move(listener)});
    return Scope([state = std::weak_ptr<State>(_state), id] {
      if (auto s = state.lock()) s->Remove(id);
    });
  }

  // A listener that throws is logged; the others still hear the signal.
  void Emit(Args... args) {
    auto state = _state;  // a listener may destroy the signal itself
    auto count = state->slots.size();
    ++state->dispatching;
    for (std::size_t i = 0; i < count && state->alive; ++i) {
      if (!state->slots[i].listener) continue;
      try {
        state->slots[i].listener(args...);
      } catch (...) {
        LogException("signal listener", std::current_exception());
      }
    }
    if (--state->dispatching == 0) state->Compact();
  }

  bool Empty() const { return _state->slots.empty(); }

 private:
  struct Slot {
    int id;
    Listener listener;
  };
  struct State {
    std::vector<Slot> slots;
    int nextId = 1;
    int dispatching = 0;
    bool alive = true;
    void Remove(int id) {
      for (auto& s : slots)
        if (s.id == id) s.listener = nullptr;
      if (dispatching == 0) Compact();
    }
    void Compact() {
      std::erase_if(slots, [](const Slot& s) { return !s.listener; });
    }
  };
  std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace eng
