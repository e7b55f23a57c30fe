// Closing and confirming are intents: whoever wants a screen closed asks the nearest exit handler at
// or above an object, and never knows how the closing is done. Components of the closing object that
// must react are exit observers, told just before and just after the handler's own step.
#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"

namespace zintra {

class IExitObserver {
 public:
  virtual ~IExitObserver() = default;
  virtual void Before(eng::Object&) {}
  virtual void After(eng::Object&) {}
};

class IExitHandler {
 public:
  virtual ~IExitHandler() = default;
  virtual void Exit(eng::Object& target) = 0;

  // Every component of the target itself (not its children) that observes its exit.
  static void CollectObservers(eng::Object& target, std::vector<eng::Ref<eng::Component>>& out);
  // A failure stops the loop and reaches the caller of Exit.
  static void InvokeBefore(eng::Object& target, const std::vector<eng::Ref<eng::Component>>& observers);
  // A failure is logged and the next observer is told all the same.
  static void InvokeAfter(eng::Object& target, const std::vector<eng::Ref<eng::Component>>& observers);
};

// The synchronous protocol: before, the handler's own step, after.
class ExitHandlerBase : public IExitHandler {
 public:
  void Exit(eng::Object& target) final;

 protected:
  virtual void DoExit(eng::Object& target) = 0;
};

// The asynchronous protocol: before at once, after once the handler's own step has ended.
class ExitHandlerAsync : public IExitHandler {
 public:
  void Exit(eng::Object& target) final;

 protected:
  virtual eng::Task<> DoExitAsync(eng::Ref<eng::Object> target) = 0;

 private:
  static eng::Task<> Run(ExitHandlerAsync* self, eng::Ref<eng::Component> keep, eng::Ref<eng::Object> target,
                         std::vector<eng::Ref<eng::Component>> observers);
};

class ISubmitHandler {
 public:
  virtual ~ISubmitHandler() = default;
  virtual void Submit(eng::Object& source) = 0;
};

struct ExitHandlerUtils {
  // Exits the nearest handler at or above `from` (inactive ones included), its own object as the
  // target. Without one it is a programming error, thrown to the caller.
  static void ExitNearest(eng::Object& from);
  // Silent: the popup close sound is held back for a moment first.
  static void ExitNearest(eng::Object& from, bool silent);
  static IExitHandler* FindNearest(eng::Object& from, eng::Object** owner = nullptr);
};

struct SubmitHandlerUtils {
  // The nearest submit handler gets `from` itself as the source; without one an error is logged.
  static void SubmitNearest(eng::Object& from);
};

}  // namespace zintra
