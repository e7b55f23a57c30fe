// A level is a small square picture: pixel i is cell i (bottom row first), and a pixel with alpha
// above 10 is a filled cell whose colour the win reveals. The clues are the runs of every row, then
// of every column, in lane order.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "features/nonogram_game/model/cell_types.h"

namespace zintra::nonogram {

struct ColorMatrix {
  std::vector<Rgba> colors;
  std::uint8_t width = 0;
  bool IsOccupied(int index) const { return colors[index].a > 10; }
};

class LevelSolution {
 public:
  LevelSolution() = default;
  LevelSolution(int width, int height);
  explicit LevelSolution(const ColorMatrix& matrix);

  int Width() const { return _width; }
  int Height() const { return _height; }
  CellType operator[](int index) const { return _rows[index]; }
  void Set(int index, CellType type);
  // A lane's cells in lane order, viewed in place: rows in the row-major copy, columns in the other.
  std::span<const CellType> operator[](Lane lane) const;
  bool IsEmpty(Lane lane) const;

 private:
  std::uint8_t _width = 0, _height = 0;
  std::vector<CellType> _rows;  // y * width + x
  std::vector<CellType> _cols;  // x * height + y
};

class LevelBlocks {
 public:
  LevelBlocks() = default;
  explicit LevelBlocks(const LevelSolution& solution);

  int Count() const { return static_cast<int>(_blocks.size()); }
  LaneSpan operator[](int blockIndex) const { return _blocks[blockIndex]; }
  std::span<const LaneSpan> operator[](Lane lane) const;
  int GetStartingBlock(Lane lane) const { return _lanePointers[Slot(lane)]; }
  LevelBlockRange GetBlockRange(Lane lane) const;
  // The block of the lane that holds the position, as a flat index; -1 when none does.
  int FindContainingBlock(Lane lane, int position) const;
  // The lane a flat block index belongs to; std::out_of_range past the table.
  LaneBlock GetLaneAndIndex(int blockIndex) const;
  int LevelWidth() const { return _levelWidth; }
  // Appends the runs of one lane's cells.
  static void AnalyzeBlocksOfLane(std::span<const CellType> cells, std::vector<LaneSpan>& out);

 private:
  int Slot(Lane lane) const { return lane.IsHorizontal() ? lane.index : _levelWidth + lane.index; }
  std::uint8_t _levelWidth = 0;
  std::vector<std::uint16_t> _lanePointers;
  std::vector<LaneSpan> _blocks;
};

class LevelData {
 public:
  // Throws std::out_of_range ("length") unless the pixel count is a square of 0 to 15.
  explicit LevelData(std::vector<Rgba> pixels);

  static int CalculateSize(std::size_t pixelCount);
  int Size() const { return _size; }
  const ColorMatrix& Colors() const { return _colors; }
  const LevelSolution& Solution() const { return _solution; }
  const LevelBlocks& Blocks() const { return _blocks; }
  std::vector<std::uint16_t>& Hints() { return _hints; }
  const std::vector<std::uint16_t>& Hints() const { return _hints; }
  CellType operator[](int index) const { return _solution[index]; }
  std::span<const CellType> operator[](Lane lane) const { return _solution[lane]; }
  bool IsEmptyLane(Lane lane) const { return _solution.IsEmpty(lane); }
  // Clue numbers of every lane, rows first, for solvers and views.
  std::vector<std::vector<int>> Clues() const;

 private:
  std::uint8_t _size = 0;
  ColorMatrix _colors;
  LevelSolution _solution;
  std::vector<std::uint16_t> _hints;  // cells that start crossed, y * size + x
  LevelBlocks _blocks;
};

}  // namespace zintra::nonogram
