// The one way a coroutine waits for anything: it links a Waiter, which lives in its own frame, into
// the source's WaitList. Destroying the frame unlinks the waiter; destroying the source resumes every
// waiter as cancelled, so no frame is left stranded and no source holds a dangling handle.
#pragma once
#include <coroutine>
#include <cstddef>

namespace eng {

class WaitList;

class Waiter {
 public:
  Waiter() = default;
  Waiter(const Waiter&) = delete;
  Waiter& operator=(const Waiter&) = delete;
  ~Waiter() { Unlink(); }

  void Unlink();
  bool Linked() const { return _list != nullptr; }
  bool Cancelled() const { return _cancelled; }
  std::coroutine_handle<> handle;
  double deadline = 0;  // for timed waits

 private:
  friend class WaitList;
  Waiter* _prev = nullptr;
  Waiter* _next = nullptr;
  WaitList* _list = nullptr;
  bool _cancelled = false;
};

class WaitList {
 public:
  WaitList() = default;
  WaitList(const WaitList&) = delete;
  WaitList& operator=(const WaitList&) = delete;
  ~WaitList() { CancelAll(); }

  void Add(Waiter& waiter, std::coroutine_handle<> handle);
  bool Empty() const { return _head == nullptr; }
  Waiter* Front() const { return _head; }
  std::size_t Size() const;

  // Resumes waiters one at a time, oldest first; a resumed coroutine may add or remove waiters.
  void ResumeAll();
  void ResumeOne(Waiter& waiter);
  void CancelAll();
  // Moves the waiters whose deadline has come (deadline <= now) into `due`, keeping their order.
  void TakeDue(double now, WaitList& due);

 private:
  friend class Waiter;
  void Remove(Waiter& waiter);
  Waiter* _head = nullptr;
  Waiter* _tail = nullptr;
};

}  // namespace eng
