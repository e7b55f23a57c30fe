// A way for a caller to call off what it started: the caller keeps a CancelSource and hands its
// token down; whoever waits registers what to undo while the wait runs. Cancelling runs the
// registered callbacks once, in the order they were registered; a callback registered after the
// cancellation runs at once. The default token is never cancelled.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/scope.h"
#include "engine/tasks/scheduler.h"

namespace zintra {

namespace detail {
struct CancelState {
  bool cancelled = false;
  std::uint32_t nextId = 1;
  std::vector<std::pair<std::uint32_t, std::function<void()>>> callbacks;
};
}  // namespace detail

class CancelToken {
 public:
  CancelToken() = default;
  bool CanBeCancelled() const { return static_cast<bool>(_state); }
  bool IsCancelled() const { return _state && _state->cancelled; }
  // Until the scope ends, `onCancel` runs when the token is cancelled.
  eng::Scope Register(std::function<void()> onCancel) const {
    if (!_state) return {};
    if (_state->cancelled) {
      onCancel();
      return {};
    }
    std::uint32_t id = _state->nextId++;
    _state->callbacks.emplace_back(id, std::move(onCancel));
    return eng::Scope([weak = std::weak_ptr(_state), id] {
      if (auto state = weak.lock())
        std::erase_if(state->callbacks, [id](const auto& entry) { return entry.first == id; });
    });
  }

 private:
  friend class CancelSource;
  explicit CancelToken(std::shared_ptr<detail::CancelState> state) : _state(std::move(state)) {}
  std::shared_ptr<detail::CancelState> _state;
};

class CancelSource {
 public:
  CancelSource() : _state(std::make_shared<detail::CancelState>()) {}
  CancelToken Token() const { return CancelToken(_state); }
  bool IsCancelled() const { return _state->cancelled; }
  void Cancel() {
    if (_state->cancelled) return;
    _state->cancelled = true;
    auto callbacks = std::move(_state->callbacks);
    _state->callbacks.clear();
    for (auto& [id, callback] : callbacks) callback();
  }

 private:
  std::shared_ptr<detail::CancelState> _state;
};

// A delay that `ct` calls off: the task then ends cancelled at once.
eng::Task<> DelayAsync(double seconds, CancelToken ct, eng::TimeBase base = eng::TimeBase::Scaled);

}  // namespace zintra
