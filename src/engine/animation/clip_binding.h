// A clip bound to the object it animates: each curve's target found once by path, component type and
// property. Sample writes every bound property at a time. What does not resolve is logged once and
// left out, so a clip made for another rig does no harm.
#pragma once
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/tween/field_binding.h"

namespace eng {

class ClipBinding {
 public:
  ClipBinding(const AnimationClip& clip, Object& root);

  const AnimationClip& Clip() const { return *_clip; }
  // Time in the clip's seconds; outside it the ends hold.
  void Sample(float time);
  // Calls the events with from < time <= to on every component of `root` that has the method.
  static void FireEvents(const AnimationClip& clip, float from, float to, Object& root);

 private:
  struct Bound {
    Ref<Component> target;
    FieldBinding field;
    bool eulerZ = false;
    const Curve* curve = nullptr;
  };
  struct BoundSprites {
    Ref<Component> target;
    const FieldDesc* field = nullptr;
    std::vector<std::pair<float, SpritePtr>> keys;
  };
  const AnimationClip* _clip;
  std::vector<Bound> _curves;
  std::vector<BoundSprites> _sprites;
};

}  // namespace eng
