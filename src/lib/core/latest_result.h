// Shows the result of the latest request only. A result that is ready is applied at once; one still
// loading is applied when it arrives, unless a newer request came meanwhile or the owner is gone.
// So a picture asked for twice in a row never ends up showing the first one.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tasks/task.h"

namespace zintra {

template <typename T>
class LatestResult {
 public:
  using Apply = std::function<void(const T&)>;
  explicit LatestResult(Apply apply) : _state(std::make_shared<State>(State{std::move(apply), 0})) {}
  LatestResult(const LatestResult&) = delete;
  LatestResult& operator=(const LatestResult&) = delete;

  void Set(eng::Task<T> load) {
    std::uint64_t ticket = ++_state->latest;
    if (load.Done()) {
      _state->apply(load.Result());
      return;
    }
    eng::Forget(ApplyWhenDone(_state, ticket, std::move(load)));
  }
  // No request still loading will be applied.
  void Drop() { ++_state->latest; }

 private:
  struct State {
    Apply apply;
    std::uint64_t latest;
  };
  static eng::Task<void> ApplyWhenDone(std::weak_ptr<State> weak, std::uint64_t ticket, eng::Task<T> load) {
    T result = co_await load;
    auto state = weak.lock();
    if (state && state->latest == ticket) state->apply(result);
  }
  std::shared_ptr<State> _state;
};

}  // namespace zintra
