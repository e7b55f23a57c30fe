// A haptic and a sound for a button: on its press, on its click, or both. Beside a button that is
// not interactable nothing sounds; beside an element without one, every press and click does.
#pragma once
#include <memory>
#include <string>

#include "engine/core/scope.h"
#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"
#include "lib/ui_canvas_kit/audio/sfx_player.h"
#include "lib/ui_canvas_kit/feedback/taptic.h"

namespace zintra {

// The feedback itself, shared by the components below.
struct Feedback {
  TapticFeedbackType taptic = TapticFeedbackType::None;
  std::string sfx;  // an effect's address; empty for none
  void Give(Taptic* taptic, SfxPlayer* player) const;
};

class UIFeedback final : public eng::Component,
                         public eng::IPointerDownHandler,
                         public eng::IPointerClickHandler {
 public:
  static void Describe(eng::TypeBuilder<UIFeedback>& t);
  void OnPointerDown(eng::PointerEventData& data) override;
  void OnPointerClick(eng::PointerEventData& data) override;

 private:
  bool Allowed() const;
  std::shared_ptr<Taptic> _taptic;
  std::shared_ptr<SfxPlayer> _player;
  TapticFeedbackType _pointerDownImpactFeedback = TapticFeedbackType::None;
  TapticFeedbackType _pointerClickImpactFeedback = TapticFeedbackType::None;
  std::string _pointerDownSfx, _pointerClickSfx;
};

}  // namespace zintra
