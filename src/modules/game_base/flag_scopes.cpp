/*
 * Passes a flag's state on to weakly held callbacks, and ends a pencil pause once.
 */
#include "modules/game_base/flag_scopes.h"

#include <algorithm>

namespace zintra {

void DeactivateFlag::ConnectSceneObject(ActiveTarget target) {
  // Calling the target at once brings it in line with the current state; otherwise it would wait
  // for the next change.
  if (auto live = target.lock()) (*live)(!IsOn());
  _targets.push_back(std::move(target));
}

void DeactivateFlag::DisconnectSceneObject(const ActiveTarget& target) {
  // Two weak pointers match when neither orders before the other, which also holds for expired
  // ones.
  auto same = [&](const ActiveTarget& t) { return !t.owner_before(target) && !target.owner_before(t); };
  if (auto it = std::find_if(_targets.begin(), _targets.end(), same); it != _targets.end())
    _targets.erase(it);
}

void DeactivateFlag::Apply(bool active) {
  for (auto& t : _targets)
    if (auto live = t.lock()) (*live)(active);
}

void PencilUpdatePauseScope::Dispose() {
  // The pointer is cleared first, so disposing again, or destruction afterwards, cannot lower the
  // pause count twice.
  if (_flag) std::exchange(_flag, nullptr)->Resume();
}

}  // namespace zintra
