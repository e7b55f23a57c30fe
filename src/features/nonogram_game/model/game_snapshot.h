// An unfinished board in a few bytes: the wrong-guess count, then two bits a cell, four cells a byte,
// the first cell of each group in the top bits. No header: the length alone tells the board size.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "features/nonogram_game/model/cell_types.h"
#include "features/nonogram_game/model/level_data.h"
#include "modules/game_base/nonogram_keys.h"

namespace zintra::nonogram {

class GameSnapshot {
 public:
  // std::out_of_range ("length") unless the length is one a board of 5 to 10 or 15 cells makes.
  explicit GameSnapshot(std::vector<std::uint8_t> bytes);
  GameSnapshot(std::span<const FillState> cells, std::uint8_t wrongGuessCount);
  // A fresh board: the level's listed crosses and its empty lanes crossed, no wrong guess.
  explicit GameSnapshot(const LevelData& level);

  static int CalculateBoardSize(std::size_t length);  // std::out_of_range ("Length")
  static std::size_t LengthFor(int size) { return static_cast<std::size_t>((size * size - 1) / 4 + 2); }

  const std::vector<std::uint8_t>& Bytes() const { return _bytes; }
  int Size() const { return CalculateBoardSize(_bytes.size()); }
  std::uint8_t WrongGuessCount() const { return _bytes[0]; }
  FillState operator[](int cell) const;
  std::vector<FillState> Cells() const;
  // For this level: the same size, and every mark agreeing with the solution.
  bool IsValid(const LevelData& level) const;

 private:
  std::vector<std::uint8_t> _bytes;
};

// One file a level in the cache folder: N0012.snap is the normal level of index 12, H0003 a hard one.
class GameSnapshotIO {
 public:
  explicit GameSnapshotIO(std::filesystem::path folder) : _folder(std::move(folder)) {}

  std::filesystem::path PathFor(NonogramLevelKey key) const;
  static std::string FileName(NonogramLevelKey key);
  bool Exists(NonogramLevelKey key) const;
  // A file that cannot be read or has no snapshot's length is deleted, logged and not used.
  std::optional<GameSnapshot> TryLoad(NonogramLevelKey key) const;
  // Through the tear-proof write: a crash leaves the old snapshot or the new one, never neither.
  bool Save(NonogramLevelKey key, std::span<const std::uint8_t> bytes) const;
  void Delete(NonogramLevelKey key) const;
  void DeleteAll() const;

 private:
  std::filesystem::path _folder;
};

}  // namespace zintra::nonogram
