// Stand-ins for what a level needs of the player's state until the save's transactions and the level
// flows exist: the puzzle options and the play time in the preferences, hint items kept for the run,
// a win that is only logged, and an exit that closes the level. Replace by binding the real services.
#include <algorithm>

#include "app/game_app.h"
#include "app/nonogram_level.h"
#include "engine/core/log.h"

namespace zintra {

namespace {

using namespace nonogram;

class PrefsNonogramOptions final : public INonogramPrefs {
 public:
  explicit PrefsNonogramOptions(eng::PrefStore& store) : _store(store) {}
  NonogramControlType ControlType() const override {
    return static_cast<NonogramControlType>(_store.GetInt("NonogramControlType").value_or(0) == 1);
  }
  void SetControlType(NonogramControlType type) override {
    _store.SetInt("NonogramControlType", static_cast<int>(type));
  }
  bool AutoLaneX() const override { return _store.GetInt("NonogramAutoLaneX").value_or(1) != 0; }
  bool SmartClueCompletion() const override {
    return _store.GetInt("NonogramSmartClueCompletion").value_or(0) != 0;
  }
  // One entry: the level's 16-bit flat key in the high half, its seconds in the low half.
  int Get(NonogramLevelKey key) const override {
    auto v = static_cast<std::uint32_t>(_store.GetInt(kPlayTime).value_or(0));
    return _store.HasKey(kPlayTime) && (v >> 16) == key.Flat() ? static_cast<int>(v & 0xFFFF) : 0;
  }
  void Set(NonogramLevelKey key, int seconds) override {
    auto v = (static_cast<std::uint32_t>(key.Flat()) << 16) |
             static_cast<std::uint32_t>(std::clamp(seconds, 0, 65535));
    _store.SetInt(kPlayTime, static_cast<std::int32_t>(v));
  }
  void Delete() override { _store.DeleteKey(kPlayTime); }

 private:
  static constexpr const char* kPlayTime = "UserPref_NonogramPlayTimeForLevel";
  eng::PrefStore& _store;
};

class RunHintWallet final : public INonogramHintWallet {
 public:
  int HintItems() const override { return _items; }
  bool UseHintItem() override {
    if (_items == 0) return false;
    --_items;
    return true;
  }
  eng::Task<bool> RefillAsync() override {
    _items += 10;
    co_return true;
  }

 private:
  int _items = 3;
};

class LoggedServant final : public INonogramGameServant {
 public:
  bool RecordWin(NonogramLevelKey key, int stars, double seconds, int& oldStars) override {
    eng::LogInfo("Nonogram level {} solved: {} stars in {:.0f} s", key.ToString(), stars, seconds);
    oldStars = 0;
    return true;
  }
};

class ClosingExit final : public INonogramGameExit {
 public:
  explicit ClosingExit(eng::Loop& loop) : _loop(loop) {}
  void Exit(NonogramLevelKey key, NonogramGameExitMode mode) override {
    eng::LogInfo("Nonogram level {} left ({})", key.ToString(), static_cast<int>(mode));
    NonogramLevelStarter::Close(_loop);
  }

 private:
  eng::Loop& _loop;
};

}  // namespace

LevelServices NonogramLevelServices(GameApp& app) {
  static std::shared_ptr<RunHintWallet> wallet = std::make_shared<RunHintWallet>();
  LevelServices s;
  s.prefs = std::make_shared<PrefsNonogramOptions>(*app.GetPlatform().preferences);
  s.wallet = wallet;
  s.servant = std::make_shared<LoggedServant>();
  s.exit = std::make_shared<ClosingExit>(app.GetLoop());
  s.snapshots = std::make_shared<GameSnapshotIO>(app.GetFolders().cache);
  return s;
}

}  // namespace zintra
