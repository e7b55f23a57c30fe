// The hint button shows the hint items owned (an ad badge when none), dims while no hint is left or
// the level is solved, and nudges the player after 18 s without progress. Hinter plays the reveal.
#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "lib/ui_canvas_kit/clickable.h"

namespace zintra::nonogram {

class NonogramGameContext;
class BoardView;

class HintButtonControl final : public eng::Component, public eng::IUpdate {
 public:
  static void Describe(eng::TypeBuilder<HintButtonControl>& t);
  void UpdateAmount(int items);
  void SetActive(bool active);
  bool IsActive() const { return _isActive; }
  void RenewFocusTimer();
  void ForceDisableFocus();
  Clickable& Button() { return *_button; }
  void Update(const eng::FrameTime& time) override;

 private:
  eng::Ref<eng::CanvasGroup> _canvasGroup;
  eng::Ref<eng::Object> _amountContainer, _adIcon, _focus;
  eng::Ref<eng::Text> _amountText;
  eng::Ref<Clickable> _button;
  double _focusAt = -1;  // when the nudge starts; -1: none pending
  bool _isInitialized = false, _isActive = true;
};

class Hinter final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<Hinter>& t);
  // Shows a marker on each cell, then crosses them all; the input is locked meanwhile.
  eng::Task<> ApplyHintsWithEffectAsync(std::vector<int> cells, NonogramGameContext& context,
                                        eng::Ref<BoardView> view);

 private:
  std::string _marker;  // template of the marker on a hinted cell
};

}  // namespace zintra::nonogram
