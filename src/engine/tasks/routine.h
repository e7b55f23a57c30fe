// Routine: a coroutine that belongs to a component. It starts when the component runs it and is
// destroyed, scopes and all, when the component is disabled. Stopped while it is itself running (it
// disabled its own component), it ends at its next wait instead.
#pragma once
#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace eng {

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  // Thrown inside a stopped routine to unwind it; never escapes the routine.
  struct Stopped {};

  template <typename A>
  struct Guarded;

  struct promise_type {
    bool running = false;
    bool stopped = false;
    bool orphaned = false;  // its owner is gone: the frame frees itself when it ends

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
      running = false;
      struct Final {
        bool free;
        bool await_ready() const noexcept { return free; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
      };
      return Final{orphaned};
    }
    void return_void() {}
    void unhandled_exception() {
      try {
        throw;
      } catch (const Stopped&) {
      } catch (...) {
        LogException("routine", std::current_exception());
      }
    }
    template <typename A>
    Guarded<A> await_transform(A&& awaitable) {
      return Guarded<A>(std::forward<A>(awaitable), this);
    }
  };

  // Wraps every wait of a routine so that a stopped routine unwinds at its next wait. A plain
  // awaiter is held by reference (it is a temporary that lives across the suspension); a task's
  // awaiter is made in place.
  template <typename A>
  struct Guarded {
    static constexpr bool kHasOperator = requires(A&& a) { std::forward<A>(a).operator co_await(); };
    template <bool HasOperator, typename = void>
    struct InnerOf {
      using type = A&&;
    };
    template <typename V>
    struct InnerOf<true, V> {
      using type = decltype(std::declval<A>().operator co_await());
    };
    using Inner = typename InnerOf<kHasOperator>::type;
    Guarded(A&& a, promise_type* p)
      requires kHasOperator
        : inner(std::forward<A>(a).operator co_await()), promise(p) {}
    Guarded(A&& a, promise_type* p)
      requires(!kHasOperator)
        : inner(std::forward<A>(a)), promise(p) {}
    Inner inner;
    promise_type* promise;

    bool await_ready() { return promise->stopped || inner.await_ready(); }
    auto await_suspend(Handle h) {
      promise->running = false;
      return inner.await_suspend(h);
    }
    decltype(auto) await_resume() {
      promise->running = true;
      if (promise->stopped) throw Stopped{};
      return inner.await_resume();
    }
  };

  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (_handle) _handle.destroy();
  }
  Handle Release() { return std::exchange(_handle, {}); }

 private:
  explicit Routine(Handle h) : _handle(h) {}
  Handle _handle;
};

// The routines of one owner.
class RoutineSet {
 public:
  RoutineSet() = default;
  RoutineSet(const RoutineSet&) = delete;
  RoutineSet& operator=(const RoutineSet&) = delete;
  ~RoutineSet();

  void Start(Routine routine);
  void StopAll();
  std::size_t Count() const { return _handles.size(); }

 private:
  void Sweep();
  std::vector<Routine::Handle> _handles;
};

}  // namespace eng
