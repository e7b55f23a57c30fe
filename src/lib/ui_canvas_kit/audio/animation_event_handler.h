// What a clip's events may ask of the object it animates: an effect by address, an impact of a
// strength (0 light, 1 medium, 2 heavy) or a haptic of designer data by name.
#pragma once
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "lib/ui_canvas_kit/audio/sfx_player.h"
#include "lib/ui_canvas_kit/feedback/taptic.h"

namespace zintra {

class AnimationCommonEventHandler final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<AnimationCommonEventHandler>& t);
  void PlaySfx(const std::string& address);
  void TapticImpact(int strength);
  void TapticFeedback(const std::string& type);

 private:
  std::shared_ptr<SfxPlayer> _player;
  std::shared_ptr<Taptic> _taptic;
};

}  // namespace zintra
