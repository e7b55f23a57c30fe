/*
 * Applies a layout's positions to the game's controls, where each target that is null or has no
 * rect transform is skipped without stopping the others. Progress depends on the title, though,
 * and stays put when the title is skipped.
 */
#include "features/nonogram_game/input/control_layout.h"

#include "engine/scene/rect_transform.h"

namespace zintra::nonogram {

namespace {

const eng::RegisterType<ControlLayout> registered;

eng::RectTransform* RectOf(eng::Object* o) {
  return o ? dynamic_cast<eng::RectTransform*>(&o->GetTransform()) : nullptr;
}

}  // namespace

void ControlLayout::Describe(eng::TypeBuilder<ControlLayout>& t) {
  t.Base<eng::Component>()
      .Field<&ControlLayout::boardOffsetY>("boardOffsetY")
      .Field<&ControlLayout::titlePositionY>("titlePositionY")
      .Field<&ControlLayout::titleScale>("titleScale")
      .Field<&ControlLayout::mistakePositionY>("mistakePositionY")
      .Field<&ControlLayout::hintButtonParent>("hintButtonParent");
}

void ControlLayoutTargets::Apply(const ControlLayout& layout, const ControlLayoutTargets& t) {
  if (auto* board = RectOf(t.boardOrigin)) {
    // Counted from the stored base, not the current place, so applying again does not add up: base
    // 100 and offset 20 give 120 every time.
    board->anchoredPosition.y = t.boardBaseY + layout.boardOffsetY;
    board->SetDirty();
  }
  if (auto* title = RectOf(t.title)) {
    // Taken before the title's y is overwritten, or it would be 0. A title going from 300 to 340
    // lifts progress by 40, and a repeat moves it by 0, which keeps their gap.
    const float moved = layout.titlePositionY - title->anchoredPosition.y;
    title->anchoredPosition.y = layout.titlePositionY;
    title->SetLocalScale({layout.titleScale, layout.titleScale, 1});
    title->SetDirty();
    if (auto* progress = RectOf(t.progress)) {
      progress->anchoredPosition.y += moved;
      progress->SetDirty();
    }
  }
  if (auto* mistakes = RectOf(t.mistakes)) {
    mistakes->anchoredPosition.y = layout.mistakePositionY;
    mistakes->SetDirty();
  }
  // The hint button keeps its own placement in its new slot.
  if (t.hintButton && layout.hintButtonParent && t.hintButton->Parent() != layout.hintButtonParent.Get())
    t.hintButton->SetParent(layout.hintButtonParent.Get());
}

}  // namespace zintra::nonogram
