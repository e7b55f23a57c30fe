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
    // While a dispatch runs, a new listener waits aside: growing the list would move the listener
    // that is running.
    (_state->dispatching ? _state->joining : _state->slots).push_back({id, std::move(listener)});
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

  bool Empty() const { return _state->slots.empty() && _state->joining.empty(); }

 private:
  struct Slot {
    int id;
    Listener listener;
  };
  struct State {
    std::vector<Slot> slots;
    std::vector<Slot> joining;    // connected during a dispatch
    std::vector<Listener> ended;  // removed during a dispatch: one of them may be running
    int nextId = 1;
    int dispatching = 0;
    bool alive = true;
    void Remove(int id) {
      for (auto* list : {&slots, &joining})
        for (auto& s : *list)
          if (s.id == id && s.listener) {
            if (dispatching) ended.push_back(std::move(s.listener));
            s.listener = nullptr;
          }
      if (dispatching == 0) Compact();
    }
    void Compact() {
      std::erase_if(slots, [](const Slot& s) { return !s.listener; });
      for (auto& s : joining)
        if (s.listener) slots.push_back(std::move(s));
      joining.clear();
      ended.clear();
    }
  };
  std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace eng
