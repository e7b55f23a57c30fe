// TaskSource<T>: the producing end of a Task. The first result wins; later ones are ignored.
// Dropping a source that never produced a result cancels its task's waiters.
#pragma once
#include "engine/tasks/task.h"

namespace eng {

template <typename T = void>
class TaskSource {
 public:
  using State = detail::TaskState<T>;
  TaskSource() : _state(std::make_shared<State>()) {}
  TaskSource(TaskSource&&) noexcept = default;
  TaskSource& operator=(TaskSource&& other) noexcept {
    Abandon();
    _state = std::move(other._state);
    return *this;
  }
  TaskSource(const TaskSource&) = delete;
  TaskSource& operator=(const TaskSource&) = delete;
  ~TaskSource() { Abandon(); }

  Task<T> GetTask() const { return Task<T>(_state); }
  bool Done() const { return _state && _state->done; }

  template <typename... U>
  bool TrySetResult(U&&... value) {
    if (!_state || _state->done) return false;
    if constexpr (!std::is_void_v<T>) _state->Set(std::forward<U>(value)...);
    _state->Finish();
    return true;
  }
  bool TrySetException(std::exception_ptr error) {
    if (!_state || _state->done) return false;
    _state->error = std::move(error);
    _state->Finish();
    return true;
  }
  bool TryCancel() { return TrySetException(std::make_exception_ptr(CancelledError())); }

 private:
  void Abandon() {
    if (_state && !_state->done) TryCancel();
  }
  std::shared_ptr<State> _state;
};

}  // namespace eng
