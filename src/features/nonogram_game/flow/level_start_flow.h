// Every way into a level: the cost settled (pencils for a level not yet unlocked, an ad for a
// replay, nothing for a restart), the level built behind the veil, and only then paid for, so that a
// start that fails or is cut short costs nothing. Whatever it holds (input, the HUD's widgets, the
// tower's enter) is held by scopes and let go on every path.
#pragma once
#include <memory>

#include "features/nonogram_game/flow/level_seams.h"
#include "features/nonogram_game/flow/level_start.h"
#include "lib/container/service_builder.h"

namespace zintra {
class BgmPlayer;
class DisplayValues;
class InputLock;
class Transactor;
class UserData;
class UserPref;
}  // namespace zintra

namespace zintra::nonogram {

struct NonogramStartServices {
  std::shared_ptr<UserData> data;
  std::shared_ptr<Transactor> transactor;
  std::shared_ptr<DisplayValues> shown;
  std::shared_ptr<UserPref> pref;
  std::shared_ptr<InputLock> inputLock;
  std::shared_ptr<INonogramTowerSide> tower;
  std::shared_ptr<INonogramStartPopups> popups;
  std::shared_ptr<INonogramReplayAd> replayAd;
  std::shared_ptr<INonogramLevelBuilder> builder;
  std::shared_ptr<BgmPlayer> music;  // none: the music is left alone
};

class NonogramGameStartFlow final : public INonogramGameStartFlow {
 public:
  explicit NonogramGameStartFlow(NonogramStartServices services) : _s(std::move(services)) {}
  static void DescribeService(wirra::ServiceBuilder<NonogramGameStartFlow>& s);
  NonogramGameStartFlow(std::shared_ptr<UserData> data, std::shared_ptr<Transactor> transactor,
                        std::shared_ptr<DisplayValues> shown, std::shared_ptr<UserPref> pref,
                        std::shared_ptr<InputLock> inputLock, std::shared_ptr<INonogramTowerSide> tower,
                        std::shared_ptr<INonogramStartPopups> popups,
                        std::shared_ptr<INonogramReplayAd> replayAd,
                        std::shared_ptr<INonogramLevelBuilder> builder,
                        std::shared_ptr<BgmPlayer> music = nullptr)
      : _s{std::move(data),      std::move(transactor), std::move(shown),  std::move(pref),
           std::move(inputLock), std::move(tower),      std::move(popups), std::move(replayAd),
           std::move(builder),   std::move(music)} {}

  eng::Task<NonogramGameStartResult> StartAsync(NonogramLevelKey key, NonogramStartOpts opts,
                                                std::function<void()> onVeiled) override;
  bool IsStarting() const override { return _isStarting; }

  // A replay counts as one from the gallery unless it is the level just solved in staged order and
  // the level after it has not been begun.
  static bool IsReplayedFromGallery(bool isReplay, NonogramLevelKey key, NonogramLevelIndex nextIndex,
                                    bool nextLevelHasSnapshot);

 private:
  eng::Task<NonogramGameStartResult> StartInnerAsync(NonogramLevelKey key, NonogramStartOpts opts,
                                                     std::function<void()> onVeiled);
  NonogramStartServices _s;
  bool _isStarting = false;
};

class NonogramStagedLevelFlow final : public INonogramStagedLevelFlow {
 public:
  NonogramStagedLevelFlow(std::shared_ptr<UserData> data, std::shared_ptr<UserPref> pref,
                          std::shared_ptr<INonogramGameStartFlow> start,
                          std::shared_ptr<INonogramDifficultySelectorOpener> selector)
      : _data(std::move(data)),
        _pref(std::move(pref)),
        _start(std::move(start)),
        _selector(std::move(selector)) {}
  static void DescribeService(wirra::ServiceBuilder<NonogramStagedLevelFlow>& s);
  void Run() override;
  // The level the play button names: the selected difficulty's next level.
  NonogramLevelKey NextLevel() const;

 private:
  std::shared_ptr<UserData> _data;
  std::shared_ptr<UserPref> _pref;
  std::shared_ptr<INonogramGameStartFlow> _start;
  std::shared_ptr<INonogramDifficultySelectorOpener> _selector;
};

}  // namespace zintra::nonogram
