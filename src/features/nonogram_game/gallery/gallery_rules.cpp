/*
 * Works out the gallery's choices from the values passed in and the theme list, and keeps no state
 * between calls. Reward keys become theme keys first, and positions in the list then decide where
 * the lobby opens and where the goto button leads. Cells and the action button get small look
 * structs, which start from their defaults and have only the differing fields set.
 */
#include "features/nonogram_game/gallery/gallery_rules.h"

#include "engine/core/log.h"
#include "modules/game_data/skin_tables.h"
#include "modules/game_models/nonogram_progress.h"

namespace zintra::nonogram {

// The difficulty is tested first, so ThemeCount is asked only about Normal or Hard.
std::optional<NonogramThemeKey> NonogramGalleryRules::TryConvertToThemeKey(NonogramThemeRewardKey key) {
  const auto d = key.Difficulty;
  if ((d != NonogramDifficulty::Normal && d != NonogramDifficulty::Hard) ||
      key.ThemeIndex >= NonogramThemeCollection::ThemeCount(d)) {
    eng::LogError("NonogramThemeRewardKey: no theme {} of difficulty {}", int(key.ThemeIndex), int(d));
    return std::nullopt;
  }
  return NonogramThemeCollection::ToKey(key.ThemeIndex, d);
}

NonogramThemeKey NonogramGalleryRules::SnapTheme(std::span<const NonogramThemeRewardKey> pending,
                                                 const NonogramGalleryThemeList& list) {
  // The first match in the order of pending wins. Positions 0 to 5 fill the first three rows, so 6
  // is the first to count; a theme not in the list has -1 and is passed over, as is a bad key.
  for (const auto& reward : pending) {
    const auto theme = TryConvertToThemeKey(reward);
    if (theme && list.IndexOf(*theme) > 5) return *theme;
  }
  return NonogramThemeKey{1};
}

int NonogramGalleryRules::GotoItemIndex(NonogramDifficulty d, NonogramLevelIndex progress,
                                        const NonogramGalleryThemeList& list) {
  // Progress 0 stays at level 0 instead of going to -1, and progress 7 gives 6. The min below
  // holds progress beyond the end to the last level.
  const int last = progress == 0 ? 0 : progress - 1;
  const int theme =
      NonogramLevelIndexUtils::GetThemeIndex(std::min(last, NonogramThemeCollection::LastLevelIndex(d)), d);
  return list.IndexOf(NonogramThemeCollection::ToKey(theme, d));
}

NonogramGalleryRules::GotoButtonMode NonogramGalleryRules::GotoMode(bool tweening, float contentY,
                                                                    int gotoItemIndex) {
  // A running tween outranks the position, so the button stays inactive until the scroll ends.
  if (tweening) return GotoButtonMode::Inactive;
  if (contentY > kGotoTopThreshold) return GotoButtonMode::Top;
  if (gotoItemIndex < kGotoMinItemIndex) return GotoButtonMode::Inactive;
  return GotoButtonMode::Bottom;
}

NonogramGalleryRules::ThemeLook NonogramGalleryRules::LookOf(const NonogramThemeResult& result) {
  ThemeLook look;
  int completed = 0;
  // CountStars also fills completed, so it must run before the two tests that read it.
  look.stars = result.CountStars(completed);
  look.played = completed > 0;
  look.completed = completed == result.LevelCount();
  look.perfect = look.stars == MaxStars(result.Difficulty);
  return look;
}

NonogramGalleryRules::ActionLook NonogramGalleryRules::ActionFor(NonogramLevelKey key, bool hasSnapshot,
                                                                 bool completed, NonogramLevelIndex progress,
                                                                 bool adFree) {
  ActionLook look;
  // The order matters: a snapshot wins even on a completed level, and a completed level is never
  // held back by progress. Otherwise, with progress 4, index 4 can be played and index 5 is not
  // yet.
  if (hasSnapshot) {
    look.action = Action::Continue;
  } else if (completed) {
    look.action = Action::Replay;
    look.adBadge = !adFree;
  } else if (progress < key.levelIndex ||
             (NonogramDifficultyUtils::IsHard(key.difficulty) && key.levelIndex == 0)) {
    // The first hard level opens from the difficulty selector, never from here.
    look.action = Action::NotYet;
    look.inactive = true;
  } else {
    look.action = Action::Play;
    look.pencilCost = NonogramDifficultyUtils::UnlockCostPencils(key.difficulty);
  }
  return look;
}

}  // namespace zintra::nonogram
