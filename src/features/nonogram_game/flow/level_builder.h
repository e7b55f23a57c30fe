// The level activity as the flows build it: prepared from the level's data and the player's board,
// built invisible behind the veil, faded in once it is, and its result shown when it is won.
#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/scope.h"
#include "engine/render/camera.h"
#include "engine/scene/loop.h"
#include "engine/templates/templates.h"
#include "features/nonogram_game/flow/level_seams.h"

namespace zintra::nonogram {

class NonogramLevelBuilder final : public INonogramLevelBuilder {
 public:
  struct Player {
    std::function<LevelServices()> services;
    std::function<NonogramSkinKey()> skin;
    std::function<std::optional<int>()> easySwitchOffLevel;
  };
  NonogramLevelBuilder(eng::Loop& loop, eng::Templates& templates, eng::Camera& hud,
                       NonogramLevelLoader loader, Player player)
      : _loop(loop),
        _templates(templates),
        _hud(hud),
        _loader(std::move(loader)),
        _player(std::move(player)) {}

  bool SnapshotExists(NonogramLevelKey key) const override;
  PreparedLevel Prepare(NonogramLevelKey key) override;
  void SaveSnapshot(const PreparedLevel& level) override;
  NonogramGameContext& Build(const PreparedLevel& level, bool isReplay) override;
  void Show(NonogramGameContext& context) override;
  NonogramGameContext* Current() override;
  void Close() override;

 private:
  eng::Loop& _loop;
  eng::Templates& _templates;
  eng::Camera& _hud;
  NonogramLevelLoader _loader;
  Player _player;
  std::shared_ptr<GameSnapshotIO> _snapshots;
  eng::Scope _resultHook;
};

}  // namespace zintra::nonogram
