/*
 * Turns a list of pixels into the tables the game reads: which cells are filled, and where the
 * runs of each lane lie. LevelData builds them in a chain, colours to LevelSolution to
 * LevelBlocks, each stage reading only the one before. The runs are computed once and do not
 * follow a later Set on a solution. Lane lookups return views into these tables, so a view must
 * not outlive the object it came from.
 */
#include "features/nonogram_game/model/level_data.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace zintra::nonogram {

LevelSolution::LevelSolution(int width, int height)
    : _width(static_cast<std::uint8_t>(width)),
      _height(static_cast<std::uint8_t>(height)),
      _rows(static_cast<std::size_t>(width * height), CellType::Empty),
      _cols(_rows) {}

// The height comes from the pixel count; the zero test keeps an empty picture from dividing by
// zero.
LevelSolution::LevelSolution(const ColorMatrix& matrix)
    : LevelSolution(matrix.width,
                    matrix.width == 0 ? 0 : static_cast<int>(matrix.colors.size()) / matrix.width) {
  for (int r = 0; r < _height; ++r)
    for (int c = 0; c < _width; ++c)
      if (matrix.IsOccupied(r * _width + c)) Set(r * _width + c, CellType::Fill);
}

// Both copies must change together, or rows and columns would disagree. On a 5 x 5, index 7 is x
// 2, y 1: _rows[7] and _cols[11].
void LevelSolution::Set(int index, CellType type) {
  _rows[index] = type;
  int x = index % _width, y = index / _width;
  _cols[x * _height + y] = type;
}

std::span<const CellType> LevelSolution::operator[](Lane lane) const {
  if (lane.IsHorizontal()) return std::span<const CellType>(_rows).subspan(lane.index * _width, _width);
  return std::span<const CellType>(_cols).subspan(lane.index * _height, _height);
}

bool LevelSolution::IsEmpty(Lane lane) const {
  auto cells = (*this)[lane];
  return std::none_of(cells.begin(), cells.end(), [](CellType t) { return t == CellType::Fill; });
}

// Spans are half-open: filled, filled, empty, filled gives {0, 2} and {3, 4}. The last run there
// touches the edge, so no empty cell closes it and the line after the loop does.
void LevelBlocks::AnalyzeBlocksOfLane(std::span<const CellType> cells, std::vector<LaneSpan>& out) {
  int start = -1;
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
    bool fill = cells[i] == CellType::Fill;
    if (fill && start < 0) start = i;
    if (!fill && start >= 0) {
      out.push_back({static_cast<std::uint8_t>(start), static_cast<std::uint8_t>(i)});
      start = -1;
    }
  }
  if (start >= 0) out.push_back({static_cast<std::uint8_t>(start), static_cast<std::uint8_t>(cells.size())});
}

LevelBlocks::LevelBlocks(const LevelSolution& solution)
    : _levelWidth(static_cast<std::uint8_t>(solution.Width())) {
  int w = solution.Width();
  _lanePointers.resize(static_cast<std::size_t>(2 * w));
  for (int r = 0; r < w; ++r) {
    // Each lane stores where its runs begin in the flat list, rows first. An empty lane adds no
    // run, so its start equals the next lane's.
    _lanePointers[r] = static_cast<std::uint16_t>(_blocks.size());
    AnalyzeBlocksOfLane(solution[Lane{LaneAxis::Horizontal, static_cast<std::uint8_t>(r)}], _blocks);
  }
  // The board is square, so the row count also counts the columns.
  for (int c = 0; c < w; ++c) {
    _lanePointers[w + c] = static_cast<std::uint16_t>(_blocks.size());
    AnalyzeBlocksOfLane(solution[Lane{LaneAxis::Vertical, static_cast<std::uint8_t>(c)}], _blocks);
  }
  _blocks.shrink_to_fit();
}

std::span<const LaneSpan> LevelBlocks::operator[](Lane lane) const {
  int slot = Slot(lane);
  int begin = _lanePointers[slot];
  // The last column has no following start, so its runs end at Count().
  int end = slot + 1 < static_cast<int>(_lanePointers.size()) ? _lanePointers[slot + 1] : Count();
  return std::span<const LaneSpan>(_blocks).subspan(begin, end - begin);
}

LevelBlockRange LevelBlocks::GetBlockRange(Lane lane) const {
  int slot = Slot(lane);
  int end = slot + 1 < static_cast<int>(_lanePointers.size()) ? _lanePointers[slot + 1] : Count();
  return {_lanePointers[slot], end};
}

int LevelBlocks::FindContainingBlock(Lane lane, int position) const {
  auto range = GetBlockRange(lane);
  for (int b = range.start; b < range.end; ++b)
    if (_blocks[b].Contains(position)) return b;
  return -1;
}

LaneBlock LevelBlocks::GetLaneAndIndex(int blockIndex) const {
  for (int axis = 0; axis < 2; ++axis)
    for (int i = 0; i < _levelWidth; ++i) {
      Lane lane{static_cast<LaneAxis>(axis), static_cast<std::uint8_t>(i)};
      auto range = GetBlockRange(lane);
      // An empty lane has start equal to end and can never match, so the block falls to the one
      // lane that owns it.
      if (blockIndex >= range.start && blockIndex < range.end) return {lane, range.IndexOf(blockIndex)};
    }
  throw std::out_of_range("No lane found for blockIndex: " + std::to_string(blockIndex));
}

int LevelData::CalculateSize(std::size_t pixelCount) {
  // Zero pixels pass as size 0; 25 gives 5, while 24 or 256 throws.
  for (int s = 0; s <= 15; ++s)
    if (static_cast<std::size_t>(s * s) == pixelCount) return s;
  throw std::out_of_range("length");
}

LevelData::LevelData(std::vector<Rgba> pixels)
    : _size(static_cast<std::uint8_t>(CalculateSize(pixels.size()))) {
  // The pixels may be moved only here, after the initialiser has taken their count. The next two
  // lines depend on this order.
  _colors = ColorMatrix{std::move(pixels), _size};
  _solution = LevelSolution(_colors);
  _blocks = LevelBlocks(_solution);
}

std::vector<std::vector<int>> LevelData::Clues() const {
  std::vector<std::vector<int>> clues;
  for (int axis = 0; axis < 2; ++axis)
    for (int i = 0; i < _size; ++i) {
      // An empty lane keeps its place as an empty list, so column c is always at _size + c.
      auto& clue = clues.emplace_back();
      for (LaneSpan span : _blocks[Lane{static_cast<LaneAxis>(axis), static_cast<std::uint8_t>(i)}])
        clue.push_back(span.Length());
    }
  return clues;
}

}  // namespace zintra::nonogram
