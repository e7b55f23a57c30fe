// Which lanes and clue numbers are done, for a whole board (start, resume, a change of the clue rule)
// and after one mark (only the two lanes through the cell). Two rules show a clue number as done:
//   filled-block: all of its cells are filled;
//   logical: it is pinned from an edge, every cell from the lane's edge (or the nearest done block on
//   that side) through the block being decided.
// Both are sound because the board never holds a wrong mark. A complete lane completes all its blocks.
#pragma once
#include <memory>
#include <vector>

#include "features/nonogram_game/model/board_model.h"

namespace zintra::nonogram {

struct LaneCompletion {
  CompletedLanes lanes;
  CompletedBlocks blocks;
};

class BoardAnalyzer {
 public:
  static LaneCompletion CreateCompletedLanesAndBlocks(const LevelBlocks& blocks, const BoardModel& board,
                                                      bool logical);
  static CompletedLanes CreateCompletedLanes(const LevelBlocks& blocks, const BoardModel& board);
  static CompletedBlocks CreateCompletedBlocks(const LevelBlocks& blocks, const BoardModel& board,
                                               const CompletedLanes& lanes, bool logical);
  // After a Positive mark: the row, then the column, when every filled cell is now marked.
  static void MarkCompletedLanesWithBlocks(const LevelData& level, const BoardModel& board, Coord coord,
                                           CompletedLanes& lanes, CompletedBlocks& completed,
                                           std::vector<Lane>& newLanes, std::vector<LaneBlock>& newBlocks);
  static void MarkLogicallyDeterminedBlocks(const BoardModel& board, Coord coord, const LevelBlocks& blocks,
                                            CompletedBlocks& completed, std::vector<LaneBlock>& newBlocks);
  static void MarkFilledBlocks(const BoardModel& board, Coord coord, const LevelBlocks& blocks,
                               CompletedBlocks& completed, std::vector<LaneBlock>& newBlocks);
  // The logical rule over one lane; flagged flat indices are appended to `flagged` when given.
  static void ApplyLogicalLaneRule(const BoardModel& board, Lane lane, const LevelBlocks& blocks,
                                   CompletedBlocks& completed, std::vector<int>* flagged);
};

// The incremental clue rule in force, chosen by the player's smart clue completion option.
class IBlockCompletionChecker {
 public:
  virtual ~IBlockCompletionChecker() = default;
  virtual void MarkCompletedBlocks(const LevelData& level, const BoardModel& board, Coord coord,
                                   FillState state, CompletedBlocks& completed,
                                   std::vector<LaneBlock>& newBlocks) = 0;
  static std::unique_ptr<IBlockCompletionChecker> Create(bool smartClueCompletion);
};

}  // namespace zintra::nonogram
