/*
 * Packs a board's marks into bytes, unpacks them, compares them with a level and keeps them as
 * files. The constructors that write marks and operator[] share one layout: cell i sits in byte 1
 * + i / 4 at shift 6 - 2 * (i % 4), so they must change together. Bytes loaded from disk pass only
 * a length test; IsValid must then be asked whether the marks fit the level.
 */
#include "features/nonogram_game/model/game_snapshot.h"

#include <array>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/io/file_io.h"

namespace zintra::nonogram {

namespace {

// Pairs of byte length and board side, each length equal to LengthFor(side): side 5 has 25 cells,
// 24 / 4 + 2 = 8 bytes. A new board size needs a pair here, or Size() throws for it.
constexpr std::array<std::pair<std::size_t, int>, 7> kLengths{
    {{8, 5}, {10, 6}, {14, 7}, {17, 8}, {22, 9}, {26, 10}, {58, 15}}};

}  // namespace

int GameSnapshot::CalculateBoardSize(std::size_t length) {
  for (auto [l, size] : kLengths)
    if (l == length) return size;
  throw std::out_of_range("Length");
}

GameSnapshot::GameSnapshot(std::vector<std::uint8_t> bytes) : _bytes(std::move(bytes)) {
  try {
    CalculateBoardSize(_bytes.size());
  } catch (const std::out_of_range&) {
    throw std::out_of_range("length");
  }
}

GameSnapshot::GameSnapshot(std::span<const FillState> cells, std::uint8_t wrongGuessCount) {
  const int n = static_cast<int>(cells.size());
  _bytes.assign(static_cast<std::size_t>((n - 1) / 4 + 2), 0);
  _bytes[0] = wrongGuessCount;
  int acc = 0;
  for (int i = 0; i < n; ++i) {
    // Marks 1, 2, 0, 1 gather as binary 01 10 00 01, so the byte is 0x61.
    acc = (acc << 2) + (static_cast<int>(cells[i]) & 3);
    if (i % 4 == 3) {
      _bytes[1 + i / 4] = static_cast<std::uint8_t>(acc);
      acc = 0;
    }
  }
  // A last group of fewer than four is shifted up to the top bits, where operator[] looks: 25
  // cells leave one over, shifted by 6.
  if (n % 4 != 0) _bytes.back() = static_cast<std::uint8_t>(acc << (8 - 2 * (n % 4)));
}

GameSnapshot::GameSnapshot(const LevelData& level) {
  const int n = level.Size();
  _bytes.assign(LengthFor(n), 0);
  auto cross = [&](int cell) {
    // OR lets a cell be crossed repeatedly without harm, as when a listed cross also lies in an
    // empty lane, or an empty row meets an empty column.
    _bytes[1 + cell / 4] |= static_cast<std::uint8_t>(2 << (6 - 2 * (cell % 4)));
  };
  for (auto cell : level.Hints())
    if (cell < n * n) cross(cell);
  for (int axis = 0; axis < 2; ++axis)
    for (int i = 0; i < n; ++i) {
      Lane lane{static_cast<LaneAxis>(axis), static_cast<std::uint8_t>(i)};
      if (level.IsEmptyLane(lane))
        for (int p = 0; p < n; ++p) cross(lane.GetIndex(p, n));
    }
}

FillState GameSnapshot::operator[](int cell) const {
  return static_cast<FillState>((_bytes[1 + cell / 4] >> (6 - 2 * (cell % 4))) & 3);
}

std::vector<FillState> GameSnapshot::Cells() const {
  int n = Size();
  std::vector<FillState> cells(static_cast<std::size_t>(n * n));
  for (int i = 0; i < n * n; ++i) cells[i] = (*this)[i];
  return cells;
}

// The same key can load an easy or a plain picture, so a well-formed snapshot may still belong to
// another solution.
bool GameSnapshot::IsValid(const LevelData& level) const {
  const int n = Size();
  if (n != level.Size()) return false;
  for (int i = 0; i < n * n; ++i) {
    auto mark = (*this)[i];
    if (mark == FillState::Blank) continue;
    // Two bits also hold 3, which is no mark at all: such a snapshot is not ours.
    if (mark != FillState::Positive && mark != FillState::Negative) return false;
    if ((level[i] == CellType::Fill) != (mark == FillState::Positive)) return false;
  }
  return true;
}

std::string GameSnapshotIO::FileName(NonogramLevelKey key) {
  return fmt::format("{}{:04}.snap", NonogramDifficultyUtils::IsNormal(key.difficulty) ? 'N' : 'H',
                     key.levelIndex);
}

std::filesystem::path GameSnapshotIO::PathFor(NonogramLevelKey key) const {
  return _folder / FileName(key);
}

bool GameSnapshotIO::Exists(NonogramLevelKey key) const {
  // With an error code a failed lookup counts as absent instead of throwing.
  std::error_code ec;
  return std::filesystem::exists(PathFor(key), ec);
}

std::optional<GameSnapshot> GameSnapshotIO::TryLoad(NonogramLevelKey key) const {
  auto path = PathFor(key);
  try {
    auto bytes = eng::TryReadFile(path);
    if (!bytes) return std::nullopt;
    return GameSnapshot(std::vector<std::uint8_t>(bytes->begin(), bytes->end()));
  } catch (const std::exception& e) {
    eng::LogWarning("GameSnapshotIO: {} is not a board snapshot ({}); the level starts afresh",
                    path.filename().string(), e.what());
    // The bad file goes now so that the next load does not meet it again; a failed removal is
    // ignored.
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return std::nullopt;
  }
}

bool GameSnapshotIO::Save(NonogramLevelKey key, std::span<const std::uint8_t> bytes) const {
  try {
    eng::WriteFileAtomic(PathFor(key),
                         std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return true;
  } catch (const eng::FileError& e) {
    // The board is then not kept; the level simply starts afresh next time.
    eng::LogWarning("GameSnapshotIO: {}", e.what());
    return false;
  }
}

void GameSnapshotIO::Delete(NonogramLevelKey key) const {
  std::error_code ec;
  std::filesystem::remove(PathFor(key), ec);
}

void GameSnapshotIO::DeleteAll() const {
  std::error_code ec;
  // A missing folder gives the end iterator, so nothing happens. A failed remove does not stop the
  // walk, because increment resets ec before the condition reads it.
  for (auto it = std::filesystem::directory_iterator(_folder, ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
    if (it->path().extension() == ".snap") std::filesystem::remove(it->path(), ec);
}

}  // namespace zintra::nonogram
