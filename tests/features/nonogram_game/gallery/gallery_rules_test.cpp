/*
 * Checks the gallery's decisions as plain functions of positions, progress and stars, with no list
 * view behind them: where the list opens, where its buttons lead, how a theme looks and what a
 * level offers. Positions refer to one list built by AllThemes, 143 Normal themes followed by the
 * Hard ones, and Reward turns such a position back into the key a pending reward is stored under.
 * The last test turns pixels into a texture and then counts the reads of a picture that cannot be
 * loaded. Where log lines are counted, the capture is created before the call that writes them.
 */
#include "features/nonogram_game/gallery/gallery_rules.h"

#include <gtest/gtest.h>

#include "features/nonogram_game/gallery/gallery_pictures.h"
#include "log_capture.h"
#include "modules/game_data/skin_tables.h"
#include "modules/game_models/nonogram_progress.h"

namespace zintra::nonogram {
namespace {

using Rules = NonogramGalleryRules;

// Every Normal theme, then every Hard one, as the game orders them.
NonogramGalleryThemeList AllThemes() {
  std::vector<NonogramThemeKey> themes;
  // The order of the two difficulties matters: the expected positions, such as 144 for a Hard
  // theme, count the Normal themes first.
  for (auto d : {NonogramDifficulty::Normal, NonogramDifficulty::Hard})
    for (auto t : NonogramThemeCollection::GetList(d)) themes.push_back(t);
  return NonogramGalleryThemeList(std::move(themes));
}

// The index in a reward key counts within its own difficulty, not along the whole list, so the
// pair is needed to name a theme.
NonogramThemeRewardKey Reward(int position, const NonogramGalleryThemeList& list) {
  const auto theme = list.Data[position];
  return {NonogramThemeKeyUtils::Difficulty(theme),
          NonogramThemeIndex(NonogramThemeCollection::ToIndex(theme))};
}

TEST(GalleryRules, TheLobbyOpensAtTheFirstPendingRewardPastTheThirdRow) {
  const auto list = AllThemes();
  ASSERT_EQ(list.Count(), 392);
  EXPECT_EQ(Rules::SnapTheme({}, list), NonogramThemeKey{1});
  // A theme at position 4 is near enough to be seen at the top; one at 7 is not.
  const std::vector<NonogramThemeRewardKey> near{Reward(4, list)}, far{Reward(4, list), Reward(7, list)};
  // With two themes to a row, position 4 lies in the third row, which is in view without
  // scrolling, while 7 lies in the fourth.
  EXPECT_EQ(Rules::SnapTheme(near, list), NonogramThemeKey{1});
  EXPECT_EQ(Rules::SnapTheme(far, list), list.Data[7]);
  EXPECT_EQ(Rules::SnapRow(7), 3);
  EXPECT_TRUE(Rules::AnimatesSnap(7, true));
  EXPECT_FALSE(Rules::AnimatesSnap(7, false)) << "opened at a theme and back: placed at once";
  EXPECT_FALSE(Rules::AnimatesSnap(1, true)) << "the first row needs no scroll";
  EXPECT_EQ(Rules::SnapRow(-1), 0);
  // A stored key naming no theme is skipped, with one line in the log.
  eng::test::LogCapture log;
  // Index 200 is past the 143 Normal themes, so the first key fits nothing and the search must go
  // on to the second.
  const std::vector<NonogramThemeRewardKey> broken{{NonogramDifficulty::Normal, 200}, Reward(300, list)};
  EXPECT_EQ(Rules::SnapTheme(broken, list), list.Data[300]);
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST(GalleryRules, RowsHoldTwoThemesAndTheLastMayHoldOne) {
  EXPECT_EQ(Rules::RowCount(392), 196);
  // An odd count rounds up: 391 themes fill 195 rows and leave one theme for row 196.
  EXPECT_EQ(Rules::RowCount(391), 196);
  EXPECT_EQ(Rules::RowCount(1), 1);
}

TEST(GalleryRules, TheGotoButtonPointsUpWhenFarDownAndDownToTheLastLevelPlayed) {
  using M = Rules::GotoButtonMode;
  EXPECT_EQ(Rules::GotoMode(true, 5000, 40), M::Inactive) << "never while the list is tweened";
  // Far down the list the button points up whatever the player's position is, 40 or 0; that
  // position only counts near the top.
  EXPECT_EQ(Rules::GotoMode(false, 1691, 40), M::Top);
  EXPECT_EQ(Rules::GotoMode(false, 1691, 0), M::Top);
  EXPECT_EQ(Rules::GotoMode(false, 100, 5), M::Inactive) << "the player's theme is in view at the top";
  EXPECT_EQ(Rules::GotoMode(false, 100, 6), M::Bottom);
  const auto list = AllThemes();
  EXPECT_EQ(Rules::GotoItemIndex(NonogramDifficulty::Normal, 0, list), 0);
  EXPECT_EQ(Rules::GotoItemIndex(NonogramDifficulty::Normal, 100, list), 8) << "level 99 is in theme 9";
  // Progress 9 makes 8 the last level played. A Hard theme has 8 levels, so 8 / 8 = 1, and 143 + 1
  // = 144.
  EXPECT_EQ(Rules::GotoItemIndex(NonogramDifficulty::Hard, 9, list), 144) << "after the 143 Normal themes";
}

TEST(GalleryRules, AThemeIsPlayedCompletedAndPerfectByItsStars) {
  NonogramResultRepo repo({}, NonogramDifficulty::Hard);
  auto look = Rules::LookOf(repo[0]);
  EXPECT_FALSE(look.played);
  repo.SetCompleted(3, 2);
  look = Rules::LookOf(repo[0]);
  EXPECT_TRUE(look.played);
  EXPECT_FALSE(look.completed);
  // Seven levels with 3 stars and one with 2 make 7 * 3 + 2 = 23, one short of perfect though each
  // level is solved.
  for (int l = 0; l < 8; ++l) repo.SetCompleted(l, l == 3 ? 2 : 3);
  look = Rules::LookOf(repo[0]);
  EXPECT_TRUE(look.completed);
  EXPECT_FALSE(look.perfect) << "a bronze star";
  EXPECT_EQ(look.stars, 23);
  repo.SetCompleted(3, 3);
  EXPECT_TRUE(Rules::LookOf(repo[0]).perfect);
  EXPECT_EQ(Rules::ThemeProgress(24, NonogramDifficulty::Hard), "24 / 24");
  EXPECT_EQ(Rules::ThemeProgress(17, NonogramDifficulty::Normal), "17 / 36");
  // The total is the stars of all themes: 143 * 36 for Normal and 249 * 24 for Hard, 5148 + 5976 =
  // 11124.
  EXPECT_EQ(Rules::LobbyProgress(240), "240 / 11124");
}

TEST(GalleryRules, TheActionButtonFollowsTheCentredLevel) {
  using A = Rules::Action;
  struct Case {
    const char* what;
    NonogramLevelKey key;
    bool snapshot, completed;
    int progress;
    bool adFree;
    A action;
    bool inactive, adBadge;
    int cost;
  };
  // The cases also fix which fact wins: a saved board comes before a solved level, and both come
  // before progress. Progress is the index of the next level to play, so with 10 the level 10 is
  // open and 11 is not.
  const Case cases[] = {
      {"a saved board, even of a solved level", NonogramLevelKey::Normal(3), true, true, 10, false,
       A::Continue, false, false, 0},
      {"solved: again, for an ad", NonogramLevelKey::Normal(3), false, true, 10, false, A::Replay, false,
       true, 0},
      {"solved, ad-free: no ad badge", NonogramLevelKey::Normal(3), false, true, 10, true, A::Replay, false,
       false, 0},
      {"the next level: a pencil", NonogramLevelKey::Normal(10), false, false, 10, false, A::Play, false,
       false, 1},
      {"the next hard level: two", NonogramLevelKey::Hard(10), false, false, 10, false, A::Play, false, false,
       2},
      {"one further: not yet", NonogramLevelKey::Normal(11), false, false, 10, false, A::NotYet, true, false,
       0},
      {"the first hard level opens elsewhere", NonogramLevelKey::Hard(0), false, false, 0, false, A::NotYet,
       true, false, 0},
      {"the first hard level with a board", NonogramLevelKey::Hard(0), true, false, 0, false, A::Continue,
       false, false, 0},
  };
  for (const auto& c : cases) {
    const auto look =
        Rules::ActionFor(c.key, c.snapshot, c.completed, NonogramLevelIndex(c.progress), c.adFree);
    EXPECT_EQ(look.action, c.action) << c.what;
    EXPECT_EQ(look.inactive, c.inactive) << c.what;
    EXPECT_EQ(look.adBadge, c.adBadge) << c.what;
    EXPECT_EQ(look.pencilCost, c.cost) << c.what;
  }
}

TEST(GalleryPictures, APictureIsOneCrispTexelACellWithEmptyCellsClear) {
  std::vector<Rgba> pixels(25);
  pixels[0] = {200, 10, 20, 255};
  pixels[24] = {1, 2, 3, 5};  // too faint to be a filled cell
  auto texture = NonogramGalleryPictures::ToTexture(pixels);
  ASSERT_EQ(texture->Width(), 5);
  EXPECT_EQ(texture->Filter(), eng::TextureFilter::Point);
  const auto texels = texture->Texels();
  EXPECT_EQ(texels[0], 200);
  EXPECT_EQ(texels[3], 255);
  // Four bytes a texel put the alpha of cell 24 at 4 * 24 + 3 = 99. Its source alpha of 5 is not
  // carried over; the cell becomes fully clear.
  EXPECT_EQ(texels[4 * 24 + 3], 0);
  // Read once and kept: a second look reads nothing.
  int reads = 0;
  // The reader finds nothing, so this checks that a failure is remembered as well: the second Get
  // neither reads nor logs again.
  NonogramGalleryPictures pictures([&](const std::string&) -> std::optional<std::string> {
    ++reads;
    return std::nullopt;
  });
  eng::test::LogCapture log;
  EXPECT_EQ(pictures.Get({1, 1}, true), nullptr);
  EXPECT_EQ(pictures.Get({1, 1}, true), nullptr);
  EXPECT_EQ(reads, 2) << "the easier picture, then the plain one, once";
  EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
}  // namespace zintra::nonogram
