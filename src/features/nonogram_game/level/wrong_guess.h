// A wrong guess shown three ways: a bubble over the cell with the refused mark, the counter's new
// count, and the counter lighting up once the first star is lost (dim while three are still in reach).
#pragma once
#include "engine/core/ref.h"
#include "engine/core/scope.h"
#include "engine/render/sprite_field.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "features/nonogram_game/model/cell_types.h"

namespace zintra::nonogram {

class NonogramGameContext;

// A layer at the board's origin in unscaled units.
class WrongGuessBubblePopper final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<WrongGuessBubblePopper>& t);
  void Pop(NonogramGameContext& context, Coord at, FillState mode);

 private:
  std::string _prefab;  // the bubble's template; it fades and removes itself
  eng::SpritePtr _positiveSprite, _negativeSprite;
};

// The counter: its text follows the count, and its group lights up at the first lost star.
class WrongGuessCounter final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<WrongGuessCounter>& t);
  void Bind(NonogramGameContext& context);

 protected:
  void OnDisable() override { _subscription = {}; }

 private:
  eng::Ref<eng::Text> _text;
  eng::Ref<eng::CanvasGroup> _target;
  eng::Scope _subscription;
  bool _lit = false;
};

// A bubble's life: it pops in, floats up a little, fades and removes itself.
class PopAndFade final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<PopAndFade>& t);

 protected:
  void Start() override;

 private:
  float _hold = 0.6f, _fade = 0.25f, _rise = 40;
};

}  // namespace zintra::nonogram
