#include "app/nonogram_level.h"

#include <algorithm>

#include "app/game_app.h"
#include "app/nonogram_tower_side.h"
#include "app/platform.h"
#include "app/player_save.h"
#include "engine/core/log.h"
#include "features/nonogram_game/flow/level_seams.h"
#include "lib/container/container.h"
#include "lib/container/installers.h"
#include "modules/framework/back_key_dispatcher.h"
#include "modules/framework/global_popup_opener.h"
#include "modules/game_services/display_values.h"
#include "modules/game_services/save_flag.h"
#include "modules/game_services/user_pref.h"
#include "modules/localization/text_form.h"

namespace zintra {

namespace {

using namespace nonogram;

// The puzzle options and the one unfinished play time, in the player's per-save preferences.
class SavedNonogramPrefs final : public INonogramPrefs {
 public:
  // The store outlives every level: the app's platform owns it.
  SavedNonogramPrefs(PlayerSave& player, Platform& platform)
      : _pref(std::make_shared<UserPref>(
            std::shared_ptr<eng::PrefStore>(std::shared_ptr<void>(), platform.preferences.get()),
            player.Data().SaveId)) {}
  static void DescribeService(wirra::ServiceBuilder<SavedNonogramPrefs>& s) {
    s.Implements<INonogramPrefs>().Constructor<PlayerSave&, Platform&>();
  }
  NonogramControlType ControlType() const override {
    return _pref->NonogramControlType.Get() == 1 ? NonogramControlType::Cross : NonogramControlType::Touch;
  }
  void SetControlType(NonogramControlType type) override {
    _pref->NonogramControlType.Set(static_cast<int>(type));
  }
  bool AutoLaneX() const override { return _pref->NonogramAutoLaneX.Get() != 0; }
  bool SmartClueCompletion() const override { return _pref->NonogramSmartClueCompletion.Get() != 0; }
  void SetAutoLaneX(bool on) override { _pref->NonogramAutoLaneX.Set(on ? 1 : 0); }
  void SetSmartClueCompletion(bool on) override { _pref->NonogramSmartClueCompletion.Set(on ? 1 : 0); }
  int Get(NonogramLevelKey key) const override { return _pref->GetLevelPlayTime(key); }
  void Set(NonogramLevelKey key, int seconds) override { _pref->SetLevelPlayTime(key, seconds); }
  void Delete() override { _pref->LastPlayTimeForNonogramLevel.Delete(); }

 private:
  std::shared_ptr<UserPref> _pref;
};

// Hint items in the wallet, changed only through the save's transactions.
class SavedHintWallet final : public INonogramHintWallet {
 public:
  SavedHintWallet(PlayerSave& player, std::shared_ptr<TowerPrompts> prompts)
      : _player(player), _prompts(std::move(prompts)) {}
  static void DescribeService(wirra::ServiceBuilder<SavedHintWallet>& s) {
    s.Implements<INonogramHintWallet>().Constructor<PlayerSave&, std::shared_ptr<TowerPrompts>>();
  }
  int HintItems() const override { return _player.Data().Wallet.HintItem(); }
  bool UseHintItem() override { return _player.GetTransactor().ExecuteNonogramUseHintItem(); }
  // The offer first: ten hint items for a video. No rewarded-ad flow exists yet, so a yes brings the
  // items at once.
  eng::Task<bool> RefillAsync() override {
    auto opener = _prompts->opener.lock();
    if (!opener) co_return false;
    auto form =
        YesNoForm::Content(
            loc::TextFormBuilder(loc::TK(loc::NonogramGame::HintRefill_Description)).Var(std::string("10")))
            .Title(loc::TextForm(loc::TK(loc::NonogramGame::HintRefill_Title)));
    form.yesIcon = GlobalPopupIconType::Ad;
    if (!co_await opener->PromptAsync(std::move(form))) co_return false;
    co_return _player.GetTransactor().ExecuteNonogramRefillHintItem();
  }

 private:
  PlayerSave& _player;
  std::shared_ptr<TowerPrompts> _prompts;
};

// The win transaction: the level's stars and play time recorded, the save marked to be written.
class SavedWin final : public INonogramGameServant {
 public:
  explicit SavedWin(PlayerSave& player) : _player(player) {}
  static void DescribeService(wirra::ServiceBuilder<SavedWin>& s) {
    s.Implements<INonogramGameServant>().Constructor<PlayerSave&>();
  }
  bool RecordWin(NonogramLevelKey key, int stars, double seconds, int& oldStars) override {
    auto& transactor = _player.GetTransactor();
    const auto playTime = static_cast<std::int32_t>(std::clamp(seconds, 0.0, 2147483647.0));
    if (!transactor.BeginNonogramWin(key, stars, playTime, oldStars)) return false;
    transactor.End();
    // The win is on disk before the board it was won on is deleted: a kill in between would lose
    // both, and with them the pencils paid to unlock the level.
    _player.Saves().SaveImmediateIfPossible(false);
    return true;
  }

 private:
  PlayerSave& _player;
};

const wirra::RegisterInstaller services{"project", "nonogram level services", [](wirra::Container& c) {
                                          c.BindInterfacesTo<SavedNonogramPrefs>();
                                          c.BindInterfacesTo<SavedHintWallet>();
                                          c.BindInterfacesTo<SavedWin>();
                                        }};

}  // namespace

LevelServices LevelServicesFrom(wirra::Container& c, const eng::Folders& folders) {
  LevelServices s;
  s.prefs = c.Resolve<INonogramPrefs>();
  s.wallet = c.Resolve<INonogramHintWallet>();
  s.servant = c.Resolve<INonogramGameServant>();
  s.exit = c.Resolve<INonogramGameExit>();
  s.snapshots = std::make_shared<GameSnapshotIO>(folders.cache);
  s.data = c.Resolve<UserData>();
  s.saveFlag = c.Resolve<SaveFlag>();
  s.shown = c.Resolve<DisplayValues>();
  c.TryResolve(s.progress);
  s.backKeys = c.Resolve<BackKeyDispatcher>();
  c.TryResolve(s.share);
  return s;
}

LevelServices NonogramLevelServices(GameApp& app) {
  return LevelServicesFrom(app.Project(), app.GetFolders());
}

nonogram::NonogramGameContext& OpenNonogramLevel(GameApp& app, NonogramLevelKey key, NonogramSkinKey skin) {
  // The level as the flows build it, with its result, in the skin asked for.
  auto pref = app.Project().Resolve<UserPref>();
  const int selected = pref->SelectedNonogramSkin.Get();
  pref->SelectedNonogramSkin.Set(static_cast<int>(skin));
  eng::Scope restore([&] { pref->SelectedNonogramSkin.Set(selected); });
  auto builder = app.Project().Resolve<nonogram::INonogramLevelBuilder>();
  auto prepared = builder->Prepare(key);
  if (prepared.fresh) builder->SaveSnapshot(prepared);
  const bool replay =
      app.GetPlayer().Data().GetNonogramResultRepo(key.difficulty).IsCompleted(key.levelIndex);
  auto& context = builder->Build(prepared, replay);
  builder->Show(context);
  return context;
}

}  // namespace zintra
