// What the gallery shows, decided without a scene: where the lobby opens, how a theme's cell and a
// level's card look, which way the goto button points, what the action button under the cards
// offers, and the star counts on the title ribbon.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "modules/game_base/nonogram_keys.h"
#include "modules/game_models/command_payloads.h"

namespace zintra {
class NonogramGalleryThemeList;
struct NonogramThemeResult;
}  // namespace zintra

namespace zintra::nonogram {

struct NonogramGalleryRules {
  // Three stars a level over both difficulties: 143 x 36 + 249 x 24.
  static constexpr int kTotalStars = 11124;
  static constexpr float kGotoTopThreshold = 1690;
  static constexpr int kGotoMinItemIndex = 6;

  static int MaxStars(NonogramDifficulty d) { return 3 * NonogramDifficultyUtils::LevelPerTheme(d); }
  // "240 / 11124": every star earned over both difficulties.
  static std::string LobbyProgress(int stars) {
    return std::to_string(stars) + " / " + std::to_string(kTotalStars);
  }
  // "17 / 36": the stars of one theme beside its most.
  static std::string ThemeProgress(int stars, NonogramDifficulty d) {
    return std::to_string(stars) + " / " + std::to_string(MaxStars(d));
  }

  // The theme a pending reward belongs to, or none for a key naming no theme (logged).
  static std::optional<NonogramThemeKey> TryConvertToThemeKey(NonogramThemeRewardKey key);
  // The lobby opens at the first pending reward past the third row, else at the first theme.
  static NonogramThemeKey SnapTheme(std::span<const NonogramThemeRewardKey> pending,
                                    const NonogramGalleryThemeList& list);
  static int RowCount(int themeCount) { return (themeCount + 1) / 2; }
  // The row holding list position p (-1, a theme not in the list, gives the first row).
  static int SnapRow(int position) { return position < 0 ? 0 : position / 2; }
  // Only a theme beyond the first row is scrolled to with a tween.
  static bool AnimatesSnap(int position, bool animate) { return animate && (position < -1 || position > 1); }
  // The list position the goto button leads down to: the theme of the last level played of the
  // difficulty.
  static int GotoItemIndex(NonogramDifficulty d, NonogramLevelIndex progress,
                           const NonogramGalleryThemeList& list);

  enum class GotoButtonMode { Top = 0, Bottom = 1, Inactive = 2 };
  static GotoButtonMode GotoMode(bool tweening, float contentY, int gotoItemIndex);

  // A theme's cell in the lobby: a mystery until one of its levels is solved, then its first
  // picture with a gold star when every level has three, bronze when the theme is merely complete.
  struct ThemeLook {
    bool played = false, completed = false, perfect = false;
    int stars = 0;
  };
  static ThemeLook LookOf(const NonogramThemeResult& result);

  // The button under the centred card.
  enum class Action { Continue, Replay, NotYet, Play };
  struct ActionLook {
    Action action = Action::Play;
    bool inactive = false;  // drawn in the inactive colours; a tap only says "not yet"
    bool adBadge = false;
    int pencilCost = 0;  // shown when above 0
  };
  static ActionLook ActionFor(NonogramLevelKey key, bool hasSnapshot, bool completed,
                              NonogramLevelIndex progress, bool adFree);
};

}  // namespace zintra::nonogram
