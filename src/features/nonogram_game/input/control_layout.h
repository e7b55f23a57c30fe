// How the level screen makes room for one way of playing: where the board sits (above the place its
// size gives it), where the title and the mistake counter go, and which slot holds the hint button.
// Each control's root carries one; the level applies the active control's whenever it changes.
#pragma once
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace zintra::nonogram {

class ControlLayout final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<ControlLayout>& t);
  float boardOffsetY = 0;  // canvas units added to the board's height for its size
  float titlePositionY = -120;
  float titleScale = 1;
  float mistakePositionY = -80;
  eng::Ref<eng::Object> hintButtonParent;
};

// The pieces of the screen a layout moves.
struct ControlLayoutTargets {
  eng::Object* boardOrigin = nullptr;
  float boardBaseY = 0;  // the board's height for its size
  eng::Object* title = nullptr;
  eng::Object* progress = nullptr;  // follows the title at its own distance
  eng::Object* mistakes = nullptr;
  eng::Object* hintButton = nullptr;
  static void Apply(const ControlLayout& layout, const ControlLayoutTargets& targets);
};

}  // namespace zintra::nonogram
