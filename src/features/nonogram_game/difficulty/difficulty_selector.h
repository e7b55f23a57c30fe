// The choice between Normal and Hard puzzles: a cell a difficulty with the player's progress, the
// selected one marked. Hard starts locked; once the twelfth Normal puzzle is solved the lock can be
// tapped open, and from then on Hard is a difficulty like the other.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/sprite_image.h"
#include "lib/ui_canvas_kit/clickable.h"
#include "modules/game_base/nonogram_keys.h"
#include "modules/localization/localized_text.h"

namespace zintra {
class GlobalPopupOpener;
class UserData;
class UserPref;
struct GameEventBus;
}  // namespace zintra

namespace zintra::nonogram {

class INonogramLevelBuilder;

enum class HardModeUnlockState : std::uint8_t { Locked = 0, Unlockable = 1, Unlocked = 2 };

// What decides the lock, read from the player's state.
struct HardModeFacts {
  int hardLevel = 0;  // the next Hard level to play
  bool hardFirstCompleted = false;
  bool hardFirstSnapshot = false;  // a board of the first Hard level kept unfinished
  bool unlockedPref = false;
  int normalLevel = 0;
  bool normalTwelfthCompleted = false;
};

struct NonogramDifficultyRules {
  static constexpr int kUnlockNormalIndex = 11;  // the twelfth Normal level
  static constexpr int kUnlockDisplayNumber = kUnlockNormalIndex + 1;
  static HardModeUnlockState Compute(const HardModeFacts& facts);
  static HardModeFacts Read(UserData& data, const UserPref& pref, const INonogramLevelBuilder* levels);
  static NonogramDifficulty Selected(const UserPref& pref);
};

class INonogramDifficultyCellDelegate {
 public:
  virtual ~INonogramDifficultyCellDelegate() = default;
  virtual void HandleClick(NonogramDifficulty difficulty, bool completed) = 0;
};

class NonogramDifficultyCell final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<NonogramDifficultyCell>& t);
  void FillContent(NonogramDifficulty difficulty, int completed, bool selected);
  INonogramDifficultyCellDelegate* delegate = nullptr;
  NonogramDifficulty Difficulty() const { return _difficulty; }
  bool IsCompleted() const { return _isCompleted; }

 protected:
  void Awake() override;

 private:
  eng::Ref<eng::Object> _iconContainer, _progressBar, _completedText, _selectedGroup;
  eng::Ref<loc::LocalizedText> _difficultyText;
  eng::Ref<eng::SpriteImage> _progressFill;
  eng::Ref<eng::Object> _progressShine;
  eng::Ref<eng::Text> _progressText;
  eng::Ref<Clickable> _button;
  NonogramDifficulty _difficulty = NonogramDifficulty::Normal;
  bool _isCompleted = false;
  eng::Scope _click;
};

class NonogramDifficultyLockedCell final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<NonogramDifficultyLockedCell>& t);
  void FillContent(bool unlockable);
  // True when the tap opens the lock.
  eng::Signal<bool> onClick;
  bool CanPlayUnlock() const { return _canPlayUnlock; }

 protected:
  void Awake() override;

 private:
  void Click();
  void PlayUnlock();
  eng::Ref<eng::Object> _lockedGroup, _unlockableGroup, _lockIcon;
  eng::Ref<loc::LocalizedText> _lockDescText;
  eng::Ref<eng::CanvasGroup> _fade;
  eng::Ref<Clickable> _button;
  bool _canPlayUnlock = false;
  eng::Scope _click;
};

class NonogramDifficultySelector final : public eng::Component, public INonogramDifficultyCellDelegate {
 public:
  static constexpr const char* kAddress = "NonogramDifficultySelector";
  static void Describe(eng::TypeBuilder<NonogramDifficultySelector>& t);
  void HandleClick(NonogramDifficulty difficulty, bool completed) override;
  HardModeUnlockState UnlockState() const { return _unlockState; }

 protected:
  void Awake() override;

 private:
  void HandleOnClickLockedCell(bool willUnlock);
  void Close();
  eng::Ref<NonogramDifficultyCell> _normalDifficultyCell, _hardDifficultyCell;
  eng::Ref<NonogramDifficultyLockedCell> _lockedCell;
  eng::Ref<Clickable> _closeButton;
  std::shared_ptr<GlobalPopupOpener> _globalPopupOpener;
  std::shared_ptr<UserData> _userData;
  std::shared_ptr<UserPref> _userPref;
  std::shared_ptr<GameEventBus> _gameEventBus;
  std::shared_ptr<INonogramLevelBuilder> _levels;
  NonogramDifficulty _originalDifficulty = NonogramDifficulty::Normal;
  HardModeUnlockState _unlockState = HardModeUnlockState::Locked;
  std::vector<eng::Scope> _subscriptions;
  bool _closing = false;
};

}  // namespace zintra::nonogram
