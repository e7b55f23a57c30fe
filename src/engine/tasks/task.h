// Task<T>: an eager coroutine. It starts at once, runs to its first wait, and then lives on its own:
// it outlives the object and the scene that started it. Completion resumes every waiter
// synchronously. A failure that nobody observes is logged when the last handle goes.
//
// A member coroutine of an engine object keeps that object's memory alive until it ends (its promise
// holds a strong reference taken from `this`), so `this` never dangles; Ref<T> still turns false
// when the object is destroyed.
#pragma once
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/tasks/wait_list.h"

namespace eng {

namespace detail {

template <typename T>
struct TaskResult {
  std::optional<T> value;
  void Set(T v) { value.emplace(std::move(v)); }
  T Get() const { return *value; }
};
template <>
struct TaskResult<void> {
  void Get() const {}
};

// Live task states, for the driver's `stats`.
std::size_t& LiveTasks();

template <typename T>
struct TaskState : TaskResult<T> {
  TaskState() { ++LiveTasks(); }
  bool done = false;
  bool observed = false;
  std::exception_ptr error;
  WaitList waiters;

  ~TaskState() {
    --LiveTasks();
    ReportUnobserved();
  }
  void Finish() {
    done = true;
    waiters.ResumeAll();
  }
  void ReportUnobserved() {
    if (!error || observed) return;
    observed = true;
    try {
      std::rethrow_exception(error);
    } catch (const CancelledError&) {  // a cancelled wait is an ordinary ending
    } catch (...) {
      LogException("unobserved task failure", error);
    }
  }
};

// Takes a strong reference to the object a member coroutine runs on, when it has one.
template <typename First>
std::shared_ptr<const void> KeepAlive(First& first) {
  using F = std::remove_cvref_t<First>;
  if constexpr (requires(const F& f) { f.weak_from_this(); }) {
    return first.weak_from_this().lock();
  } else {
    return nullptr;
  }
}

template <typename T, typename Derived>
struct PromiseBase {
  std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
  std::shared_ptr<const void> keepAlive;

  PromiseBase() = default;
  template <typename First, typename... Rest>
  explicit PromiseBase(First& first, Rest&...) : keepAlive(KeepAlive(first)) {}

  std::suspend_never initial_suspend() noexcept { return {}; }
  std::suspend_never final_suspend() noexcept { return {}; }
  void unhandled_exception() {
    state->error = std::current_exception();
    state->Finish();
  }
};

}  // namespace detail

template <typename T = void>
class [[nodiscard]] Task {
 public:
  using State = detail::TaskState<T>;
  struct promise_type;

  Task() = default;
  explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}

  bool Valid() const { return static_cast<bool>(_state); }
  bool Done() const { return _state && _state->done; }
  bool Failed() const { return Done() && _state->error; }

  struct Awaiter {
    std::shared_ptr<State> state;
    Waiter waiter;
    bool await_ready() const noexcept { return !state || state->done; }
    void await_suspend(std::coroutine_handle<> h) { state->waiters.Add(waiter, h); }
    T await_resume() {
      if (!state) throw CancelledError("awaited an empty task");
      if (waiter.Cancelled()) throw CancelledError();
      if (state->error) {
        state->observed = true;
        std::rethrow_exception(state->error);
      }
      return state->Get();
    }
  };
  Awaiter operator co_await() const { return Awaiter{_state, {}}; }

  // Result of a finished task, rethrowing its failure.
  T Result() const {
    if (!Done()) throw std::logic_error("Task::Result of an unfinished task");
    if (_state->error) {
      _state->observed = true;
      std::rethrow_exception(_state->error);
    }
    return _state->Get();
  }

  const std::shared_ptr<State>& GetState() const { return _state; }

 private:
  std::shared_ptr<State> _state;
};

template <typename T>
struct Task<T>::promise_type : detail::PromiseBase<T, promise_type> {
  using detail::PromiseBase<T, promise_type>::PromiseBase;
  Task get_return_object() { return Task(this->state); }
  template <typename U>
  void return_value(U&& v) {
    this->state->Set(std::forward<U>(v));
    this->state->Finish();
  }
};

template <>
struct Task<void>::promise_type : detail::PromiseBase<void, promise_type> {
  using detail::PromiseBase<void, promise_type>::PromiseBase;
  Task get_return_object() { return Task(this->state); }
  void return_void() { state->Finish(); }
};

inline std::size_t LiveTaskCount() {
  return detail::LiveTasks();
}

// Marks a task as deliberately not awaited; its failure is still logged if nobody sees it.
template <typename T>
void Forget(const Task<T>&) {}

}  // namespace eng
