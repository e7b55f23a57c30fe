// Puzzle history: the next level of each difficulty, the easy switch, the stars of every level
// (two bits a level, one word a theme) and the themes whose completion reward waits.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "modules/game_base/currency.h"
#include "modules/game_base/nonogram_keys.h"
#include "modules/game_models/command_payloads.h"

namespace zintra {

// The level to play for each difficulty, and the level at which the easy switch was turned off.
class NonogramProgressModel {
 public:
  // Shares its field with real levels, so turning the switch off at 65535 would read as still on.
  static constexpr std::uint16_t EasySwitchOn = 65535;
  NonogramLevelIndex NormalLevel = 0, HardLevel = 0;
  std::uint16_t EasySwitchOffLevel = EasySwitchOn;
  NonogramLevelIndex& operator[](NonogramDifficulty d) {
    return NonogramDifficultyUtils::IsNormal(d) ? NormalLevel : HardLevel;
  }
  bool IsEasySwitchOn() const { return EasySwitchOffLevel == EasySwitchOn; }
  // Turned off at level 40, the switch still counts as on for levels up to 40 and as off from 41.
  bool IsEasySwitchOnAt(NonogramLevelIndex level) const {
    return IsEasySwitchOn() || EasySwitchOffLevel >= level;
  }
  void TurnOffEasySwitch(NonogramLevelIndex level);
};

// Holds its own copy of a theme's word, so later changes in the repo do not show here.
struct NonogramThemeResult {
  std::uint32_t Word = 0;
  NonogramDifficulty Difficulty = NonogramDifficulty::Normal;
  int LevelCount() const { return NonogramDifficultyUtils::LevelPerTheme(Difficulty); }
  // Levels count from 1 and 32 bits hold 16 of them, so level must be 1 to 16; level 0 would shift
  // by a negative amount.
  int GetStarCount(int level) const { return int((Word >> (2 * (level - 1))) & 3u); }
  bool IsCompleted(int level) const { return GetStarCount(level) != 0; }
  bool IsCompletedAll() const;
  int CountStars(int& completedLevels) const;
};

// The stars of one difficulty, indexed by theme. Every change to the words must either adjust the
// totals or set them back to -1.
class NonogramResultRepo {
 public:
  NonogramResultRepo(std::vector<std::uint32_t> words, NonogramDifficulty d);
  NonogramDifficulty Difficulty() const { return _difficulty; }
  std::vector<std::uint32_t> Flat() const;  // without trailing zero words
  // Returns a value, so stars cannot be written through it; a theme out of range throws.
  NonogramThemeResult operator[](int theme) const { return {_data.at(std::size_t(theme)), _difficulty}; }
  int GetStarCount(NonogramLevelIndex level) const;
  bool IsCompleted(NonogramLevelIndex level) const;
  // The three counts are not const because the first ask may run Recount, which fills all of them
  // at once.
  int CountCompletedLevel();
  int CountCompletedTheme();
  int CountTotalStars();
  void SetCompleted(NonogramLevelIndex level, int stars);
  NonogramLevelIndex CalculateLevelToPlay() const;
  void ForceSetThemeResult(int theme, std::uint32_t word);

 private:
  void Recount();
  std::vector<std::uint32_t> _data;
  NonogramDifficulty _difficulty;
  // -1 means not counted yet, as distinct from a true total of 0.
  int _completedLevels = -1, _completedThemes = -1, _stars = -1;
};

// AdditionalReward plus OldReward is the worth of the new star count; FullReward is the worth of
// three stars.
struct NonogramWinResult {
  Gold AdditionalReward, FullReward, OldReward;
};
struct NonogramRewardAnalyzer {
  static NonogramWinResult AnalyzeRewardForStarCount(NonogramDifficulty d, int oldStars, int newStars);
};

// A level to play that is already completed moves on to the first one that is not.
bool FixPlayLevel(NonogramResultRepo& repo, NonogramLevelIndex level, NonogramLevelIndex& fixed);

class NonogramThemeRewardRegistry {
 public:
  NonogramThemeRewardRegistry() = default;
  // Takes the marks as they are, without looking for duplicates; only Set does that.
  explicit NonogramThemeRewardRegistry(std::vector<NonogramThemeRewardKey> marks)
      : _marks(std::move(marks)) {}
  int Count() const { return int(_marks.size()); }
  bool Any() const { return !_marks.empty(); }
  int IndexOf(NonogramThemeRewardKey key) const;
  bool Contains(NonogramThemeRewardKey key) const { return IndexOf(key) >= 0; }
  bool Set(NonogramThemeRewardKey key);
  bool Unset(NonogramThemeRewardKey key);
  void Clear() { _marks.clear(); }
  const std::vector<NonogramThemeRewardKey>& List() const { return _marks; }

 private:
  std::vector<NonogramThemeRewardKey> _marks;
};

}  // namespace zintra
