// The road from the tower into a puzzle and back, as a player takes it: the play button, the first
// two levels solved from the clues, each result with its stars and gold, the next puzzle, and the
// tower again with the gold counted and the next level on the button.
#include <cstdlib>

#include "app/game_app.h"
#include "board_solver.h"
#include "modules/game_models/user_data.h"
#include "modules/game_services/display_values.h"
#include "modules/game_services/transactor.h"
#include "modules/game_services/user_pref.h"
#include "play.h"
#include "screen_reading.h"

namespace zintra::play {
namespace {

// These tests walk the level's own road; the lessons on the first levels are walked in
// tutorial_test.cpp.
void LessonsSeen(Game& game) {
  game.Driver().App().Project().Resolve<UserPref>()->NonogramActionButtonTutorialDone.Set(1);
}

// From the title into the tower, and through the play button onto the next level's board.
void PlayFromTheTower(Game& game) {
  game.Do("wait 1.5");
  game.Do("tap 270 700");
  std::string play;
  ASSERT_TRUE(
      game.StepUntil(6, [&] { return !(play = TargetAt(game, "NonogramPlayButton/Button")).empty(); }));
  game.Do("tap " + play);
  ASSERT_TRUE(game.StepUntil(3, [&] { return !game.Do("board").Get("board").IsNull(); }));
  game.Do("wait 0.5");
}

// Solves the level on screen and collects its gold; the result's buttons are then up.
void WinAndCollect(Game& game, const std::string& name) {
  SolveOnScreen(game);
  std::string accept;
  ASSERT_TRUE(game.StepUntil(6, [&] { return !(accept = TargetAt(game, "Reward/Accept")).empty(); }))
      << "no gold to collect after " << name;
  Shoot(game, name + "_result");
  game.Do("tap " + accept);
  game.Do("tap " + accept);  // a second tap on the way out collects nothing more
}

TEST(LevelFlow, ANewPlayerPlaysTheFirstTwoLevelsFromTheTowerAndComesBack) {
  Game game;
  LessonsSeen(game);
  auto& app = game.Driver().App();
  auto& data = app.GetPlayer().Data();
  // A second cat brings the play button.
  ASSERT_TRUE(app.Project().Resolve<Transactor>()->ExecuteDebugAddCat(CatType::Rock));
  game.Do("wait 1.5");
  game.Do("tap 270 700");
  std::string play;
  ASSERT_TRUE(
      game.StepUntil(6, [&] { return !(play = TargetAt(game, "NonogramPlayButton/Button")).empty(); }));
  EXPECT_EQ(TextAt(game, "NonogramPlayButton/Button/Level"), "1");
  const int pencils = data.PencilState.Count().GetValue();

  // Two taps in one frame start one level and pay one pencil.
  game.Do("tap " + play);
  game.Do("tap " + play);
  ASSERT_TRUE(game.StepUntil(3, [&] { return !game.Do("board").Get("board").IsNull(); }));
  EXPECT_EQ(game.Do("board").Get("board").Get("level").AsString(), "Normal:0");
  EXPECT_EQ(data.PencilState.Count().GetValue(), pencils - 1);
  game.Do("wait 0.5");
  const auto levelMusic = game.Do("sound").Get("sound").Get("music");
  EXPECT_EQ(levelMusic.IsNull() ? "" : levelMusic.AsString(), "Bgm_NonogramGameScene");

  WinAndCollect(game, "level1");
  EXPECT_EQ(data.NonogramNormalModeResultRepo.GetStarCount(0), 3);
  std::string next;
  ASSERT_TRUE(
      game.StepUntil(6, [&] { return !(next = TargetAt(game, "Actions/NextLevel/Button")).empty(); }));
  EXPECT_EQ(TextAt(game, "ResultPanel/Gold/Count"), "5");
  // The first tutorial level leads on to the second; the back key presses that button too.
  game.Do("key back");
  ASSERT_TRUE(game.StepUntil(3, [&] {
    auto board = game.Do("board").Get("board");
    return !board.IsNull() && board.Get("level").AsString() == "Normal:1";
  }));

  WinAndCollect(game, "level2");
  std::string tower;
  ASSERT_TRUE(
      game.StepUntil(6, [&] { return !(tower = TargetAt(game, "Actions/GoToTower/Button")).empty(); }));
  EXPECT_EQ(TextAt(game, "ResultPanel/Gold/Count"), "10");
  // The last tutorial level clears the tutorial's flag and tells the save.
  EXPECT_TRUE(data.FlagList.IsOff(FlagKey::NonogramTutorial));
  game.Do("tap " + tower);
  ASSERT_TRUE(game.StepUntil(3, [&] { return game.Do("board").Get("board").IsNull(); }));
  game.Do("wait 0.5");
  Shoot(game, "tower_after");
  EXPECT_EQ(TextAt(game, "NonogramPlayButton/Button/Level"), "3");
  // The level's tune leaves the music stack and the tower's playlist comes back beneath it.
  const auto music = game.Do("sound").Get("sound").Get("music");
  const std::string tune = music.IsNull() ? "" : music.AsString();
  EXPECT_TRUE(tune == "Bgm_TowerScene" || tune == "Bgm_TowerScene_Garden") << tune;
  EXPECT_EQ(data.Wallet.RawGold(), 10);
  EXPECT_EQ(app.Project().Resolve<DisplayValues>()->Gold.Value(), 10);
  EXPECT_EQ(data.NonogramProgress.NormalLevel, 2);
  EXPECT_EQ(game.Do("wait 0.1").Get("errors").Size(), 0u);
}

TEST(LevelFlow, TheMenuLeavesALevelWithItsMarksKeptAndItResumesFree) {
  Game game;
  LessonsSeen(game);
  auto& app = game.Driver().App();
  auto& data = app.GetPlayer().Data();
  ASSERT_TRUE(app.Project().Resolve<Transactor>()->ExecuteDebugAddCat(CatType::Rock));
  ASSERT_NO_FATAL_FAILURE(PlayFromTheTower(game));
  const int pencils = data.PencilState.Count().GetValue();
  auto board = game.Do("board").Get("board");
  const Cells cells = CellsOf(board);
  const auto solution = Solve(board);
  for (int c = 0; c < cells.n; ++c)
    if (solution[0][c] == 1) {
      game.Do("tap " + cells.At(c, 0));
      break;
    }
  const auto marks = game.Do("board").Get("board").Get("marks").Dump();

  // The back key opens the menu; the cross pad is chosen there; leaving goes back to the tower.
  game.Do("key back");
  std::string cross, leave;
  ASSERT_TRUE(game.StepUntil(1, [&] { return !(cross = TargetAt(game, "Controls/Cross")).empty(); }));
  game.Do("tap " + cross);
  EXPECT_EQ(app.Project().Resolve<UserPref>()->NonogramControlType.Get(), 1);
  Shoot(game, "menu");
  // The tips over the menu turn either way round; the back key closes them, not the menu.
  game.Do("tap " + TargetAt(game, "Panel/Tips"));
  std::string prev;
  ASSERT_TRUE(game.StepUntil(1, [&] { return !(prev = TargetAt(game, "Panel/Prev")).empty(); }));
  EXPECT_EQ(TextAt(game, "Panel/Indicator"), "1/3");
  game.Do("tap " + prev);
  game.Do("wait 0.3");
  EXPECT_EQ(TextAt(game, "Panel/Indicator"), "3/3");
  Shoot(game, "tips");
  game.Do("key back");
  game.Do("wait 0.1");
  EXPECT_TRUE(TargetAt(game, "Panel/Prev").empty());
  EXPECT_FALSE(TargetAt(game, "Buttons/Exit").empty());
  leave = TargetAt(game, "Buttons/Exit");
  game.Do("tap " + leave);
  ASSERT_TRUE(game.StepUntil(3, [&] { return game.Do("board").Get("board").IsNull(); }));
  game.Do("wait 0.5");
  EXPECT_EQ(TextAt(game, "NonogramPlayButton/Button/Level"), "1");

  // The same level again, as it was left, and no pencil for it.
  game.Do("tap " + TargetAt(game, "NonogramPlayButton/Button"));
  ASSERT_TRUE(game.StepUntil(3, [&] { return !game.Do("board").Get("board").IsNull(); }));
  EXPECT_EQ(game.Do("board").Get("board").Get("marks").Dump(), marks);
  EXPECT_EQ(data.PencilState.Count().GetValue(), pencils);
  EXPECT_EQ(game.Do("wait 0.1").Get("errors").Size(), 0u);
}

TEST(LevelFlow, WithNoHintItemLeftTheHintButtonOffersTenForAVideo) {
  Game game;
  LessonsSeen(game);
  auto& app = game.Driver().App();
  auto& data = app.GetPlayer().Data();
  auto transactor = app.Project().Resolve<Transactor>();
  ASSERT_TRUE(transactor->ExecuteDebugAddCat(CatType::Rock));
  while (data.Wallet.HintItem() > 0) ASSERT_TRUE(transactor->ExecuteNonogramUseHintItem());
  ASSERT_NO_FATAL_FAILURE(PlayFromTheTower(game));
  game.Do("tap " + TargetAt(game, "Controls/Hint"));
  std::string yes;
  ASSERT_TRUE(game.StepUntil(2, [&] { return !(yes = TargetAt(game, "Buttons/Yes")).empty(); }))
      << game.Do("targets").Dump();
  game.Do("wait 0.5");
  Shoot(game, "hint_refill");
  game.Do("tap " + yes);
  ASSERT_TRUE(game.StepUntil(2, [&] { return data.Wallet.HintItem() == 10; }));
  EXPECT_EQ(game.Do("wait 0.1").Get("errors").Size(), 0u);
}

}  // namespace
}  // namespace zintra::play
