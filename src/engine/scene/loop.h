// The frame loop. Each frame: input, update (start, update, resumed waits), animation, late update,
// layout and mesh rebuild, draw, deferred destruction. Engine systems hook into the phases; an
// exception in any callback is logged and the frame goes on.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scope.h"
#include "engine/core/time.h"
#include "engine/tasks/scheduler.h"

namespace eng {

class Component;
class Object;
class Scene;
class IUpdate;
class ILateUpdate;

enum class Phase { Input, Update, Animation, LateUpdate, Layout, Draw, Destroy, Count };

class Loop {
 public:
  using Hook = std::function<void(const FrameTime&)>;

  Loop();
  ~Loop();
  Loop(const Loop&) = delete;
  Loop& operator=(const Loop&) = delete;

  // The loop of this program; there is one at a time.
  static Loop& Current();
  static bool Exists();

  // Runs one frame that advanced the wall clock by realSeconds (fixed 1/60 in the driver).
  void Frame(double realSeconds);
  const FrameTime& Time() const { return _time; }
  void SetTimeScale(float scale) { _time.timeScale = scale; }
  Scheduler& GetScheduler() { return _scheduler; }
  // With drawing off, frames skip the draw phase: the driver's fast waits.
  void SetDrawing(bool on) { _drawing = on; }
  bool Drawing() const { return _drawing; }

  Scene& CreateScene(std::string name);
  void UnloadScene(Scene& scene);
  // Objects kept across scene loads live here.
  Scene& Persistent() { return *_persistent; }
  const std::vector<std::unique_ptr<Scene>>& Scenes() const { return _scenes; }

  // Engine systems: input, animation, layout, drawing, audio. Lower order runs first in a phase.
  [[nodiscard]] Scope AddHook(Phase phase, int order, Hook hook);

  std::size_t ObjectCount() const;

  // Called by the engine itself.
  void QueueDestroy(std::shared_ptr<Object> object);
  void QueueDestroy(std::shared_ptr<Component> component);
  void ComponentLive(Component& component, bool live);
  // Disables the tree, then destroys it: components' OnDestroy, Refs turn false, memory is dropped.
  void DestroyNow(Object& object);
  void DestroyNow(Component& component);
  static void Guard(const Component* component, const char* callback, const std::function<void()>& call);

 private:
  void RunHooks(Phase phase);
  void DestroyQueued();

  struct HookSlot {
    int id;
    int order;
    Hook hook;
  };
  FrameTime _time;
  Scheduler _scheduler;
  std::vector<std::unique_ptr<Scene>> _scenes;
  std::unique_ptr<Scene> _persistent;
  std::vector<HookSlot> _hooks[static_cast<int>(Phase::Count)];
  int _nextHook = 1;
  bool _drawing = true;
  std::vector<Component*> _toStart, _starting;
  std::vector<IUpdate*> _updates;
  std::vector<ILateUpdate*> _lateUpdates;
  std::vector<std::shared_ptr<Object>> _destroyObjects, _destroyingObjects;
  std::vector<std::shared_ptr<Component>> _destroyComponents, _destroyingComponents;
};

}  // namespace eng
