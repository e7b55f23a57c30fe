// Plays puzzles as a player who knows only nonograms: it reads the clues off the board the driver
// reports, works the answer out line by line, and writes it with taps, drags and the mode toggle.
#include <string>
#include <vector>

#include "app/game_app.h"
#include "board_solver.h"
#include "features/nonogram_game/level/nonogram_game.h"
#include "features/nonogram_game/level/nonogram_level_starter.h"
#include "modules/game_services/user_pref.h"
#include "play.h"

namespace zintra::play {
namespace {

std::string ToggleAt(Game& game) {
  auto targets = game.Do("targets").Get("targets");
  for (std::size_t i = 0; i < targets.Size(); ++i)
    if (targets.At(i).Get("path").AsString().find("Controls/Touch") != std::string::npos)
      return std::to_string(static_cast<int>(targets.At(i).Get("x").AsDouble())) + " " +
             std::to_string(static_cast<int>(targets.At(i).Get("y").AsDouble()));
  ADD_FAILURE() << "no mode toggle among the targets";
  return "0 0";
}

// The first levels' lessons would have the board first; these tests play it straight away.
void LessonsSeen(Game& game) {
  game.Driver().App().Project().Resolve<UserPref>()->NonogramActionButtonTutorialDone.Set(1);
}

// Fills every run of each row with one drag (a tap for a single cell), and crosses one empty cell in
// cross mode first, as a player checking the toggle would.
void PlayLevel(const std::string& level) {
  Game game;
  LessonsSeen(game);
  ASSERT_TRUE(game.Do("level " + level).Get("ok").AsBool());
  auto board = game.Do("board").Get("board");
  ASSERT_FALSE(board.IsNull());
  auto solution = Solve(board);
  const Cells cells = CellsOf(board);
  const int n = cells.n;
  for (const auto& row : solution)
    for (int v : row) ASSERT_NE(v, -1) << "the clues alone should finish the puzzle";

  // One empty cell crossed in cross mode, then back to filling.
  std::string toggle = ToggleAt(game);
  game.Do("tap " + toggle);
  EXPECT_EQ(game.Do("board").Get("board").Get("mode").AsString(), "cross");
  for (int r = 0, done = 0; r < n && !done; ++r)
    for (int c = 0; c < n && !done; ++c)
      if (solution[r][c] == 0 && board.Get("marks").At(r).AsString()[c] == '.') {
        game.Do("tap " + cells.At(c, r));
        EXPECT_EQ(game.Do("board").Get("board").Get("marks").At(r).AsString()[c], 'x');
        done = 1;
      }
  game.Do("tap " + toggle);
  EXPECT_EQ(game.Do("board").Get("board").Get("mode").AsString(), "fill");

  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n;) {
      if (solution[r][c] != 1) {
        ++c;
        continue;
      }
      int end = c;
      while (end + 1 < n && solution[r][end + 1] == 1) ++end;
      if (end == c) {
        game.Do("tap " + cells.At(c, r));
      } else {
        game.Do("down " + cells.At(c, r));
        game.Do("move " + cells.At(end, r));
        game.Do("up");
      }
      c = end + 1;
    }
  auto after = game.Do("board").Get("board");
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c)
      if (solution[r][c] == 1)
        EXPECT_EQ(after.Get("marks").At(r).AsString()[c], '#') << level << " " << r << "," << c;
  // Solved without a wrong guess.
  std::string mistakes;
  auto texts = game.Do("texts").Get("texts");
  for (std::size_t i = 0; i < texts.Size(); ++i)
    if (texts.At(i).Get("path").AsString().find("Mistakes/Value") != std::string::npos)
      mistakes = texts.At(i).Get("text").AsString();
  EXPECT_EQ(mistakes, "0") << level;
  // The closing sequence takes the controls away: nothing of them is left to tap.
  game.Do("wait 3");
  auto targets = game.Do("targets").Get("targets");
  for (std::size_t i = 0; i < targets.Size(); ++i)
    EXPECT_EQ(targets.At(i).Get("path").AsString().find("Controls/"), std::string::npos) << level;
  EXPECT_EQ(game.Do("wait 0.1").Get("errors").Size(), 0u) << level;
}

TEST(NonogramBoard, APlayerSolvesLevelsOfEverySizeByTouch) {
  PlayLevel("normal 0");    // 5 x 5
  PlayLevel("normal 40");   // 10 x 10, with crosses given
  PlayLevel("theme 79 2");  // 15 x 15, eight clues in a lane
}

// The cross keys: the cursor starts at the centre, the arrow keys move it (wrapping), and holding the
// confirm key writes a fill on every cell the cursor reaches; a wrong cell counts a guess and stops it.
TEST(NonogramBoard, TheCrossKeysMoveTheCursorAndWriteWhileHeld) {
  Game game;
  LessonsSeen(game);
  ASSERT_TRUE(game.Do("level normal 0").Get("ok").AsBool());  // 5 x 5
  auto* context = nonogram::NonogramLevelStarter::Current(game.Driver().App().GetLoop());
  ASSERT_NE(context, nullptr);
  auto& level = context->GetObject().GetRequired<nonogram::NonogramGame>();
  level.ChangeControlType(nonogram::NonogramControlType::Cross);
  game.Do("wait 0.1");
  auto board = game.Do("board").Get("board");
  auto solution = Solve(board);
  // Walk to a filled cell of the top row from the centre (2, 2 counted from the bottom: row 2 of 5).
  int target = -1;
  for (int c = 0; c < 5 && target < 0; ++c)
    if (solution[0][c] == 1) target = c;
  ASSERT_GE(target, 0);
  for (int i = 0; i < 2; ++i) game.Do("key up");  // row 2 from the top to row 0
  for (int c = 2; c > target; --c) game.Do("key left");
  for (int c = 2; c < target; ++c) game.Do("key right");
  game.Do("key confirm");
  EXPECT_EQ(game.Do("board").Get("board").Get("marks").At(0).AsString()[target], '#');
  // Up from the top row wraps to the bottom row; nothing is written with the key released.
  game.Do("key up");
  EXPECT_EQ(game.Do("board").Get("board").Get("marks").At(4).AsString()[target],
            board.Get("marks").At(4).AsString()[target]);
  EXPECT_EQ(game.Do("wait 0.1").Get("errors").Size(), 0u);
}

}  // namespace
}  // namespace zintra::play
