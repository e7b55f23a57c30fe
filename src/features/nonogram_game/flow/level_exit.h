// The nine ways out of a level: on to another level through the start flow, or back to the tower
// with the enter reserved for the occasion. Either way the old level closes under the veil; a start
// that fails before the veil leaves it (and its result) on screen.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "features/nonogram_game/flow/level_seams.h"
#include "features/nonogram_game/flow/level_start.h"
#include "features/nonogram_game/level/level_services.h"
#include "lib/container/service_builder.h"
#include "modules/game_base/cat_type.h"

namespace zintra {
class BgmPlayer;
class InputLock;
}  // namespace zintra

namespace zintra::nonogram {

// What the tower runs when it shows again after a level that ended this way.
struct NonogramExitPlan {
  bool toLevel = false;
  NonogramLevelKey level;  // the level to start
  NonogramStartOpts opts;
  NonogramTowerEnter enter = NonogramTowerEnter::Empty;
  std::int32_t argument = 0;
  bool transition = true;  // behind the veil
  // std::out_of_range ("exitMode") for a mode outside the nine.
  static NonogramExitPlan For(NonogramLevelKey played, NonogramGameExitMode mode,
                              std::optional<CatType> requester);
};

class NonogramGameExit final : public INonogramGameExit {
 public:
  NonogramGameExit(std::shared_ptr<INonogramGameStartFlow> start, std::shared_ptr<INonogramTowerSide> tower,
                   std::shared_ptr<INonogramLevelBuilder> builder, std::shared_ptr<InputLock> inputLock,
                   std::shared_ptr<ITowerProgressibleResolver> progress,
                   std::shared_ptr<BgmPlayer> music = nullptr)
      : _start(std::move(start)),
        _tower(std::move(tower)),
        _builder(std::move(builder)),
        _inputLock(std::move(inputLock)),
        _progress(std::move(progress)),
        _music(std::move(music)) {}
  static void DescribeService(wirra::ServiceBuilder<NonogramGameExit>& s);
  void Exit(NonogramLevelKey key, NonogramGameExitMode mode) override;
  eng::Task<> ExitAsync(NonogramLevelKey key, NonogramGameExitMode mode);

 private:
  eng::Task<> ExitToTowerAsync(NonogramExitPlan plan);
  std::shared_ptr<INonogramGameStartFlow> _start;
  std::shared_ptr<INonogramTowerSide> _tower;
  std::shared_ptr<INonogramLevelBuilder> _builder;
  std::shared_ptr<InputLock> _inputLock;
  std::shared_ptr<ITowerProgressibleResolver> _progress;
  std::shared_ptr<BgmPlayer> _music;
  bool _exiting = false;
};

}  // namespace zintra::nonogram
