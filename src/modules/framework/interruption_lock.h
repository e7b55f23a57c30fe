// Flows that interrupt the player on their own (a cloud-save question) wait until no running flow
// (a cut-scene, a mission, the spinner) says not to, then claim the moment in the same frame.
#pragma once
#include "engine/core/scope.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace zintra {

class InterruptionLock {
 public:
  InterruptionLock();
  void Set() { ++_count; }
  void Unset() { --_count; }
  [[nodiscard]] eng::Scope Lock();
  explicit operator bool() const { return _count != 0; }
  bool IsLocked() const { return _count != 0; }
  // Completes in the first frame the count is zero; within the call when it is already.
  eng::Task<> WaitAsync();

 private:
  int _count = 0;
  eng::Scope _tracked;
};

class InterruptionLockBehaviour final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<InterruptionLockBehaviour>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override { _held.Release(); }

 private:
  std::shared_ptr<InterruptionLock> _interruptionLock;
  eng::Scope _held;
};

}  // namespace zintra
