/*
 * Runs a polling loop that shows the target for a while whenever the world camera is high enough
 * above this object, then waits out a pause. OnEnable starts the loop, which first waits until an
 * object in the scene carries a TowerActor; Awake and OnDisable keep the target hidden outside it.
 */
#include "features/world_objects/winter_sled_controller.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tasks/scheduler.h"
#include "features/world_objects/tower_actor.h"

namespace zintra {

namespace {
const eng::RegisterType<WinterSledController> registered;

// Searches depth first, the object itself before its children; null when the branch holds no
// tower.
eng::Object* FindWithTower(eng::Object& object) {
  if (object.Get<TowerActor>()) return &object;
  for (const auto& child : object.Children())
    if (auto* found = FindWithTower(*child)) return found;
  return nullptr;
}
}  // namespace

void WinterSledController::Describe(eng::TypeBuilder<WinterSledController>& t) {
  t.Base<eng::Component>()
      .Field<&WinterSledController::_target>("target", eng::Required)
      .InjectOptional<&WinterSledController::_worldCamera>("worldCamera", "WorldCamera");
}

void WinterSledController::Awake() {
  if (_target) _target->SetActive(false);
}

void WinterSledController::OnEnable() {
  Run(Loop());
}

void WinterSledController::OnDisable() {
  if (_target) _target->SetActive(false);
}

eng::Object* WinterSledController::FindTower() const {
  eng::Scene* scene = GetObject().GetScene();
  if (!scene) return nullptr;
  for (const auto& root : scene->Roots())
    if (auto* found = FindWithTower(*root)) return found;
  return nullptr;
}

// The routine ends with the component, so a deactivation both hides the sled and stops its clock;
// the next activation starts over from the start delay.
eng::Routine WinterSledController::Loop() {
  while (!FindTower()) co_await eng::NextFrame();
  co_await eng::Delay(kStartDelay);
  for (;;) {
    co_await eng::Delay(kPoll);
    if (!_worldCamera || !_target) continue;
    // This object's own height stands for the roof: at 100, the camera has to be at 106.5 or
    // higher.
    const float roofY = GetObject().GetTransform().Position().y;
    if (!SeesSky(*_worldCamera, roofY)) continue;
    _target->SetActive(true);
    // The camera is not looked at again during these 12 seconds, so a sled once shown stays even
    // if the view moves down.
    co_await eng::Delay(kShown);
    _target->SetActive(false);
    co_await eng::Delay(kPause);
  }
}

}  // namespace zintra
