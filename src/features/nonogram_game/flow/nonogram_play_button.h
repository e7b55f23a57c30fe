// The tower HUD's way into the puzzles: the selected difficulty's mark and the number of the next
// level, and a tap that plays it through the staged level flow. Beside it, once the player has come
// some way, the difficulty button opens the choice of Normal or Hard; it pulses while Hard can be
// opened and has not been, and a bubble confirms a change of difficulty.
#pragma once
#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/sprite_image.h"
#include "features/nonogram_game/flow/level_start.h"
#include "lib/ui_canvas_kit/clickable.h"
#include "modules/localization/text_form.h"

namespace zintra {
class PopupOpener;
class UserData;
class UserPref;
struct GameEventBus;
}  // namespace zintra

namespace zintra::nonogram {

class NonogramPlayButton final : public eng::Component, public eng::IUpdate {
 public:
  static void Describe(eng::TypeBuilder<NonogramPlayButton>& t);
  void Refresh(NonogramDifficulty difficulty);
  void Update(const eng::FrameTime& time) override;
  void HandleOnDifficultyChanged(NonogramDifficulty difficulty);
  void PopMessage(loc::TextKey key);
  bool IsAttentionPlaying() const { return _attention.IsActive(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  NonogramDifficulty Selected() const;
  void OpenDifficultySelector();
  eng::Task<> WaitAndStopAttentionAsync(eng::Task<eng::Ref<eng::Object>> opening);
  void StartAttention();
  void StopAttention();
  eng::Ref<Clickable> _button;
  eng::Ref<eng::SpriteImage> _buttonImage;
  eng::Ref<eng::Text> _levelText;
  eng::Ref<eng::Object> _normalDifficultyIcon, _hardDifficultyIcon, _messageBubble;
  eng::Ref<Clickable> _difficultyButton;
  eng::SpritePtr _normalDifficultySprite, _hardDifficultySprite;
  std::shared_ptr<INonogramStagedLevelFlow> _flow;
  std::shared_ptr<UserData> _userData;
  std::shared_ptr<UserPref> _userPref;
  std::shared_ptr<GameEventBus> _eventBus;
  std::shared_ptr<PopupOpener> _popupOpener;
  eng::Scope _click, _difficultyClick, _difficultyChanged;
  eng::Tween _attention;
  bool _awoken = false;
  int _shownIndex = -1;
};

}  // namespace zintra::nonogram
