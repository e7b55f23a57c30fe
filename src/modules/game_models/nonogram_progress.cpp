/*
 * Packs and unpacks two-bit star counts per level, keeps totals over them, and works out which
 * level comes next and what a win pays. A level index is first split into a theme, which picks the
 * word, and a one-based level within it, which picks the bits. The totals are counted on the first
 * ask, and SetCompleted then keeps them in step. FixPlayLevel relies on the repo calling levels
 * past the last one not completed.
 */
#include "modules/game_models/nonogram_progress.h"

#include <algorithm>

#include "engine/core/log.h"

namespace zintra {

// A switch that is already off is logged, yet the new level still replaces the old one.
void NonogramProgressModel::TurnOffEasySwitch(NonogramLevelIndex level) {
  if (!IsEasySwitchOn()) eng::LogError("[NonogramProgressModel] 이미 EasySwitch 가 꺼져있는 상태입니다.");
  EasySwitchOffLevel = level;
}

bool NonogramThemeResult::IsCompletedAll() const {
  for (int l = 1; l <= LevelCount(); ++l)
    if (!IsCompleted(l)) return false;
  return true;
}

int NonogramThemeResult::CountStars(int& completedLevels) const {
  completedLevels = 0;
  int stars = 0;
  for (int l = 1; l <= LevelCount(); ++l) {
    const int s = GetStarCount(l);
    stars += s;
    completedLevels += s != 0;
  }
  return stars;
}

// Flat drops trailing zero words, so a saved list may be short; padding gives every theme a word
// again.
NonogramResultRepo::NonogramResultRepo(std::vector<std::uint32_t> words, NonogramDifficulty d)
    : _data(std::move(words)), _difficulty(d) {
  const auto count = std::size_t(NonogramThemeCollection::ThemeCount(d));
  if (_data.size() < count) _data.resize(count, 0);
}

// Zeros between used themes stay, because a word's position is its theme: {5, 0, 3, 0, 0} gives
// {5, 0, 3}.
std::vector<std::uint32_t> NonogramResultRepo::Flat() const {
  auto end = _data.end();
  while (end != _data.begin() && *(end - 1) == 0) --end;
  return {_data.begin(), end};
}

int NonogramResultRepo::GetStarCount(NonogramLevelIndex level) const {
  const int theme = NonogramLevelIndexUtils::GetThemeIndex(level, _difficulty);
  // The cast turns a negative theme into a huge number, so one comparison covers both ends.
  if (std::size_t(theme) >= _data.size()) return 0;
  return (*this)[theme].GetStarCount(NonogramLevelIndexUtils::GetThemeLevel(level, _difficulty));
}

bool NonogramResultRepo::IsCompleted(NonogramLevelIndex level) const {
  // This bound also ends the loop in FixPlayLevel when every level is completed.
  if (level > NonogramThemeCollection::LastLevelIndex(_difficulty)) return false;
  return GetStarCount(level) != 0;
}

void NonogramResultRepo::Recount() {
  _completedLevels = _completedThemes = _stars = 0;
  for (std::uint32_t word : _data) {
    if (!word) continue;
    const NonogramThemeResult result{word, _difficulty};
    int levels = 0;
    _stars += result.CountStars(levels);
    _completedLevels += levels;
    _completedThemes += result.IsCompletedAll();
  }
}

int NonogramResultRepo::CountCompletedLevel() {
  if (_completedLevels < 0) Recount();
  return _completedLevels;
}
int NonogramResultRepo::CountCompletedTheme() {
  if (_completedThemes < 0) Recount();
  return _completedThemes;
}
int NonogramResultRepo::CountTotalStars() {
  if (_stars < 0) Recount();
  return _stars;
}

// Overwrites the old stars, even with fewer. A theme without a word throws from at() before
// anything changes.
void NonogramResultRepo::SetCompleted(NonogramLevelIndex level, int stars) {
  const int theme = NonogramLevelIndexUtils::GetThemeIndex(level, _difficulty);
  const int themeLevel = NonogramLevelIndexUtils::GetThemeLevel(level, _difficulty);
  auto& word = _data.at(std::size_t(theme));
  const NonogramThemeResult before{word, _difficulty};
  const int old = before.GetStarCount(themeLevel);
  // Level 3 has shift 4, so 2 stars in an empty word store 2 << 4 = 32.
  const unsigned shift = 2u * unsigned(themeLevel - 1);
  word = (word & ~(3u << shift)) | ((unsigned(stars) & 3u) << shift);
  const NonogramThemeResult after{word, _difficulty};
  // A negative total has not been counted yet and stays so; the next ask counts everything, this
  // level included.
  if (_completedLevels >= 0 && old == 0 && stars != 0) ++_completedLevels;
  // A theme counts once its every level has stars, whichever level was the last one filled in.
  if (_completedThemes >= 0) _completedThemes += int(after.IsCompletedAll()) - int(before.IsCompletedAll());
  if (_stars >= 0) _stars += (int(stars) & 3) - old;
}

NonogramLevelIndex NonogramResultRepo::CalculateLevelToPlay() const {
  // Searches backwards for the highest completed level and returns the one after it, so gaps below
  // are passed over. With no stars at all the result is 0.
  for (int theme = int(_data.size()) - 1; theme >= 0; --theme) {
    const NonogramThemeResult result{_data[std::size_t(theme)], _difficulty};
    if (!result.Word) continue;
    for (int l = result.LevelCount(); l >= 1; --l)
      if (result.IsCompleted(l))
        return NonogramLevelIndex(NonogramLevelIndexUtils::Create(theme, l, _difficulty) + 1);
  }
  return 0;
}

void NonogramResultRepo::ForceSetThemeResult(int theme, std::uint32_t word) {
  _data.at(std::size_t(theme)) = word;
  _completedLevels = _completedThemes = _stars = -1;
}

// A win is worth base plus its stars, and only the difference from the old result is added. On
// Normal, going from 1 star to 3 gives 2 + 3 - 3 = 2; a first win with 3 stars gives the full 5.
NonogramWinResult NonogramRewardAnalyzer::AnalyzeRewardForStarCount(NonogramDifficulty d, int oldStars,
                                                                    int newStars) {
  const int full = NonogramDifficultyUtils::IsNormal(d) ? 5 : 12;
  const int base = full - 3;
  const int old = oldStars == 0 ? 0 : base + oldStars;
  return {Gold(base + newStars - old), Gold(full), Gold(old)};
}

bool FixPlayLevel(NonogramResultRepo& repo, NonogramLevelIndex level, NonogramLevelIndex& fixed) {
  fixed = level;
  if (!repo.IsCompleted(level)) return false;
  while (repo.IsCompleted(fixed)) ++fixed;
  return true;
}

int NonogramThemeRewardRegistry::IndexOf(NonogramThemeRewardKey key) const {
  const auto it = std::find(_marks.begin(), _marks.end(), key);
  return it == _marks.end() ? -1 : int(it - _marks.begin());
}

// Refusing a key already present keeps the marks unique, so Unset needs to erase only one.
bool NonogramThemeRewardRegistry::Set(NonogramThemeRewardKey key) {
  if (Contains(key)) return false;
  _marks.push_back(key);
  return true;
}

bool NonogramThemeRewardRegistry::Unset(NonogramThemeRewardKey key) {
  const int i = IndexOf(key);
  if (i < 0) return false;
  _marks.erase(_marks.begin() + i);
  return true;
}

}  // namespace zintra
