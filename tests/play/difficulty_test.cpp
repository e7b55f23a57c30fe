// The choice of difficulty, as a player meets it: the difficulty button beside the play button once
// the twelfth Normal puzzle is solved, pulsing; the selector with Hard padlocked, the lock sprung with
// a tap, Hard chosen, the play button turned to Hard with its bubble, and the first Hard puzzle free.
#include <cstdlib>

#include "app/game_app.h"
#include "modules/game_models/user_data.h"
#include "modules/game_services/transactor.h"
#include "modules/game_services/user_pref.h"
#include "play.h"
#include "screen_reading.h"

namespace zintra::play {
namespace {

// A player twelve Normal puzzles in, with the play button on the tower.
void TwelveSolved(Game& game) {
  // ASSERT_ leaves the enclosing function by a plain return, so this helper has to be void. The
  // trace puts its name on failures raised in here.
  SCOPED_TRACE("twelve solved");
  auto& app = game.Driver().App();
  auto& data = app.GetPlayer().Data();
  // A second cat brings the play button, and the difficulty button hangs under that one.
  ASSERT_TRUE(app.Project().Resolve<Transactor>()->ExecuteDebugAddCat(CatType::Rock));
  // Indices 0 to 11 get three stars each. The results and the progress are separate records, so
  // both are written: NormalLevel is the zero-based index of the next puzzle, 12 after twelve
  // solved. Both are in place before the tap that leaves the title.
  for (int i = 0; i < 12; ++i) data.NonogramNormalModeResultRepo.SetCompleted(NonogramLevelIndex(i), 3);
  data.NonogramProgress.NormalLevel = 12;
  game.Do("wait 1.5");
  game.Do("tap 270 700");
  // TargetAt gives an empty string while nothing on screen can be tapped at that path, so a
  // non-empty answer means that the button has arrived.
  ASSERT_TRUE(
      game.StepUntil(6, [&] { return !TargetAt(game, "NonogramPlayButton/DifficultyButton").empty(); }));
}

TEST(Difficulty, APlayerOpensHardFromTheSelectorAndPlaysItsFirstPuzzleFree) {
  Game game;
  TwelveSolved(game);
  auto& app = game.Driver().App();
  auto& data = app.GetPlayer().Data();
  auto pref = app.Project().Resolve<UserPref>();
  game.Do("wait 0.5");
  Shoot(game, "difficulty_button");
  game.Do("tap " + TargetAt(game, "NonogramPlayButton/DifficultyButton"));
  ASSERT_TRUE(game.StepUntil(2, [&] { return !TargetAt(game, "Panel/Locked").empty(); }));
  game.Do("wait 0.5");
  // The 12 is the number of results TwelveSolved wrote.
  EXPECT_EQ(TextAt(game, "Panel/Normal/Count"), "12/1716");
  Shoot(game, "difficulty_locked");
  // Hard is not there to tap before the lock is sprung.
  EXPECT_TRUE(TargetAt(game, "Panel/Hard").empty());

  game.Do("tap " + TargetAt(game, "Panel/Locked"));
  // Read straight after the tap, with no wait between: the unlock must be stored at once. The wait
  // below comes before Hard is looked up as a target.
  EXPECT_EQ(pref->NonogramHardModeUnlocked.Get(), 1);
  game.Do("wait 1");
  Shoot(game, "difficulty_unlocked");
  std::string hard = TargetAt(game, "Panel/Hard");
  ASSERT_FALSE(hard.empty());
  EXPECT_EQ(TextAt(game, "Panel/Hard/Count"), "0/1992");
  game.Do("tap " + hard);
  EXPECT_EQ(pref->SelectedNonogramDifficulty.Get(), 1);
  // The selector has closed once its Normal entry can no longer be tapped.
  ASSERT_TRUE(game.StepUntil(2, [&] { return TargetAt(game, "Panel/Normal").empty(); }));
  game.Do("wait 0.3");
  // Hard counts its own progress. The label is the index plus one, so Hard at index 0 shows 1,
  // where Normal at 12 would show 13.
  EXPECT_EQ(TextAt(game, "NonogramPlayButton/Button/Level"), "1");
  EXPECT_FALSE(TextAt(game, "NonogramPlayButton/MessageBubble/Text").empty());
  Shoot(game, "difficulty_hard_chosen");

  // Read before the start, so that the comparison at the end shows the puzzle took no pencil.
  const int pencils = data.PencilState.Count().GetValue();
  game.Do("tap " + TargetAt(game, "NonogramPlayButton/Button"));
  ASSERT_TRUE(game.StepUntil(3, [&] { return !game.Do("board").Get("board").IsNull(); }));
  EXPECT_EQ(game.Do("board").Get("board").Get("level").AsString(), "Hard:0");
  EXPECT_EQ(data.PencilState.Count().GetValue(), pencils);
}

// Seven solved puzzles are enough for the difficulty button to show but short of the twelve that
// open Hard, so here a tap on the padlock must explain and not unlock.
TEST(Difficulty, ALockedHardSaysWhatOpensItAndTheChosenDifficultyClosesTheSelectorUnchanged) {
  Game game;
  auto& app = game.Driver().App();
  auto& data = app.GetPlayer().Data();
  ASSERT_TRUE(app.Project().Resolve<Transactor>()->ExecuteDebugAddCat(CatType::Rock));
  for (int i = 0; i < 7; ++i) data.NonogramNormalModeResultRepo.SetCompleted(NonogramLevelIndex(i), 3);
  data.NonogramProgress.NormalLevel = 7;
  game.Do("wait 1.5");
  game.Do("tap 270 700");
  std::string button;
  ASSERT_TRUE(game.StepUntil(
      6, [&] { return !(button = TargetAt(game, "NonogramPlayButton/DifficultyButton")).empty(); }));
  game.Do("tap " + button);
  ASSERT_TRUE(game.StepUntil(2, [&] { return !TargetAt(game, "Panel/Locked").empty(); }));
  game.Do("wait 0.5");
  // The words must name the threshold, 12, and not the 5 puzzles still to go. Only the number is
  // looked for, which leaves the wording free.
  EXPECT_NE(TextAt(game, "Locked/Locked/Desc").find("12"), std::string::npos);
  game.Do("tap " + TargetAt(game, "Panel/Locked"));
  ASSERT_TRUE(game.StepUntil(2, [&] { return !TargetAt(game, "OkPopup/Panel/Ok").empty(); }));
  EXPECT_NE(TextAt(game, "OkPopup/Panel/Content").find("12"), std::string::npos);
  game.Do("tap " + TargetAt(game, "OkPopup/Panel/Ok"));
  game.Do("wait 0.6");
  // Checked after the popup is dismissed, so neither the tap on the padlock nor the Ok may have
  // unlocked Hard.
  EXPECT_EQ(app.Project().Resolve<UserPref>()->NonogramHardModeUnlocked.Get(), 0);
  // The difficulty already chosen closes the selector and changes nothing.
  game.Do("tap " + TargetAt(game, "Panel/Normal"));
  ASSERT_TRUE(game.StepUntil(2, [&] { return TargetAt(game, "Panel/Normal").empty(); }));
  EXPECT_EQ(app.Project().Resolve<UserPref>()->SelectedNonogramDifficulty.Get(), 0);
  // Choosing Hard brings a bubble over the play button; keeping Normal must not.
  EXPECT_TRUE(TextAt(game, "NonogramPlayButton/MessageBubble/Text").empty());
}

TEST(Difficulty, TheSelectorsWordsFitInGermanChineseAndRussian) {
  for (const char* language : {"de", "zh-Hans", "ru"}) {
    SCOPED_TRACE(language);
    AppOptions options;
    options.language = language;
    // The language is an option given to the constructor, so each one needs a new Game and has to
    // be walked from the title again.
    Game game(options);
    TwelveSolved(game);
    game.Do("tap " + TargetAt(game, "NonogramPlayButton/DifficultyButton"));
    ASSERT_TRUE(game.StepUntil(2, [&] { return !TargetAt(game, "Panel/Locked").empty(); }));
    game.Do("wait 0.5");
    Shoot(game, std::string("difficulty_") + language);
    auto texts = game.Do("texts").Get("texts");
    // EXPECT_ keeps the loop going, so one run lists every text that overflows, by path.
    for (std::size_t i = 0; i < texts.Size(); ++i)
      EXPECT_FALSE(texts.At(i).Get("overflows").AsBool()) << texts.At(i).Get("path").AsString();
  }
}

}  // namespace
}  // namespace zintra::play
