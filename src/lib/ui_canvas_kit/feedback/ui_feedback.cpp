/*
 * Gives a button its haptic and sound on press and on click. Each pointer event first asks
 * Allowed, then packs its own pair of authored values into a temporary Feedback, which plays
 * whichever halves are set.
 */
#include "lib/ui_canvas_kit/feedback/ui_feedback.h"

#include "engine/reflect/type.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"

namespace zintra {

void Feedback::Give(Taptic* taptic, SfxPlayer* player) const {
  // `this->` is needed because the parameter hides the field of the same name. A null service
  // skips only its own half.
  if (taptic && this->taptic != TapticFeedbackType::None) taptic->Play(this->taptic);
  if (player && !sfx.empty()) player->LoadAndPlay(sfx);
}

void UIFeedback::Describe(eng::TypeBuilder<UIFeedback>& t) {
  t.Base<eng::Component>()
      .Field<&UIFeedback::_pointerDownImpactFeedback>("pointerDownImpactFeedback")
      .Field<&UIFeedback::_pointerClickImpactFeedback>("pointerClickImpactFeedback")
      .Field<&UIFeedback::_pointerDownSfx>("pointerDownSfx", eng::AssetAddress)
      .Field<&UIFeedback::_pointerClickSfx>("pointerClickSfx", eng::AssetAddress)
      .InjectOptional<&UIFeedback::_player>("player")
      .InjectOptional<&UIFeedback::_taptic>("taptic");
}

bool UIFeedback::Allowed() const {
  auto* button = GetObject().Get<eng::Button>();
  // Asked afresh for each event, so a button that stops being interactable between press and click
  // gives the press feedback only.
  return !button || button->IsInteractable();
}

void UIFeedback::OnPointerDown(eng::PointerEventData&) {
  if (Allowed()) Feedback{_pointerDownImpactFeedback, _pointerDownSfx}.Give(_taptic.get(), _player.get());
}

void UIFeedback::OnPointerClick(eng::PointerEventData&) {
  if (Allowed()) Feedback{_pointerClickImpactFeedback, _pointerClickSfx}.Give(_taptic.get(), _player.get());
}

namespace {
const eng::RegisterType<UIFeedback> registered;
}

}  // namespace zintra
