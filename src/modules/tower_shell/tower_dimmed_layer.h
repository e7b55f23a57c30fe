// A dark layer in front of the world, over which a flow stages one box (the interior shop): it fades
// to two thirds dark while any holder holds it and away when the last lets go. The tower scene gives
// it its sprite, which follows the camera.
#pragma once
#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "lib/core/toggles.h"

namespace eng {
class SpriteRenderer;
}

namespace zintra {

class TowerDimmedLayer {
 public:
  static constexpr float kDark = 0.67f, kFade = 0.6f;
  // The layer's sprite; it starts hidden.
  void Attach(eng::SpriteRenderer& renderer);
  void Set();
  void Unset();
  bool IsOn() const { return _count->Any(); }

 private:
  std::shared_ptr<ToggleCounter> _count = std::make_shared<ToggleCounter>();
  eng::Ref<eng::SpriteRenderer> _renderer;
  eng::Tween _fade;
};

}  // namespace zintra
