#include "lib/core/camera_registry.h"

#include "engine/scene/object.h"

namespace zintra {

eng::CameraComponent* CameraRegistry::Get(CameraType type) {
  if (!Slot(type) && _search) _search(*this);
  return Slot(type);
}

bool CameraRegistry::CompareGet(CameraType type, eng::CameraComponent*& target) {
  auto* current = Get(type);
  if (current == target) return false;
  target = current;
  return true;
}

glm::vec2 CameraRegistry::WorldToHUD(glm::vec2 world) {
  auto* from = World();
  auto* to = HUD();
  if (!from || !to) return world;
  return to->View().ViewToWorld(from->View().WorldToView(world));
}

WorldCameraDisableFlag::Token WorldCameraDisableFlag::Set() {
  if (_cameras.CompareGet(CameraType::World, _world)) _holders = ToggleCounter();
  _cameras.CompareGet(CameraType::HUD, _hud);
  if (_holders.Set() && _world) {
    _world->GetObject().SetActive(false);
    if (_hud) _hud->SetClear(eng::Color{0, 0, 0, 1});
  }
  return {_world};
}

void WorldCameraDisableFlag::Unset(Token token) {
  if (token.worldCamera != _world) return;
  if (_holders.Unset() && _world) {
    _world->GetObject().SetActive(true);
    if (_hud) _hud->SetClear(std::nullopt);
  }
}

}  // namespace zintra
