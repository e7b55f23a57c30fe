// A level from its packaged files: the picture NonogramLevels/TTT/LL (theme as three digits, level
// as two), its list of cells that start crossed NonogramHints/TTTLL, and optional "_Easy" variants.
// Readers of packaged bytes refuse what would break a level (and log it), never crash.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "features/nonogram_game/model/level_data.h"
#include "modules/game_base/nonogram_keys.h"

namespace zintra::nonogram {

// A packaged file by its path, or none when it is missing.
using PackagedReader = std::function<std::optional<std::string>(const std::string& path)>;

class NonogramLevelLoader {
 public:
  static std::string GetPicturePath(NonogramThemeLevelKey key, bool easy);
  static std::string GetHintPath(NonogramThemeLevelKey key, bool easy);

  // The pixels of a level picture, bottom row first; std::invalid_argument for bytes that are no
  // picture of a square of at most 15 cells a side.
  static std::vector<Rgba> ReadPicture(std::span<const std::uint8_t> png, const std::string& name);
  // The listed crosses of a level as cell indices. Pairs off the board, and cells the solution
  // fills (they would make the level unwinnable), are skipped with a warning; an odd last byte is
  // ignored.
  static std::vector<std::uint16_t> ReadHints(std::span<const std::uint8_t> bytes, const LevelData& level,
                                              const std::string& name);

  explicit NonogramLevelLoader(PackagedReader reader) : _reader(std::move(reader)) {}
  // The easier variant when asked for and present, else the plain one; std::runtime_error when the
  // plain picture is missing or bad.
  std::shared_ptr<LevelData> CreateLevelData(NonogramThemeLevelKey key, bool tryEasyFirst) const;
  std::shared_ptr<LevelData> TryCreate(NonogramThemeLevelKey key, bool easy) const;

 private:
  PackagedReader _reader;
};

// Early levels start with extra cells crossed, drawn from a generator of fixed seed so a level always
// gets the same cells for the same count.
class NonogramLevelDataFactory {
 public:
  // easySwitchOffLevel: the level index at which the player turned the easy switch off, if ever.
  static bool IsEasySwitchOnAt(std::optional<int> easySwitchOffLevel, int levelIndex);
  static int CalculateExtraHintCount(NonogramLevelKey key, std::optional<int> easySwitchOffLevel);
  static std::vector<std::uint16_t> CreateExtraHints(const LevelData& level, int count);
  static std::shared_ptr<LevelData> Create(const NonogramLevelLoader& loader, NonogramLevelKey key,
                                           std::optional<int> easySwitchOffLevel);
};

// The subtractive generator the extra crosses are drawn with, exactly: changing it would move every
// player's pre-crossed cells.
class SubtractiveRandom {
 public:
  explicit SubtractiveRandom(int seed);
  int Next();              // [0, 2147483647)
  int Next(int maxValue);  // [0, maxValue)

 private:
  int _slots[56];
  int _next = 0, _nextP = 21;
};

}  // namespace zintra::nonogram
