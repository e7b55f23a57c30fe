/*
 * Runs the frame and owns the scenes, the hooks and the lists of components that take part in it.
 * ComponentLive adds a component to those lists or removes it, and Frame walks them between hook
 * phases in a fixed order, with destruction near the end. Callbacks may disable components while a
 * list is being walked, so removal nulls the entry and compaction waits until the pass is over.
 * Exceptions from component callbacks and hooks are logged, and the frame goes on.
 */
#include "engine/scene/loop.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace eng {
namespace {
Loop* current = nullptr;

// Nulls a listener in place during a pass, so that removal never shifts what is being iterated.
template <typename T>
void RemoveFrom(std::vector<T*>& list, T* item) {
  for (auto& p : list)
    if (p == item) p = nullptr;
}
template <typename T>
void Compact(std::vector<T*>& list) {
  std::erase(list, nullptr);
}
}  // namespace

Loop::Loop() {
  if (current) throw std::logic_error("only one frame loop may exist at a time");
  // Set before the persistent scene is built, so Current() already works during its construction.
  current = this;
  _persistent = std::make_unique<Scene>(*this, "Persistent");
}

Loop::~Loop() {
  while (!_scenes.empty()) UnloadScene(*_scenes.back());
  _persistent->Unload();
  _persistent.reset();
  // Cleared last, so callbacks run by the unloading above can still reach Current().
  current = nullptr;
}

Loop& Loop::Current() {
  if (!current) throw std::logic_error("no frame loop is running");
  return *current;
}

bool Loop::Exists() {
  return current != nullptr;
}

void Loop::Guard(const Component* component, const char* callback, const std::function<void()>& call) {
  try {
    call();
  } catch (...) {
    std::string where =
        component ? std::string(component->Type().Name()) + " on " + component->GetObject().Path() : "";
    LogException(where + ": " + callback, std::current_exception());
  }
}

Scope Loop::AddHook(Phase phase, int order, Hook hook) {
  auto& hooks = _hooks[static_cast<int>(phase)];
  int id = _nextHook++;
  // Inserting before the first larger order keeps equal orders in the sequence they were added: a
  // new 5 among 0, 5, 10 lands between 5 and 10.
  auto at = std::find_if(hooks.begin(), hooks.end(), [order](auto& h) { return h.order > order; });
  hooks.insert(at, {id, order, std::move(hook)});
  // Removal just empties the hook, so indexes hold during RunHooks, which erases the entry after
  // its pass. The lambda captures this and must not run once the loop is gone.
  return Scope([this, phase, id] {
    for (auto& h : _hooks[static_cast<int>(phase)])
      if (h.id == id) h.hook = nullptr;
  });
}

void Loop::RunHooks(Phase phase) {
  auto& hooks = _hooks[static_cast<int>(phase)];
  for (std::size_t i = 0; i < hooks.size(); ++i) {
    if (!hooks[i].hook) continue;
    try {
      hooks[i].hook(_time);
    } catch (...) {
      LogException("frame hook", std::current_exception());
    }
  }
  std::erase_if(hooks, [](auto& h) { return !h.hook; });
}

Scene& Loop::CreateScene(std::string name) {
  _scenes.push_back(std::make_unique<Scene>(*this, std::move(name)));
  return *_scenes.back();
}

void Loop::UnloadScene(Scene& scene) {
  // The loop still owns the scene while it unloads. The erase then frees it, and the caller's
  // reference is invalid from there on.
  scene.Unload();
  std::erase_if(_scenes, [&](auto& s) { return s.get() == &scene; });
}

std::size_t Loop::ObjectCount() const {
  std::size_t n = _persistent->ObjectCount();
  for (auto& s : _scenes) n += s->ObjectCount();
  return n;
}

void Loop::ComponentLive(Component& c, bool live) {
  // Set before the callbacks: OnEnable can already run routines, while Run is refused inside
  // OnDisable.
  c._live = live;
  if (live) {
    if (auto* u = dynamic_cast<IUpdate*>(&c)) _updates.push_back(u);
    if (auto* u = dynamic_cast<ILateUpdate*>(&c)) _lateUpdates.push_back(u);
    if (!c._started) _toStart.push_back(&c);
    Guard(&c, "OnEnable", [&] { c.OnEnable(); });
  } else {
    if (auto* u = dynamic_cast<IUpdate*>(&c)) RemoveFrom(_updates, u);
    if (auto* u = dynamic_cast<ILateUpdate*>(&c)) RemoveFrom(_lateUpdates, u);
    RemoveFrom(_toStart, &c);
    // A component disabled by another one's Start may sit in the batch being started, so it is
    // nulled there too.
    RemoveFrom(_starting, &c);
    Guard(&c, "OnDisable", [&] { c.OnDisable(); });
    c._routines.StopAll();
  }
}

