// A level's rules in play, apart from any screen: strokes become marks checked cell by cell against
// the solution, then lanes and clue numbers complete, auto-cross fills a done lane's blanks, and the
// level's events go out on its bus. The screen answers through a view it hands in.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/signal.h"
#include "features/nonogram_game/model/game_model.h"

namespace zintra::nonogram {

// The level's six events, raised synchronously in subscription order.
struct NonogramEventBus {
  eng::Signal<FillState, Stroke> OnStroke;
  eng::Signal<Coord> AfterFillCell;
  eng::Signal<Stroke, bool> AfterFillCellWithStroke;  // the stroke, and whether a lane was completed
  eng::Signal<> OnGameCompleteStart;
  eng::Signal<> OnGameCompleteDone;
  eng::Signal<> OnAfterReceiveReward;
};

// What the screen shows of each step; every call has a quiet default.
class ILevelPlayView {
 public:
  virtual ~ILevelPlayView() = default;
  virtual void ShowMark(int /*cell*/, FillState) {}
  virtual void ShowAutoCross(int /*cell*/) {}
  virtual void ShowWrongGuess(Coord, FillState) {}
  virtual void ShowClueCompleted(LaneBlock) {}
  virtual void ShowLaneCompleted(Lane, Coord /*from*/) {}
};

class LevelPlay {
 public:
  LevelPlay(GameModel& model, NonogramEventBus& bus, ILevelPlayView& view);

  // Returns whether any cell was marked. A wrong cell ends the stroke and counts a wrong guess.
  bool HandleStroke(FillState mode, Stroke stroke);
  void ChangeSmartClueCompletion(bool on);
  // The cell of the last filled mark in this play, the completion wave's centre.
  std::optional<Coord> LastPositive() const { return _lastPositive; }
  // Set once the completion sequence begins: strokes are ignored from then on.
  bool completed = false;

 private:
  bool ProcessAfterFill(FillState state, Coord coord);

  GameModel& _model;
  NonogramEventBus& _bus;
  ILevelPlayView& _view;
  std::unique_ptr<IBlockCompletionChecker> _checker;
  std::optional<Coord> _lastPositive;
  std::vector<Lane> _laneBuffer;  // reused by every mark: marking allocates nothing
  std::vector<LaneBlock> _blockBuffer;
};

// Hints cross a few cells empty in the solution that are still blank: 3 on a 5 x 5, 5 on larger.
struct Hints {
  static bool IsHintLeft(const LevelData& level, const BoardModel& board);
  // Appends up to maxCount distinct cells; true when more candidates existed than maxCount.
  static bool SampleHints(const LevelData& level, const BoardModel& board, std::vector<int>& result,
                          int maxCount);
  static int MaxCount(int size) { return size == 5 ? 3 : 5; }
};

}  // namespace zintra::nonogram
