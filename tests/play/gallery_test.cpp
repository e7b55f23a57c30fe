// The gallery as a player with some progress takes it: the HUD's gallery button with its dot, the
// lobby with every star counted, a completed theme's reward collected once, a scroll down the
// column of themes, a theme's levels, a solved level replayed from its card and won again, and the
// way back into the gallery at that level.
#include <cstdlib>

#include "app/game_app.h"
#include "board_solver.h"
#include "modules/game_models/user_data.h"
#include "modules/game_services/display_values.h"
#include "modules/game_services/transactor.h"
#include "play.h"
#include "screen_reading.h"

namespace zintra::play {
namespace {

int TargetCount(Game& game, const std::string& suffix) {
  auto targets = game.Do("targets").Get("targets");
  int n = 0;
  for (std::size_t i = 0; i < targets.Size(); ++i)
    n += EndsWith(targets.At(i).Get("path").AsString(), suffix);
  return n;
}

// Every text on screen that does not fit its box, by path.
std::vector<std::string> Overflowing(Game& game) {
  std::vector<std::string> out;
  auto texts = game.Do("texts").Get("texts");
  for (std::size_t i = 0; i < texts.Size(); ++i) {
    auto overflow = texts.At(i).Get("overflows");
    if (!overflow.IsNull() && overflow.AsBool()) out.push_back(texts.At(i).Get("path").AsString());
  }
  return out;
}

// A player through the first theme of Normal (level 6 with two stars, so not perfect), one level of
// the second, and the first theme's reward still to collect.
void GiveProgress(UserData& data) {
  for (int level = 0; level < 12; ++level)
    data.NonogramNormalModeResultRepo.SetCompleted(level, level == 5 ? 2 : 3);
  data.NonogramNormalModeResultRepo.SetCompleted(12, 1);
  data.NonogramProgress.NormalLevel = 13;
  data.NonogramThemeRewards.Set({NonogramDifficulty::Normal, 0});
}

std::string OpenGallery(Game& game) {
  auto& app = game.Driver().App();
  EXPECT_TRUE(app.Project().Resolve<Transactor>()->ExecuteDebugAddCat(CatType::Rock));
  GiveProgress(app.GetPlayer().Data());
  game.Do("wait 1.5");
  game.Do("tap 270 700");
  std::string button;
  EXPECT_TRUE(game.StepUntil(8, [&] { return !(button = TargetAt(game, "GalleryButton/Button")).empty(); }));
  game.Do("wait 2");  // the camera's walk and the HUD's fade
  return button;
}

TEST(Gallery, APlayerCollectsAThemeRewardOnceAndScrollsTheThemes) {
  Game game;
  auto& data = game.Driver().App().GetPlayer().Data();
  const std::string button = OpenGallery(game);
  ASSERT_FALSE(button.empty());
  Shoot(game, "gallery_tower");
  game.Do("tap " + button);
  ASSERT_TRUE(game.StepUntil(3, [&] { return !TextAt(game, "NonogramGallery/Progress/Count").empty(); }));
  game.Do("wait 1");
  // 11 levels of three stars, one of two, and one star in the second theme.
  EXPECT_EQ(TextAt(game, "NonogramGallery/Progress/Count"), "36 / 11124");
  EXPECT_EQ(TextAt(game, "0/Left/Name"), "Nature");
  game.Do("wait 1");  // the tower's tune has faded into the gallery's
  auto sound = game.Do("sound").Get("sound");
  EXPECT_EQ(sound.Get("music").IsNull() ? "" : sound.Get("music").AsString(), "Bgm_NonogramGallery");
  ASSERT_FALSE(sound.Get("peak_dbfs").IsNull());
  EXPECT_LT(sound.Get("peak_dbfs").AsDouble(), -1.0);
  EXPECT_GT(sound.Get("peak_dbfs").AsDouble(), -40.0);
  Shoot(game, "gallery_lobby");
  EXPECT_TRUE(Overflowing(game).empty());

  // Two taps on the badge in one frame pay the theme's 3 gold once.
  const int gold = data.Wallet.RawGold();
  const std::string badge = TargetAt(game, "GalleryRewardBadge");
  ASSERT_FALSE(badge.empty());
  // While another change to the save is under way the claim waits: nothing is paid and the badge stays.
  auto transactor = game.Driver().App().Project().Resolve<Transactor>();
  ASSERT_TRUE(transactor->Begin(TransactionType::MissionStart));
  game.Do("tap " + badge);
  game.Do("wait 0.6");
  EXPECT_EQ(data.Wallet.RawGold(), gold);
  EXPECT_EQ(TargetCount(game, "GalleryRewardBadge"), 1);
  transactor->End();
  game.Do("tap " + badge);
  game.Do("tap " + badge);
  game.Do("wait 0.2");
  game.Do("tap " + badge);
  game.Do("wait 1.5");
  EXPECT_EQ(data.Wallet.RawGold(), gold + 3);
  EXPECT_FALSE(data.NonogramThemeRewards.Any());
  EXPECT_EQ(TargetCount(game, "GalleryRewardBadge"), 0);
  EXPECT_EQ(game.Driver().App().Project().Resolve<DisplayValues>()->Gold.Value(), gold + 3)
      << "the coins landed in the gold pill";

  // A drag up the column brings later rows, made from the cells that scrolled away.
  game.Do("down 270 700");
  for (int i = 1; i <= 8; ++i) game.Do("move 270 " + std::to_string(700 - 50 * i));
  game.Do("up");
  game.Do("wait 1");
  EXPECT_EQ(TextAt(game, "0/Left/Name"), "") << "the first row is out of view";
  EXPECT_FALSE(TextAt(game, "NameMystery").empty()) << "unplayed themes further down are covered";
  Shoot(game, "gallery_scrolled");
  // The lobby does not use the back key: the gallery closes.
  game.Do("key back");
  EXPECT_TRUE(game.StepUntil(1, [&] { return TextAt(game, "NonogramGallery/Progress/Count").empty(); }));
  game.Do("wait 1.5");
  game.Do("sound");
  game.Do("wait 0.5");
  sound = game.Do("sound").Get("sound");
  const std::string after = sound.Get("music").IsNull() ? "" : sound.Get("music").AsString();
  EXPECT_EQ(after.rfind("Bgm_TowerScene", 0), 0u) << "the tower's tunes again, not " << after;
  EXPECT_EQ(game.Do("wait 0.1").Get("errors").Size(), 0u);
}

TEST(Gallery, ASolvedLevelReplayedFromTheGalleryLeadsBackToIt) {
  Game game;
  auto& data = game.Driver().App().GetPlayer().Data();
  const std::string button = OpenGallery(game);
  ASSERT_FALSE(button.empty());
  data.NonogramThemeRewards.Clear();  // no badge over the theme's picture
  game.Do("tap " + button);
  std::string cell;
  ASSERT_TRUE(game.StepUntil(3, [&] { return !(cell = TargetAt(game, "0/Left")).empty(); }));
  game.Do("wait 1");
  game.Do("tap " + cell);
  game.Do("wait 0.5");
  EXPECT_EQ(TextAt(game, "Inner/TitlePlate/Title"), "Nature");
  EXPECT_EQ(TextAt(game, "NonogramGallery/Progress/Count"), "35 / 36");
  EXPECT_EQ(TextAt(game, "Inner/Action/Label"), "Play again");
  Shoot(game, "gallery_theme");
  EXPECT_TRUE(Overflowing(game).empty());

  // On to level 6, the one with two stars, and play it again.
  const std::string next = TargetAt(game, "Inner/Next");
  for (int i = 0; i < 5; ++i) {
    game.Do("tap " + next);
    game.Do("wait 0.4");
  }
  EXPECT_EQ(TextAt(game, "Content/5/Name"), "Cloud");
  const int pencils = data.PencilState.Count().GetValue();
  game.Do("tap " + TargetAt(game, "Inner/Action"));
  ASSERT_TRUE(game.StepUntil(4, [&] { return !game.Do("board").Get("board").IsNull(); }));
  EXPECT_EQ(game.Do("board").Get("board").Get("level").AsString(), "Normal:5");
  EXPECT_EQ(data.PencilState.Count().GetValue(), pencils) << "a replay costs no pencil";
  EXPECT_TRUE(game.StepUntil(1, [&] { return TextAt(game, "NonogramGallery/Progress/Count").empty(); }))
      << "the gallery closed";

  SolveOnScreen(game);
  std::string accept;
  ASSERT_TRUE(game.StepUntil(6, [&] { return !(accept = TargetAt(game, "Reward/Accept")).empty(); }));
  game.Do("tap " + accept);
  std::string back;
  ASSERT_TRUE(
      game.StepUntil(6, [&] { return !(back = TargetAt(game, "Actions/BackToGallery/Button")).empty(); }));
  game.Do("tap " + back);
  ASSERT_TRUE(game.StepUntil(4, [&] { return game.Do("board").Get("board").IsNull(); }));
  ASSERT_TRUE(game.StepUntil(3, [&] { return TextAt(game, "Inner/TitlePlate/Title") == "Nature"; }))
      << "the gallery opened again at the theme";
  game.Do("wait 0.5");
  EXPECT_EQ(TextAt(game, "NonogramGallery/Progress/Count"), "36 / 36");
  EXPECT_EQ(TextAt(game, "Content/5/Name"), "Cloud") << "at the level just played";
  Shoot(game, "gallery_back");
  // The back key goes to the lobby first.
  game.Do("key back");
  game.Do("wait 0.5");
  EXPECT_TRUE(TextAt(game, "Inner/TitlePlate/Title").empty());
  EXPECT_FALSE(TextAt(game, "0/Left/Name").empty());

  // The next level of the second theme is played for a pencil, and the gallery makes way for it.
  game.Do("tap " + TargetAt(game, "0/Right"));
  game.Do("wait 0.5");
  game.Do("tap " + TargetAt(game, "Inner/Next"));
  game.Do("wait 0.5");
  EXPECT_EQ(TextAt(game, "Inner/Action/Label"), "Play");
  EXPECT_EQ(TextAt(game, "Inner/Action/Cost/Count"), "1");
  const int before = data.PencilState.Count().GetValue();
  game.Do("tap " + TargetAt(game, "Inner/Action"));
  ASSERT_TRUE(game.StepUntil(4, [&] { return !game.Do("board").Get("board").IsNull(); }));
  EXPECT_EQ(game.Do("board").Get("board").Get("level").AsString(), "Normal:13");
  EXPECT_EQ(data.PencilState.Count().GetValue(), before - 1);
  EXPECT_TRUE(game.StepUntil(1, [&] { return TextAt(game, "NonogramGallery/Progress/Count").empty(); }));
  EXPECT_EQ(game.Do("wait 0.1").Get("errors").Size(), 0u);
}

// Every word of the lobby, a theme's levels and the "not yet" bubble fits its box in the languages
// with the longest words and with the widest glyphs.
TEST(Gallery, TheWordsFitInGermanAndChinese) {
  for (const std::string language : {"de", "zh-Hans"}) {
    AppOptions options;
    options.language = language;
    Game game(options);
    const std::string button = OpenGallery(game);
    ASSERT_FALSE(button.empty());
    game.Do("tap " + button);
    ASSERT_TRUE(game.StepUntil(3, [&] { return !TargetAt(game, "0/Right").empty(); }));
    game.Do("wait 1");
    Shoot(game, "gallery_lobby_" + language);
    EXPECT_EQ(Overflowing(game), std::vector<std::string>{}) << language;
    game.Do("tap " + TargetAt(game, "0/Right"));  // the second theme: one level solved
    game.Do("wait 0.5");
    EXPECT_EQ(Overflowing(game), std::vector<std::string>{}) << language;
    const std::string next = TargetAt(game, "Inner/Next");
    for (int i = 0; i < 2; ++i) {
      game.Do("tap " + next);
      game.Do("wait 0.4");
    }
    game.Do("tap " + TargetAt(game, "Inner/Action"));  // level 3 is not yet to be played
    game.Do("wait 0.3");
    EXPECT_FALSE(TextAt(game, "SpeechBubble/Text").empty()) << language;
    Shoot(game, "gallery_not_yet_" + language);
    EXPECT_EQ(Overflowing(game), std::vector<std::string>{}) << language;
    EXPECT_TRUE(game.Do("board").Get("board").IsNull()) << "nothing started";
  }
}

}  // namespace
}  // namespace zintra::play
