// A component: behaviour and data attached to an object. Lifecycle (called by the engine, exceptions
// logged): Awake once on first activation, OnEnable/OnDisable on every edge of "enabled and active",
// Start once before the first update, OnDestroy when destroyed. Per-frame work is opted into by also
// deriving IUpdate or ILateUpdate. Routines started with Run() end when the component is disabled.
#pragma once
#include <string>

#include "engine/core/entity.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/reflect/type.h"
#include "engine/tasks/routine.h"

namespace eng {

class Object;
class Transform;
class Scene;

class IUpdate {
 public:
  virtual ~IUpdate() = default;
  virtual void Update(const FrameTime& time) = 0;
};

class ILateUpdate {
 public:
  virtual ~ILateUpdate() = default;
  virtual void LateUpdate(const FrameTime& time) = 0;
};

class Component : public Entity {
 public:
  static void Describe(TypeBuilder<Component>& t);

  Object& GetObject() const { return *_object; }
  Transform& GetTransform() const;
  const TypeDesc& Type() const { return *_type; }

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return _live; }

  // Starts a routine owned by this component; it must be enabled and active.
  void Run(Routine routine);
  void StopRoutines() { _routines.StopAll(); }

  // Destroys this component at the end of the frame.
  void Destroy();

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Object;
  friend class Scene;
  friend class Loop;
  Object* _object = nullptr;
  const TypeDesc* _type = nullptr;
  bool _enabled = true;
  bool _awake = false;
  bool _started = false;
  bool _live = false;  // enabled and in an active object of a loaded scene
  RoutineSet _routines;
};

}  // namespace eng
