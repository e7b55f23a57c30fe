/*
 * Runs a closing as three steps, before-observers, the handler's own step, after-observers, and
 * finds the handler by climbing from an object through its parents. Observers are collected once,
 * before the first step, so one added during the exit is not told. The synchronous form finishes
 * inside Exit and passes a failure on; the asynchronous form returns at its first suspension and
 * can only log one.
 */
#include "modules/framework/exit_handler.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "modules/framework/popup_sfx.h"

namespace zintra {

void IExitHandler::CollectObservers(eng::Object& target, std::vector<eng::Ref<eng::Component>>& out) {
  for (auto& c : target.Components())
    if (dynamic_cast<IExitObserver*>(c.get())) out.emplace_back(c.get());
}

void IExitHandler::InvokeBefore(eng::Object& target, const std::vector<eng::Ref<eng::Component>>& observers) {
  for (auto& o : observers)
    if (auto* c = o.Get()) dynamic_cast<IExitObserver&>(*c).Before(target);
}

void IExitHandler::InvokeAfter(eng::Object& target, const std::vector<eng::Ref<eng::Component>>& observers) {
  for (auto& o : observers) {
    auto* c = o.Get();
    // The handler's step or an earlier observer may have destroyed this one, which leaves its
    // reference empty.
    if (!c) continue;
    try {
      dynamic_cast<IExitObserver&>(*c).After(target);
    } catch (...) {
      eng::LogException("exit observer", std::current_exception());
    }
  }
}

void ExitHandlerBase::Exit(eng::Object& target) {
  // Pooled, so that closing allocates nothing once warm; nested exits take the next list.
  thread_local std::vector<std::vector<eng::Ref<eng::Component>>> pool;
  thread_local std::size_t depth = 0;
  if (pool.size() <= depth) pool.resize(depth + 1);
  auto& observers = pool[depth++];
  struct Give {
    std::vector<eng::Ref<eng::Component>>& list;
    ~Give() {
      list.clear();
      --depth;
    }
  } give{observers};
  CollectObservers(target, observers);
  // If a before-observer throws, neither the handler's step nor the after-observers run.
  InvokeBefore(target, observers);
  // A failing step still tells the after-observers, so that a container or a pool takes back what
  // it lent instead of leaving a dead screen; then the failure reaches the caller.
  std::exception_ptr failure;
  try {
    DoExit(target);
  } catch (...) {
    failure = std::current_exception();
  }
  InvokeAfter(target, observers);
  if (failure) std::rethrow_exception(failure);
}

void ExitHandlerAsync::Exit(eng::Object& target) {
  std::vector<eng::Ref<eng::Component>> observers;
  CollectObservers(target, observers);
  InvokeBefore(target, observers);
  // The handler interface does not derive from Component, so this cast crosses over to the other
  // base. It gives null for a handler that is no component, and Run then holds nothing alive.
  auto* self = dynamic_cast<eng::Component*>(this);
  [[maybe_unused]] auto task =
      Run(this, eng::Ref<eng::Component>(self), eng::Ref<eng::Object>(target), std::move(observers));
}

// Static and fed by value: the coroutine frame keeps its own references and observer list after
// Exit has returned, with nothing read through a destroyed object's members.
eng::Task<> ExitHandlerAsync::Run(ExitHandlerAsync* self, eng::Ref<eng::Component> keep,
                                  eng::Ref<eng::Object> target,
                                  std::vector<eng::Ref<eng::Component>> observers) {
  // The handler's memory stays while its step runs, even once its object is destroyed.
  auto hold = keep ? keep.Get()->shared_from_this() : nullptr;
  try {
    co_await self->DoExitAsync(target);
  } catch (const eng::CancelledError&) {
  } catch (...) {
    eng::LogException("exit handler", std::current_exception());
  }
  // Cancellation and failure both still lead here, but once the target is gone no after-observer
  // is told.
  if (auto* t = target.Get()) InvokeAfter(*t, observers);
}

IExitHandler* ExitHandlerUtils::FindNearest(eng::Object& from, eng::Object** owner) {
  for (eng::Object* o = &from; o; o = o->Parent())
    if (auto* handler = o->Get<IExitHandler>()) {
      // The owner is written only on success, so a caller's initial value survives a failed
      // search.
      if (owner) *owner = o;
      return handler;
    }
  return nullptr;
}

void ExitHandlerUtils::ExitNearest(eng::Object& from) {
  eng::Object* owner = nullptr;
  IExitHandler* handler = FindNearest(from, &owner);
  if (!handler) throw std::logic_error("no exit handler at or above " + from.Path());
  handler->Exit(*owner);
}

void ExitHandlerUtils::ExitNearest(eng::Object& from, bool silent) {
  // Must come first, because observers are told, and a synchronous handler finishes, inside the
  // Exit call.
  if (silent) PopupSfxPlayBehaviour::SuppressPlayCloseForTime(0.2f);
  ExitNearest(from);
}

void SubmitHandlerUtils::SubmitNearest(eng::Object& from) {
  for (eng::Object* o = &from; o; o = o->Parent())
    if (auto* handler = o->Get<ISubmitHandler>()) {
      handler->Submit(from);
      return;
    }
  eng::LogError("[SubmitHandlerUtils] SubmitNearest: No ISubmitHandler found in parent. ({})", from.Path());
}

}  // namespace zintra
