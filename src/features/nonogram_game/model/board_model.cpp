/*
 * Holds the player's marks and answers whether spans and lanes are filled, along with the small
 * sets that track done lanes, done blocks and permitted cells. Lanes are walked by position and
 * turned into flat cell indices through GetIndex.
 */
#include "features/nonogram_game/model/board_model.h"

#include <algorithm>

namespace zintra::nonogram {

BoardModel::BoardModel(const LevelData& level)
    : _size(level.Size()),
      _cells(std::make_shared<std::vector<FillState>>(static_cast<std::size_t>(_size * _size))) {
  // A listed cross outside the board is skipped instead of written past the end.
  for (auto cell : level.Hints())
    if (cell < _cells->size()) (*_cells)[cell] = FillState::Negative;
  for (int axis = 0; axis < 2; ++axis)
    for (int i = 0; i < _size; ++i) {
      Lane lane{static_cast<LaneAxis>(axis), static_cast<std::uint8_t>(i)};
      if (level.IsEmptyLane(lane)) Fill(lane, FillState::Negative);
    }
}

BoardModel::BoardModel(int size, std::vector<FillState> cells)
    : _size(size), _cells(std::make_shared<std::vector<FillState>>(std::move(cells))) {}

void BoardModel::Fill(Lane lane, FillState state) {
  for (int p = 0; p < _size; ++p) Fill(lane.GetIndex(p, _size), state);
}

bool BoardModel::IsPositive(Lane lane, LaneSpan span) const {
  for (int p = span.begin; p < span.end; ++p)
    if (!IsPositive(lane.GetIndex(p, _size))) return false;
  return true;
}

// Only cells the solution fills are checked, so missing crosses do not hold a lane back.
bool BoardModel::IsLaneCompleted(const LevelData& level, Lane lane) const {
  auto cells = level[lane];
  for (int p = 0; p < _size; ++p)
    if (cells[p] == CellType::Fill && !IsPositive(lane.GetIndex(p, _size))) return false;
  return true;
}

void CompletedLanes::Add(Lane lane) {
  (lane.IsHorizontal() ? _horizontal : _vertical) |= 1u << lane.index;
  // Counts even if the bit was already set, so a repeated add would make IsLevelCompleted wrong.
  ++_count;
}

void CompletedBlocks::AddRange(LevelBlockRange range) {
  for (int b = range.start; b < range.end; ++b) _flags[b] = true;
}

// Once enabled, an empty list refuses every cell.
bool FillWhitelist::Check(int cell) const {
  return !_enabled || std::find(_cells.begin(), _cells.end(), cell) != _cells.end();
}

FillWhitelist& FillWhitelist::Add(int cell) {
  _cells.push_back(cell);
  return *this;
}

}  // namespace zintra::nonogram
