// The level's controller, at the root of the level activity: strokes become marks through the
// level's rules (LevelPlay), the views show each step, and when every lane is complete the closing
// sequence runs: stars, the win, the colour wave, and the hand-over to the result.
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "engine/ui/canvas_group.h"
#include "features/nonogram_game/board/board_view.h"
#include "features/nonogram_game/board/clue_layer.h"
#include "features/nonogram_game/board/complete_fx.h"
#include "features/nonogram_game/input/cross_control.h"
#include "features/nonogram_game/input/touch_control.h"
#include "features/nonogram_game/level/hint_button.h"
#include "features/nonogram_game/level/nonogram_game_context.h"
#include "features/nonogram_game/level/wrong_guess.h"
#include "lib/ui_canvas_kit/clickable.h"
#include "modules/framework/back_key_dispatcher.h"

namespace zintra::nonogram {

class NonogramGame final : public eng::Component,
                           public eng::IUpdate,
                           public ILevelPlayView,
                           public IBackKeyReceiver {
 public:
  static void Describe(eng::TypeBuilder<NonogramGame>& t);
  // Called once by the level starter, with the context filled.
  void SetUp(NonogramGameContext& context);
  void Update(const eng::FrameTime& time) override;

  void HandleStroke(FillState mode, Stroke stroke);
  void ChangeSmartClueCompletion(bool on);
  void ChangeAutoLineX(bool on) { _context->Model().autoLineX = on; }
  NonogramControlType ControlType() const { return _controlType; }
  void ChangeControlType(NonogramControlType type);
  IControl& ActiveControl();
  // The touch scheme, whichever scheme is active now.
  TouchControl& Touch() { return *_touchControl; }
  HintButtonControl& HintButton() { return *_hintButton; }
  // Leaving through the menu: the board is kept (a reset keeps only a fresh one) for the next time.
  enum class MenuExit { Exit, Restart, Reset };
  void ExitGame(MenuExit how);
  eng::Task<> UseHintAsync();
  // The pause menu, once at a time; what the player changed applies when it closes.
  void OpenMenu();
  bool MenuOpen() const { return _menuOpen; }
  // The back key opens the menu while the puzzle is played; after the win it is the result's.
  bool InvokeFromKeyInput() override;
  void InvokeFromIntention() override { InvokeFromKeyInput(); }
  bool Completed() const { return _context && _context->isCompleted; }
  BoardView& Board() { return *_boardView; }
  FillState TouchMode() const { return _touchControl->Mode(); }
  FillState CrossMode() const { return _crossControl->Mode(); }

  // The view's side of each step.
  void ShowMark(int cell, FillState state) override { _boardView->Fill(cell, state); }
  void ShowAutoCross(int cell) override;
  void ShowWrongGuess(Coord at, FillState mode) override;
  void ShowClueCompleted(LaneBlock block) override { _clueLayer->PlayClueCompleted(block); }
  void ShowLaneCompleted(Lane lane, Coord from) override;

 protected:
  void OnDestroy() override;

 private:
  eng::Task<> PlayCompleteAsync();

  NonogramGameContext* _context = nullptr;
  eng::Ref<eng::Object> _boardOrigin, _boardPanel;
  eng::Ref<BoardView> _boardView;
  eng::Ref<eng::Object> _boardEffectRoot;
  eng::Ref<ClueLayer> _clueLayer;
  std::vector<eng::Ref<eng::CanvasGroup>> _fadeOutOnResult;
  eng::Ref<WrongGuessBubblePopper> _wrongGuessBubblePopper;
  eng::Ref<TouchControl> _touchControl;
  eng::Ref<CrossControl> _crossControl;
  eng::Ref<HintButtonControl> _hintButton;
  eng::Ref<Hinter> _hinter;
  eng::Ref<eng::Object> _bgAnchor;
  eng::Ref<eng::Text> _titleText, _progressText;
  std::unique_ptr<LevelPlay> _play;
  LaneCompleteEffectPlayer _laneEffect;
  NonogramControlType _controlType = NonogramControlType::Touch;
  std::vector<eng::Scope> _subscriptions;
  bool _completing = false, _menuOpen = false;
  eng::Ref<Clickable> _menuButton;
  eng::Ref<eng::Object> _mistakes;
  std::shared_ptr<BackKeyDispatcher> _backKeys;
};

}  // namespace zintra::nonogram
