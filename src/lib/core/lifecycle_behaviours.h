// Small components that tie an action to an object's life, for templates and code alike: deactivate
// it a while after each enable, deactivate it whenever it is disabled, destroy it a while after it
// wakes, call back on every disable, and follow another object's position.
//   components:
//     - {type: DeactivateSceneObjectAfterOnEnable, delay: 2}
#pragma once
#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/tasks/routine.h"

namespace zintra {

// Each enable starts a wait of `delay` seconds of game time, then deactivates the object; a disable
// before then ends the wait.
class DeactivateSceneObjectAfterOnEnable final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<DeactivateSceneObjectAfterOnEnable>& t);
  float delay = 0;

 protected:
  void OnEnable() override;

 private:
  eng::Routine DeactivateLater();
};

class DeactivateSceneObjectOnDisable final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<DeactivateSceneObjectOnDisable>& t);

 protected:
  void OnDisable() override;
};

// When it wakes, the object's destruction `delay` seconds of game time later.
class DestroySceneObjectAfterAwake final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<DestroySceneObjectAfterAwake>& t);
  float delay = 0;

 protected:
  void Awake() override;
};

// Calls back at every disable, for as long as the object lives; each Add is one more.
class OnDisableOneshot final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<OnDisableOneshot>& t);
  static OnDisableOneshot& Add(eng::Object& target, std::function<void()> callback);

 protected:
  void OnDisable() override;

 private:
  std::function<void()> _callback;
};

// After every frame's updates, the object stands where the tracked one does (its rotation and scale
// are its own); once the tracked object has gone it stays where it is.
class UpdatePositionOnLateUpdate final : public eng::Component, public eng::ILateUpdate {
 public:
  static void Describe(eng::TypeBuilder<UpdatePositionOnLateUpdate>& t);
  static UpdatePositionOnLateUpdate& Track(eng::Object& object, eng::Object& tracked);
  void LateUpdate(const eng::FrameTime& time) override;

  eng::Ref<eng::Object> trackedTransform;
};

}  // namespace zintra