void Loop::Frame(double realSeconds) {
  current = this;
  float dt = static_cast<float>(realSeconds);
  _time.frame++;
  _time.realtime += realSeconds;
  _time.unscaledDeltaTime = dt;
  _time.unscaledTime += realSeconds;
  // At timeScale 0.5 a frame of 0.016 s advances deltaTime by 0.008, while the unscaled times get
  // the full 0.016.
  _time.deltaTime = dt * _time.timeScale;
  _time.time += _time.deltaTime;

  RunHooks(Phase::Input);

  // Start runs once, before a component's first update, also for components enabled by a Start.
  while (!_toStart.empty()) {
    // Components enabled by a Start gather in the emptied _toStart and are handled in the next
    // round, without growing the list being walked.
    std::swap(_starting, _toStart);
    for (std::size_t i = 0; i < _starting.size(); ++i) {
      Component* c = _starting[i];
      if (!c || c->_started) continue;
      // Marked before the call, so a component that disables and enables itself in Start is not
      // queued again.
      c->_started = true;
      Guard(c, "Start", [&] { c->Start(); });
    }
    _starting.clear();
    Compact(_toStart);
  }
  // The count is fixed up front: a component enabled during this pass is appended beyond n and
  // waits for the next frame, where its Start comes first.
  for (std::size_t i = 0, n = _updates.size(); i < n; ++i)
    if (auto* u = _updates[i]) {
      auto* c = dynamic_cast<Component*>(u);
      Guard(c, "Update", [&] { u->Update(_time); });
    }
  Compact(_updates);
  _scheduler.Tick(_time);
  RunHooks(Phase::Update);

  RunHooks(Phase::Animation);
  for (std::size_t i = 0, n = _lateUpdates.size(); i < n; ++i)
    if (auto* u = _lateUpdates[i]) {
      auto* c = dynamic_cast<Component*>(u);
      Guard(c, "LateUpdate", [&] { u->LateUpdate(_time); });
    }
  Compact(_lateUpdates);
  RunHooks(Phase::LateUpdate);
  RunHooks(Phase::Layout);
  if (_drawing) RunHooks(Phase::Draw);
  // Runs after drawing, so objects queued for destruction during the frame can still appear in it.
  DestroyQueued();
  RunHooks(Phase::Destroy);
}

void Loop::QueueDestroy(std::shared_ptr<Object> object) {
  _destroyObjects.push_back(std::move(object));
}
void Loop::QueueDestroy(std::shared_ptr<Component> component) {
  _destroyComponents.push_back(std::move(component));
}

void Loop::DestroyQueued() {
  // OnDestroy may queue more, so this repeats until both queues are empty. Swapping first lets
  // those additions go to a list that is not being walked.
  while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
    std::swap(_destroyingComponents, _destroyComponents);
    for (auto& c : _destroyingComponents) DestroyNow(*c);
    _destroyingComponents.clear();
    std::swap(_destroyingObjects, _destroyObjects);
    for (auto& o : _destroyingObjects) DestroyNow(*o);
    _destroyingObjects.clear();
  }
}

namespace {
void DisableTree(Object& o, Loop& loop) {
  for (auto& c : o.Components())
    if (c->IsActiveAndEnabled()) loop.ComponentLive(*c, false);
  for (auto& child : o.Children()) DisableTree(*child, loop);
}
}  // namespace

void Loop::DestroyNow(Component& c) {
  if (c.IsDestroyed()) return;
  if (dynamic_cast<Transform*>(&c)) throw std::logic_error("a transform is destroyed only with its object");
  // Holds the component through the erase below, which may drop its last other owner.
  auto keep = c.shared_from_this();
  if (c._live) ComponentLive(c, false);
  if (c._awake) Guard(&c, "OnDestroy", [&] { c.OnDestroy(); });
  c.MarkDestroyed();
  std::erase_if(c._object->_components, [&](auto& p) { return p.get() == &c; });
}

void Loop::DestroyNow(Object& o) {
  if (o.IsDestroyed()) return;
  auto keep = o.shared_from_this();
  // The whole tree is disabled before the first OnDestroy, so OnDisable callbacks still find all
  // its objects undestroyed.
  DisableTree(o, *this);
  o._activeInHierarchy = false;
  std::vector<Object*> order;  // children before parents
  std::function<void(Object&)> collect = [&](Object& x) {
    for (auto& child : x.Children()) collect(*child);
    order.push_back(&x);
  };
  collect(o);
  for (Object* x : order) {
    // The object already counts as destroyed while its components' OnDestroy run; a component is
    // marked after its own.
    x->MarkDestroyed();
    for (auto& c : x->Components()) {
      if (c->_awake) Guard(c.get(), "OnDestroy", [&] { c->OnDestroy(); });
      c->MarkDestroyed();
    }
  }
  // Detaching the root is enough, as its children stay attached to it.
  o.Detach();
}

}  // namespace eng
