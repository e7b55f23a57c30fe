/*
 * Shows the player's mistakes on the board and in the counter. Pop places a bubble from a template
 * over the refused cell, and the PopAndFade component runs a bubble's animation and destroys it at
 * the end, so the popper keeps no list of them. The counter works apart from this, driven by the
 * model's wrong guess count once Bind has been called.
 */
#include "features/nonogram_game/level/wrong_guess.h"

#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/sprite_image.h"
#include "features/nonogram_game/level/nonogram_game_context.h"
#include "features/nonogram_game/model/stars_and_time.h"

namespace zintra::nonogram {

namespace {
const eng::RegisterType<WrongGuessBubblePopper> popperType;
const eng::RegisterType<WrongGuessCounter> counterType;
const eng::RegisterType<PopAndFade> popType;
}  // namespace

void WrongGuessBubblePopper::Describe(eng::TypeBuilder<WrongGuessBubblePopper>& t) {
  t.Base<eng::Component>()
      .Field<&WrongGuessBubblePopper::_prefab>("prefab", eng::AssetAddress)
      .Field<&WrongGuessBubblePopper::_positiveSprite>("positiveSprite")
      .Field<&WrongGuessBubblePopper::_negativeSprite>("negativeSprite");
}

void WrongGuessBubblePopper::Pop(NonogramGameContext& context, Coord at, FillState mode) {
  if (!context.services.templates || _prefab.empty()) return;
  auto& bubble = context.services.templates->Instantiate(_prefab, GetObject());
  auto& rect = static_cast<eng::RectTransform&>(bubble.GetTransform());
  const float cell = context.boardLayout.GetCellSize();
  rect.anchorMin = rect.anchorMax = {0, 0};
  rect.anchoredPosition = context.boardLayout.GetCoordCenterPosition(at.x, at.y);
  rect.sizeDelta = {cell, cell};
  rect.SetDirty();
  // The child is optional, and a bubble without it still shows. Every mode other than Positive
  // gets the negative sprite.
  if (auto* red = bubble.Find("@Red"))
    if (auto* image = red->Get<eng::SpriteImage>())
      image->SetSprite(mode == FillState::Positive ? _positiveSprite : _negativeSprite);
  // The bubble is created after the starter has coloured the activity's binders, so it needs the
  // level's chipset applied here.
  if (auto* binder = bubble.Get<ColorChipBinder>()) binder->Apply(context.Chipset());
}

void PopAndFade::Describe(eng::TypeBuilder<PopAndFade>& t) {
  t.Base<eng::Component>()
      .Field<&PopAndFade::_hold>("hold")
      .Field<&PopAndFade::_fade>("fade")
      .Field<&PopAndFade::_rise>("rise");
}

void PopAndFade::Start() {
  auto& t = GetTransform();
  eng::Tweens::Scale(t, 0.6f, 0.18f).From().SetEase(eng::EaseType::OutBack);
  eng::Tweens::MoveLocalY(t, t.LocalPosition().y + _rise, _hold + _fade).SetEase(eng::EaseType::OutSine);
  // The fade waits out the hold, so it ends together with the rise and the removal: with the
  // defaults it runs from 0.6 to 0.85 seconds.
  if (auto* group = GetObject().Get<eng::CanvasGroup>()) eng::Tweens::Fade(*group, 0, _fade).SetDelay(_hold);
  // The callback holds a Ref and tests it, since the bubble can be gone before the interval ends,
  // for instance when the level closes.
  eng::Ref<eng::Object> self(GetObject());
  eng::Tweens::Interval(_hold + _fade).SetTarget(GetObject()).OnComplete([self] {
    if (self) self->Destroy();
  });
}

void WrongGuessCounter::Describe(eng::TypeBuilder<WrongGuessCounter>& t) {
  t.Base<eng::Component>()
      .Field<&WrongGuessCounter::_text>("text", eng::Required)
      .Field<&WrongGuessCounter::_target>("target", eng::Required);
}

void WrongGuessCounter::Bind(NonogramGameContext& context) {
  auto difficulty = context.LevelKey().difficulty;
  // Dim while three stars are still in reach; a level resumed past that point starts lit.
  _lit = NonogramStarCalculator::Calculate(context.Model().WrongGuesses(), difficulty) < 3;
  _target->alpha = _lit ? 1 : 0.7f;
  // The callback captures a bare this, so the subscription must not outlive the counter; OnDisable
  // drops it. Lighting goes one way: once _lit is set, later guesses change only the text and the
  // fade is not started again.
  _subscription = context.Model().WrongGuessCount().Subscribe([this, difficulty](const int& n) {
    _text->SetValue(std::to_string(n));
    if (!_lit && NonogramStarCalculator::Calculate(n, difficulty) < 3) {
      _lit = true;
      eng::Tweens::Fade(*_target, 1, 0.25f);
    }
  });
}

}  // namespace zintra::nonogram
