/*
 * Makes three calls available by name through the engine's reflection and passes each one to an
 * injected service, the effects player or the haptics. Both injections are optional, so a call
 * whose service is absent does nothing.
 */
#include "lib/ui_canvas_kit/audio/animation_event_handler.h"

#include <algorithm>

#include "engine/reflect/enum_desc.h"
#include "engine/reflect/type.h"

namespace zintra {

void AnimationCommonEventHandler::Describe(eng::TypeBuilder<AnimationCommonEventHandler>& t) {
  t.Base<eng::Component>()
      .InjectOptional<&AnimationCommonEventHandler::_player>("player")
      .InjectOptional<&AnimationCommonEventHandler::_taptic>("taptic")
      .Method<&AnimationCommonEventHandler::PlaySfx>("PlaySfx")
      .Method<&AnimationCommonEventHandler::TapticImpact>("TapticImpact")
      .Method<&AnimationCommonEventHandler::TapticFeedback>("TapticFeedback");
}

void AnimationCommonEventHandler::PlaySfx(const std::string& address) {
  if (_player) _player->LoadAndPlay(address);
}

void AnimationCommonEventHandler::TapticImpact(int strength) {
  // Clamping before the cast keeps the value within 0 to 2: a clip that sends 7 gets the impact
  // for 2.
  if (_taptic) _taptic->Impact(ImpactFeedback(std::clamp(strength, 0, 2)));
}

void AnimationCommonEventHandler::TapticFeedback(const std::string& type) {
  if (!_taptic) return;
  // The name must match exactly, case included; an unknown one plays nothing.
  for (const auto& [name, value] : eng::EnumNames<TapticFeedbackType>())
    if (name == type) return _taptic->Play(TapticFeedbackType(value));
}

namespace {
const eng::RegisterType<AnimationCommonEventHandler> registered;
}

}  // namespace zintra
