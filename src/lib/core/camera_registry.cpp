#include "lib/core/camera_registry.h"

#include <utility>

namespace zintra {

eng::Camera* CameraRegistry::Get(CameraType type) {
  if (!Slot(type) && _search) _search(*this);
  return Slot(type);
}

bool CameraRegistry::CompareGet(CameraType type, eng::Camera*& target) {
  auto* current = Get(type);
  if (current == target) return false;
  target = current;
  return true;
}

glm::vec2 CameraRegistry::WorldToHUD(glm::vec2 world) {
  auto* from = World();
  auto* to = HUD();
  if (!from || !to) return world;
  return to->ViewToWorld(from->WorldToView(world));
}

WorldCameraDisableFlag::Token WorldCameraDisableFlag::Set() {
  if (_cameras.CompareGet(CameraType::World, _world)) _holders = ToggleCounter();
  _cameras.CompareGet(CameraType::HUD, _hud);
  if (_holders.Set() && _world) {
    _worldMask = std::exchange(_world->cullingMask, 0u);
    if (_hud) _hud->clear = _world->clear;
  }
  return {_world};
}

void WorldCameraDisableFlag::Unset(Token token) {
  if (token.worldCamera != _world) return;
  if (_holders.Unset() && _world) {
    _world->cullingMask = _worldMask;
    if (_hud) _hud->clear.reset();
  }
}

}  // namespace zintra
