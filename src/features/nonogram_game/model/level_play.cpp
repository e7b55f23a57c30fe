/*
 * Applies strokes to the model and reports each step to the view and the bus. HandleStroke tests a
 * cell against the solution before marking it, so a wrong mark never reaches the board through it.
 * ProcessAfterFill then completes lanes and clue numbers, and crosses the blanks of finished
 * lanes. The model is updated before the view or the bus hears of a mark, so listeners see the
 * board with that mark on it.
 */
#include "features/nonogram_game/model/level_play.h"

#include "engine/device/random.h"

namespace zintra::nonogram {

LevelPlay::LevelPlay(GameModel& model, NonogramEventBus& bus, ILevelPlayView& view)
    : _model(model),
      _bus(bus),
      _view(view),
      _checker(IBlockCompletionChecker::Create(model.smartClueCompletion)) {
  // A cell lies in one row and one column, so one mark can finish at most two lanes.
  _laneBuffer.reserve(2);
  _blockBuffer.reserve(32);
}

bool LevelPlay::HandleStroke(FillState mode, Stroke stroke) {
  if (completed || stroke.length == 0 || mode == FillState::Blank) return false;
  auto& board = _model.Board();
  const int n = board.Size();
  bool filled = false, laneCompleted = false;
  for (int i = 0; i < stroke.length; ++i) {
    Coord p = stroke[i];
    if (!p.IsInSize(n)) break;  // producers keep strokes on the board; a stray one stops here
    int index = p.ToIndex(n);
    // Cells already marked or not allowed are passed over without ending the stroke or costing a
    // guess.
    if (!board.IsBlank(index) || !_model.Whitelist().Check(index)) continue;
    if ((mode == FillState::Positive) != (_model.Level()[index] == CellType::Fill)) {
      _model.IncreaseWrongGuessCount();
      _view.ShowWrongGuess(p, mode);
      // Marks made earlier in the stroke stay, and the event after the loop still goes out for
      // them.
      break;
    }
    board.Fill(index, mode);
    _view.ShowMark(index, mode);
    // The call stands on the right of |=, so it runs for every cell even after a lane has
    // completed.
    laneCompleted |= ProcessAfterFill(mode, p);
    if (mode == FillState::Positive) _bus.AfterFillCell.Emit(p);
    filled = true;
  }
  if (filled) _bus.AfterFillCellWithStroke.Emit(stroke, laneCompleted);
  return filled;
}

bool LevelPlay::ProcessAfterFill(FillState state, Coord coord) {
  _laneBuffer.clear();
  _blockBuffer.clear();
  auto& board = _model.Board();
  if (state == FillState::Positive) {
    BoardAnalyzer::MarkCompletedLanesWithBlocks(_model.Level(), board, coord, _model.Lanes(), _model.Blocks(),
                                                _laneBuffer, _blockBuffer);
    _lastPositive = coord;
  }
  // Crosses can complete clue numbers too, so this runs for both kinds of mark, after the lane
  // pass has added its own blocks to the same buffer.
  _checker->MarkCompletedBlocks(_model.Level(), board, coord, state, _model.Blocks(), _blockBuffer);
  for (auto block : _blockBuffer) _view.ShowClueCompleted(block);
  for (Lane lane : _laneBuffer) {
    _view.ShowLaneCompleted(lane, coord);
    if (!_model.autoLineX) continue;
    // Always right: every filled cell of a done lane is marked. Not a guess, and not analysed.
    for (int p = 0; p < board.Size(); ++p) {
      int cell = lane.GetIndex(p, board.Size());
      if (!board.IsBlank(cell)) continue;
      board.Fill(cell, FillState::Negative);
      _view.ShowAutoCross(cell);
    }
  }
  return !_laneBuffer.empty();
}

void LevelPlay::ChangeSmartClueCompletion(bool on) {
  _model.smartClueCompletion = on;
  // The checker is fixed when created, so setting the model's flag alone would leave the old rule
  // running. The done clue numbers are then rebuilt from the board.
  _checker = IBlockCompletionChecker::Create(on);
  auto blocks =
      BoardAnalyzer::CreateCompletedBlocks(_model.Level().Blocks(), _model.Board(), _model.Lanes(), !on);
  _model.Blocks().CopyFrom(blocks);
}

bool Hints::IsHintLeft(const LevelData& level, const BoardModel& board) {
  for (int i = 0; i < board.Size() * board.Size(); ++i)
    if (board.IsBlank(i) && level[i] == CellType::Empty) return true;
  return false;
}

bool Hints::SampleHints(const LevelData& level, const BoardModel& board, std::vector<int>& result,
                        int maxCount) {
  // The buffer is shared by all calls to avoid allocating, so calls must not overlap. Its 256
  // places cover the 225 cells of a 15 x 15.
  static std::vector<int> candidates = [] {
    std::vector<int> v;
    v.reserve(256);
    return v;
  }();
  candidates.clear();
  for (int i = 0; i < board.Size() * board.Size(); ++i)
    if (board.IsBlank(i) && level[i] == CellType::Empty) candidates.push_back(i);
  int n = static_cast<int>(candidates.size());
  for (int taken = 0; taken < maxCount && n > 0; ++taken) {
    int r = eng::GlobalRandom().Range(0, n);
    result.push_back(candidates[r]);
    // The last live candidate fills the gap and n shrinks, so no cell is drawn twice.
    candidates[r] = candidates[n - 1];
    --n;
  }
  // The vector itself never shrank, so this compares the original total: 7 candidates with a
  // maxCount of 5 give true, exactly 5 give false.
  bool more = static_cast<int>(candidates.size()) > maxCount;
  candidates.clear();
  return more;
}

}  // namespace zintra::nonogram
