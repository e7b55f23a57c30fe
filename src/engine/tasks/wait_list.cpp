#include "engine/tasks/wait_list.h"

#include <utility>

namespace eng {

void Waiter::Unlink() {
  if (_list) _list->Remove(*this);
}

std::size_t WaitList::Size() const {
  std::size_t n = 0;
  for (Waiter* w = _head; w; w = w->_next) ++n;
  return n;
}

void WaitList::Add(Waiter& waiter, std::coroutine_handle<> handle) {
  waiter.Unlink();
  waiter.handle = handle;
  waiter._cancelled = false;
  waiter._list = this;
  waiter._prev = _tail;
  waiter._next = nullptr;
  (_tail ? _tail->_next : _head) = &waiter;
  _tail = &waiter;
}

void WaitList::Remove(Waiter& waiter) {
  (waiter._prev ? waiter._prev->_next : _head) = waiter._next;
  (waiter._next ? waiter._next->_prev : _tail) = waiter._prev;
  waiter._prev = waiter._next = nullptr;
  waiter._list = nullptr;
}

void WaitList::ResumeOne(Waiter& waiter) {
  Remove(waiter);
  waiter.handle.resume();
}

void WaitList::ResumeAll() {
  // Waiters added while resuming wait for the next time, and this list may be destroyed by a resumed
  // coroutine: move the current waiters into a batch of our own first.
  WaitList batch;
  for (Waiter* w = _head; w; w = w->_next) w->_list = &batch;
  batch._head = std::exchange(_head, nullptr);
  batch._tail = std::exchange(_tail, nullptr);
  while (batch._head) batch.ResumeOne(*batch._head);
}

void WaitList::TakeDue(double now, WaitList& due) {
  for (Waiter* w = _head; w;) {
    Waiter* next = w->_next;
    if (w->deadline <= now) {
      auto h = w->handle;
      Remove(*w);
      due.Add(*w, h);
    }
    w = next;
  }
}

void WaitList::CancelAll() {
  while (_head) {
    Waiter* w = _head;
    Remove(*w);
    w->_cancelled = true;
    w->handle.resume();
  }
}

}  // namespace eng
