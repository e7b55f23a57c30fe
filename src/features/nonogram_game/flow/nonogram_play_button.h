// The tower HUD's way into the puzzles: the selected difficulty's mark and the number of the next
// level, and a tap that plays it through the staged level flow.
#pragma once
#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/text/text.h"
#include "engine/ui/sprite_image.h"
#include "features/nonogram_game/flow/level_start.h"
#include "lib/ui_canvas_kit/clickable.h"

namespace zintra {
class UserData;
class UserPref;
}  // namespace zintra

namespace zintra::nonogram {

class NonogramPlayButton final : public eng::Component, public eng::IUpdate {
 public:
  static void Describe(eng::TypeBuilder<NonogramPlayButton>& t);
  void Refresh(NonogramDifficulty difficulty);
  void Update(const eng::FrameTime& time) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  NonogramDifficulty Selected() const;
  eng::Ref<Clickable> _button;
  eng::Ref<eng::SpriteImage> _buttonImage;
  eng::Ref<eng::Text> _levelText;
  eng::Ref<eng::Object> _normalDifficultyIcon, _hardDifficultyIcon, _messageBubble;
  eng::SpritePtr _normalDifficultySprite, _hardDifficultySprite;
  std::shared_ptr<INonogramStagedLevelFlow> _flow;
  std::shared_ptr<UserData> _userData;
  std::shared_ptr<UserPref> _userPref;
  eng::Scope _click;
  int _shownIndex = -1;
};

}  // namespace zintra::nonogram
