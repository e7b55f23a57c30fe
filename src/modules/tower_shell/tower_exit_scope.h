// The scene components of the tower's visibility: the exit scope a full-screen activity carries, the
// behaviour that hides the tower while its object is shown, and the tower scene's list of what it
// shows only with the tower and only without it.
#pragma once
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "modules/tower_shell/tower_gateway.h"

namespace zintra {

// While active, the tower is exited; the last activity to deactivate enters it again.
class TowerExitScope final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<TowerExitScope>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<TowerGateway> _gateway;
  std::shared_ptr<TowerExitGrip> _grip;
};

// Hides the tower while any object carrying it is active; nothing without a tower in the scene.
class TowerVisibilityDeactivateBehaviour final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<TowerVisibilityDeactivateBehaviour>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<TowerVisibilitySwitch> _switch;
  bool _held = false;
};

// Objects shown only while the tower is visible, and only while it is hidden. Once its scene is
// gone it changes nothing.
class TowerSceneVisibilityList final : public ITowerSceneVisibility {
 public:
  void AddVisible(eng::Object& object) { _visibles.emplace_back(object); }
  void AddInvisible(eng::Object& object) { _invisibles.emplace_back(object); }
  void Activate() override { Apply(true); }
  void Deactivate() override { Apply(false); }

 private:
  void Apply(bool visible);
  std::vector<eng::Ref<eng::Object>> _visibles, _invisibles;
};

}  // namespace zintra
