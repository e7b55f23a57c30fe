#include "features/nonogram_game/flow/nonogram_play_button.h"

#include "engine/render/sprite_field.h"
#include "modules/game_models/user_data.h"
#include "modules/game_services/user_pref.h"

namespace zintra::nonogram {

namespace {
const eng::RegisterType<NonogramPlayButton> registered;
}

void NonogramPlayButton::Describe(eng::TypeBuilder<NonogramPlayButton>& t) {
  t.Base<eng::Component>()
      .Field<&NonogramPlayButton::_button>("button", eng::Required)
      .Field<&NonogramPlayButton::_buttonImage>("buttonImage", eng::Required)
      .Field<&NonogramPlayButton::_levelText>("levelText", eng::Required)
      .Field<&NonogramPlayButton::_normalDifficultyIcon>("normalDifficultyIcon", eng::Required)
      .Field<&NonogramPlayButton::_hardDifficultyIcon>("hardDifficultyIcon", eng::Required)
      .Field<&NonogramPlayButton::_messageBubble>("messageBubble")
      .Field<&NonogramPlayButton::_normalDifficultySprite>("normalDifficultySprite")
      .Field<&NonogramPlayButton::_hardDifficultySprite>("hardDifficultySprite")
      .Inject<&NonogramPlayButton::_flow>("flow")
      .Inject<&NonogramPlayButton::_userData>("userData")
      .Inject<&NonogramPlayButton::_userPref>("userPref");
}

void NonogramPlayButton::Awake() {
  if (_messageBubble) _messageBubble->SetActive(false);
}

NonogramDifficulty NonogramPlayButton::Selected() const {
  return _userPref->SelectedNonogramDifficulty.Get() == 1 ? NonogramDifficulty::Hard
                                                          : NonogramDifficulty::Normal;
}

void NonogramPlayButton::OnEnable() {
  Refresh(Selected());
  _click = _button->clicked.Connect([this] {
    if (_messageBubble) _messageBubble->SetActive(false);
    _flow->Run();
  });
}

void NonogramPlayButton::OnDisable() {
  _click.Release();
  if (_messageBubble) _messageBubble->SetActive(false);
}

void NonogramPlayButton::Update(const eng::FrameTime&) {
  // A level won over the tower moves the next level on while the button stays in place.
  if (_userData->NonogramProgress[Selected()] != _shownIndex) Refresh(Selected());
}

void NonogramPlayButton::Refresh(NonogramDifficulty difficulty) {
  const bool normal = NonogramDifficultyUtils::IsNormal(difficulty);
  const auto& sprite = normal ? _normalDifficultySprite : _hardDifficultySprite;
  if (sprite) _buttonImage->SetSprite(sprite);
  _normalDifficultyIcon->SetActive(normal);
  _hardDifficultyIcon->SetActive(!normal);
  _shownIndex = _userData->NonogramProgress[difficulty];
  _levelText->SetValue(std::to_string(_shownIndex + 1));
}

}  // namespace zintra::nonogram
