// The player's marks on a board. Marks only ever match the solution (a wrong one is refused before
// it lands), so every query here may take a Positive cell as a filled cell of the picture.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "features/nonogram_game/model/cell_types.h"
#include "features/nonogram_game/model/level_data.h"

namespace zintra::nonogram {

class BoardModel {
 public:
  BoardModel() = default;
  // A fresh board: the level's listed crosses and every empty lane crossed.
  explicit BoardModel(const LevelData& level);
  // A board as a snapshot left it.
  BoardModel(int size, std::vector<FillState> cells);

  int Size() const { return _size; }
  FillState operator[](int cell) const { return (*_cells)[cell]; }
  FillState operator[](Coord c) const { return (*_cells)[c.ToIndex(_size)]; }
  void Fill(int cell, FillState state) { (*_cells)[cell] = state; }
  void Fill(Lane lane, FillState state);
  int ToIndex(Coord c) const { return c.ToIndex(_size); }
  // Copies of a board share its cells, as views of one board do.
  std::span<const FillState> Cells() const { return *_cells; }

  bool IsBlank(int cell) const { return (*this)[cell] == FillState::Blank; }
  bool IsPositive(int cell) const { return (*this)[cell] == FillState::Positive; }
  bool IsPositive(Lane lane, LaneSpan span) const;
  bool IsLaneCompleted(const LevelData& level, Lane lane) const;

 private:
  int _size = 0;
  std::shared_ptr<std::vector<FillState>> _cells = std::make_shared<std::vector<FillState>>();
};

// Lanes whose filled cells are all marked. An empty lane is complete from the start.
class CompletedLanes {
 public:
  explicit CompletedLanes(int levelSize = 0) : _levelSize(levelSize) {}
  bool IsCompleted(Lane lane) const { return (Bits(lane) >> lane.index) & 1u; }
  void Add(Lane lane);  // callers add a lane once
  int Count() const { return _count; }
  bool IsLevelCompleted() const { return _count == 2 * _levelSize; }

 private:
  std::uint32_t Bits(Lane lane) const { return lane.IsHorizontal() ? _horizontal : _vertical; }
  int _levelSize;
  std::uint32_t _horizontal = 0, _vertical = 0;
  int _count = 0;
};

// The clue numbers shown as done, one flag per block of the level's flat block list.
class CompletedBlocks {
 public:
  CompletedBlocks() = default;
  explicit CompletedBlocks(const LevelBlocks& blocks) : _flags(static_cast<std::size_t>(blocks.Count())) {}
  bool operator[](int blockIndex) const { return _flags[blockIndex]; }
  void Add(int blockIndex) { _flags[blockIndex] = true; }
  void AddRange(LevelBlockRange range);
  void CopyFrom(const CompletedBlocks& other) { _flags = other._flags; }
  int Count() const { return static_cast<int>(_flags.size()); }

 private:
  std::vector<bool> _flags;
};

// Where marks may go; only the tutorial enables it.
class FillWhitelist {
 public:
  bool Check(int cell) const;
  FillWhitelist& Add(int cell);
  void Clear() { _cells.clear(); }
  void SetEnabled(bool enabled) { _enabled = enabled; }
  bool IsEnabled() const { return _enabled; }

 private:
  std::vector<int> _cells;
  bool _enabled = false;
};

}  // namespace zintra::nonogram
