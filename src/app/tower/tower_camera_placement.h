// Where the tower camera looks when the tower is shown: the floor of a cat, the lobby, the top box
// or the move-in box above it, as heights in the world.
#pragma once
#include <functional>
#include <memory>

#include "engine/render/camera.h"
#include "modules/tower_shell/tower_camera_target.h"
#include "modules/tower_shell/tower_gateway.h"

namespace zintra {

class TowerCameraPlacement final : public ITowerCameraPlacement {
 public:
  static constexpr float kLobbyY = 4.7f;
  // floorOf: the floor a cat's box stands on, -1 when it has none; floors: how many boxes stand.
  TowerCameraPlacement(std::shared_ptr<eng::Camera> camera, std::function<int(CatType)> floorOf,
                       std::function<int()> floors,
                       std::function<std::shared_ptr<ITowerCameraQuests>()> quests = {})
      : _camera(std::move(camera)),
        _floorOf(std::move(floorOf)),
        _floors(std::move(floors)),
        _quests(std::move(quests)) {}
  // By the quests when they are there; else the top floor.
  TowerCameraTarget ResolveTarget() override {
    return TowerCameraTargetResolver(_quests ? _quests() : nullptr).Resolve();
  }
  float ResolveY(TowerCameraTarget target) override;
  void PlaceCamera(float y) override {
    if (_camera) _camera->position.y = y;
  }

 private:
  std::shared_ptr<eng::Camera> _camera;
  std::function<int(CatType)> _floorOf;
  std::function<int()> _floors;
  std::function<std::shared_ptr<ITowerCameraQuests>()> _quests;
};

}  // namespace zintra
