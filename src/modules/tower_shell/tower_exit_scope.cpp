/*
 * Turns the enabling and disabling of scene objects into hiding and showing the tower. The exit
 * scope goes through the gateway and the shared grip, the deactivate behaviour calls the
 * visibility switch directly, and the list flips its two sets of objects in opposite ways. A
 * component whose services were not injected does nothing.
 */
#include "modules/tower_shell/tower_exit_scope.h"

#include "engine/scene/object.h"

namespace zintra {

void TowerExitScope::Describe(eng::TypeBuilder<TowerExitScope>& t) {
  t.Base<eng::Component>()
      .InjectOptional<&TowerExitScope::_gateway>("gateway")
      .InjectOptional<&TowerExitScope::_grip>("grip");
}

void TowerVisibilityDeactivateBehaviour::Describe(eng::TypeBuilder<TowerVisibilityDeactivateBehaviour>& t) {
  t.Base<eng::Component>().InjectOptional<&TowerVisibilityDeactivateBehaviour::_switch>("visibilitySwitch");
}

namespace {
const eng::RegisterType<TowerExitScope> exitScope;
const eng::RegisterType<TowerVisibilityDeactivateBehaviour> deactivate;
}  // namespace

void TowerExitScope::OnEnable() {
  if (!_gateway || !_grip) return;
  // Read before Claim, which fills the grip and would make this false for the first activity too.
  const bool first = _grip->None();
  _grip->Claim(this);  // a later activity takes the grip without exiting twice
  if (first) _gateway->Exit();
}

void TowerExitScope::OnDisable() {
  if (!_gateway || !_grip) return;
  // If A is enabled and then B, disabling A releases nothing because B holds the grip; disabling B
  // enters the tower.
  if (_grip->Release(this)) _gateway->Enter();
}

void TowerVisibilityDeactivateBehaviour::OnEnable() {
  if (!_switch || _held) return;
  _held = true;
  _switch->SetInvisible();
}

void TowerVisibilityDeactivateBehaviour::OnDisable() {
  if (!_held) return;
  _held = false;
  _switch->SetVisible();
}

void TowerSceneVisibilityList::Apply(bool visible) {
  for (auto& o : _visibles)
    if (o) o->SetActive(visible);
  for (auto& o : _invisibles)
    if (o) o->SetActive(!visible);
}

}  // namespace zintra
