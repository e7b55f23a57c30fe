/*
 * Works out which lanes and clue blocks count as done, either over the whole board or just for the
 * row and column through one changed cell. The whole-board path finds complete lanes first, since
 * such a lane completes its blocks without a closer look, and applies the chosen clue rule to the
 * rest. The incremental methods update the caller's completion state and append only what has
 * newly become done. Blocks are flat level indices inside, but are reported as a lane plus an
 * index within it.
 */
#include "features/nonogram_game/model/board_analyzer.h"

namespace zintra::nonogram {

namespace {

// One buffer shared by all calls to avoid allocating on each mark. It must be cleared before each
// lane, and uses must not overlap.
std::vector<int>& Scratch() {
  static std::vector<int> flagged = [] {
    std::vector<int> v;
    v.reserve(16);
    return v;
  }();
  return flagged;
}

// The fill state is ignored because a cross decides a cell just as a filled mark does, so either
// can pin a block.
class LogicalBlockCompletionChecker final : public IBlockCompletionChecker {
 public:
  void MarkCompletedBlocks(const LevelData& level, const BoardModel& board, Coord coord, FillState,
                           CompletedBlocks& completed, std::vector<LaneBlock>& newBlocks) override {
    BoardAnalyzer::MarkLogicallyDeterminedBlocks(board, coord, level.Blocks(), completed, newBlocks);
  }
};

class FillBlockCompletionChecker final : public IBlockCompletionChecker {
 public:
  void MarkCompletedBlocks(const LevelData& level, const BoardModel& board, Coord coord, FillState state,
                           CompletedBlocks& completed, std::vector<LaneBlock>& newBlocks) override {
    if (state != FillState::Positive) return;
    BoardAnalyzer::MarkFilledBlocks(board, coord, level.Blocks(), completed, newBlocks);
  }
};

template <typename F>
void ForEachLane(int size, F&& f) {
  for (int axis = 0; axis < 2; ++axis)
    for (int i = 0; i < size; ++i) f(Lane{static_cast<LaneAxis>(axis), static_cast<std::uint8_t>(i)});
}

}  // namespace

// The smart option selects the filled-block rule; switching it off selects the logical one.
// Callers of the analyzer therefore pass the option negated as `logical`.
std::unique_ptr<IBlockCompletionChecker> IBlockCompletionChecker::Create(bool smartClueCompletion) {
  if (smartClueCompletion) return std::make_unique<FillBlockCompletionChecker>();
  return std::make_unique<LogicalBlockCompletionChecker>();
}

// A lane without blocks has nothing to fail on and is added as complete. Each lane is visited
// once, which keeps the count in CompletedLanes right.
CompletedLanes BoardAnalyzer::CreateCompletedLanes(const LevelBlocks& blocks, const BoardModel& board) {
  CompletedLanes lanes(board.Size());
  ForEachLane(board.Size(), [&](Lane lane) {
    for (LaneSpan span : blocks[lane])
      if (!board.IsPositive(lane, span)) return;
    lanes.Add(lane);
  });
  return lanes;
}

CompletedBlocks BoardAnalyzer::CreateCompletedBlocks(const LevelBlocks& blocks, const BoardModel& board,
                                                     const CompletedLanes& lanes, bool logical) {
  CompletedBlocks completed(blocks);
  ForEachLane(board.Size(), [&](Lane lane) {
    auto range = blocks.GetBlockRange(lane);
    if (lanes.IsCompleted(lane)) {
      completed.AddRange(range);
    } else if (logical) {
      ApplyLogicalLaneRule(board, lane, blocks, completed, nullptr);
    } else {
      for (int b = range.start; b < range.end; ++b)
        if (board.IsPositive(lane, blocks[b])) completed.Add(b);
    }
  });
  return completed;
}

LaneCompletion BoardAnalyzer::CreateCompletedLanesAndBlocks(const LevelBlocks& blocks,
                                                            const BoardModel& board, bool logical) {
  auto lanes = CreateCompletedLanes(blocks, board);
  auto completed = CreateCompletedBlocks(blocks, board, lanes, logical);
  return {lanes, std::move(completed)};
}

void BoardAnalyzer::MarkCompletedLanesWithBlocks(const LevelData& level, const BoardModel& board, Coord coord,
                                                 CompletedLanes& lanes, CompletedBlocks& completed,
                                                 std::vector<Lane>& newLanes,
                                                 std::vector<LaneBlock>& newBlocks) {
  for (Lane lane : {coord.Row(), coord.Column()}) {
    // Skipping lanes already complete keeps them from being counted or reported twice.
    if (lanes.IsCompleted(lane) || !board.IsLaneCompleted(level, lane)) continue;
    lanes.Add(lane);
    newLanes.push_back(lane);
    auto range = level.Blocks().GetBlockRange(lane);
    for (int b = range.start; b < range.end; ++b) {
      if (completed[b]) continue;
      completed.Add(b);
      newBlocks.push_back({lane, range.IndexOf(b)});
    }
  }
}

void BoardAnalyzer::MarkFilledBlocks(const BoardModel& board, Coord coord, const LevelBlocks& blocks,
                                     CompletedBlocks& completed, std::vector<LaneBlock>& newBlocks) {
  // A cell's position along its row is x, and along its column y. A negative index from the lookup
  // means that no block covers the cell.
  for (auto [lane, position] : {std::pair{coord.Row(), coord.x}, std::pair{coord.Column(), coord.y}}) {
    int b = blocks.FindContainingBlock(lane, position);
    if (b < 0 || completed[b] || !board.IsPositive(lane, blocks[b])) continue;
    completed.Add(b);
    newBlocks.push_back({lane, blocks.GetBlockRange(lane).IndexOf(b)});
  }
}

void BoardAnalyzer::MarkLogicallyDeterminedBlocks(const BoardModel& board, Coord coord,
                                                  const LevelBlocks& blocks, CompletedBlocks& completed,
                                                  std::vector<LaneBlock>& newBlocks) {
  auto& flagged = Scratch();
  for (Lane lane : {coord.Row(), coord.Column()}) {
    flagged.clear();
    ApplyLogicalLaneRule(board, lane, blocks, completed, &flagged);
    int start = blocks.GetStartingBlock(lane);
    for (int b : flagged) newBlocks.push_back({lane, b - start});
  }
}

// Example with n = 10, blocks [1,3), [5,6), [8,10) and none done: if cells 0 to 2 are decided and
// 3 is blank, the forward scan flags the first block and leaves left = 3. If 8 and 9 are decided
// and 7 is blank, the backward scan flags the third. The middle block stays open even if cell 5 is
// filled, since blanks separate it from both sides.
void BoardAnalyzer::ApplyLogicalLaneRule(const BoardModel& board, Lane lane, const LevelBlocks& blocks,
                                         CompletedBlocks& completed, std::vector<int>* flagged) {
  auto range = blocks.GetBlockRange(lane);
  const int s = range.start, e = range.end, n = board.Size();
  if (s == e) return;
  auto decided = [&](int p) { return !board.IsBlank(lane.GetIndex(p, n)); };
  auto flag = [&](int b) {
    if (completed[b]) return;  // already shown: never report a block twice
    completed.Add(b);
    if (flagged) flagged->push_back(b);
  };
  // Done blocks at either end narrow the region still in question.
  int left = 0, k = s;
  while (k < e && completed[k]) left = blocks[k++].end;
  // From here first and last (exclusive) bound the blocks in question, and left and right
  // (exclusive) their cells. A done block between open ones does not narrow anything.
  const int first = k;
  int right = n, last = e;
  for (k = e - 1; k >= first && completed[k]; --k) {
    right = blocks[k].begin;
    last = k;
  }
  if (first == last) return;
  // Forward: walk decided cells from the left; each block whose last cell is reached is pinned.
  if (left < right - 1) {
    int t = first, mark = blocks[t].end - 1;
    // The scan stops before cell right - 1. A block ending there is left to the backward scan,
    // which starts on that cell.
    for (int p = left; p <= right - 2; ++p) {
      if (!decided(p)) break;
      if (p != mark) continue;
      flag(t);
      // Returning on the last open block also keeps t from stepping outside the region.
      if (t == last - 1) return;
      left = p + 1;
      ++t;
      mark = blocks[t].end - 1;
    }
  }
  // Backward: the same from the right, down to what the forward scan left open.
  if (left < right) {
    // t may step down to a block the forward scan has flagged, but that block begins below left,
    // so the loop ends before reaching its mark.
    int t = last - 1, mark = blocks[t].begin;
    for (int p = right - 1; p >= left; --p) {
      if (!decided(p)) return;
      if (p != mark) continue;
      flag(t);
      if (t == first) return;
      --t;
      mark = blocks[t].begin;
    }
  }
}

}  // namespace zintra::nonogram
