// A brand-new player is taken into the puzzle by the lessons alone: Mochi's first story, the play
// button, two scripted levels that let only the asked-for cells be filled, the closing words after
// each reward, the explanation of the action buttons on the third level, and the tower again. The
// walk reads only what a player sees (texts, targets and the board), in three languages.
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "board_solver.h"
#include "engine/ui/canvas.h"
#include "features/nonogram_game/level/nonogram_game.h"
#include "features/nonogram_game/level/nonogram_level_starter.h"
#include "features/nonogram_tutorial/tutorial_command_player.h"
#include "features/nonogram_tutorial/tutorial_flow.h"
#include "modules/game_models/user_data.h"
#include "modules/game_services/save_flag.h"
#include "modules/game_services/user_pref.h"
#include "modules/scenario/commands.h"
#include "modules/scenario/scenario_player.h"
#include "play.h"

namespace zintra::play {
namespace {

constexpr const char* kLine = "Anchor_Bottom/Box/Text";
constexpr const char* kDialogTap = "DialogSimple/TapArea";

struct Walk {
  Game& game;
  std::string lang;
  std::set<std::string> overflowing;
  int shots = 0;

  std::string TargetAt(const std::string& suffix) {
    auto targets = game.Do("targets").Get("targets");
    for (std::size_t i = 0; i < targets.Size(); ++i)
      if (targets.At(i).Get("path").AsString().ends_with(suffix))
        return std::to_string(static_cast<int>(targets.At(i).Get("x").AsDouble())) + " " +
               std::to_string(static_cast<int>(targets.At(i).Get("y").AsDouble()));
    return "";
  }
  // The text at the path's end, and every overflowing text noted on the way.
  std::string TextAt(const std::string& suffix) {
    auto texts = game.Do("texts").Get("texts");
    std::string found;
    for (std::size_t i = 0; i < texts.Size(); ++i) {
      const auto path = texts.At(i).Get("path").AsString();
      if (texts.At(i).Get("overflows").AsBool())
        overflowing.insert(path + ": " + texts.At(i).Get("text").AsString());
      if (found.empty() && path.ends_with(suffix)) found = texts.At(i).Get("text").AsString();
    }
    return found;
  }
  void Shoot(const std::string& name) {
    if (const char* dir = std::getenv("ZINTRA_SHOT_DIR"))
      game.Do("shot " + std::string(dir) + "/tutorial_" + lang + "_" + std::to_string(++shots) + "_" + name +
              ".png");
  }
  bool Until(double seconds, const std::function<bool()>& done) {
    for (int i = 0; i < seconds * 10; ++i) {
      if (done()) return true;
      game.Do("wait 0.1");
    }
    return done();
  }
  eng::Json Board() { return game.Do("board").Get("board"); }
  std::string Mistakes() { return TextAt("Mistakes/Value"); }

  // Plays a lesson as it asks: a line waiting for a tap is tapped on; otherwise every blank cell the
  // clues say is filled is tapped, which only the cells the lesson waits for take. Returns the lines.
  std::vector<std::string> FollowLesson(const std::string& level) {
    std::vector<std::string> lines;
    for (int step = 0; step < 120; ++step) {
      game.Do("wait 0.6");
      auto board = Board();
      if (board.IsNull() || !TargetAt("Reward/Accept").empty()) break;
      const auto line = TextAt(kLine);
      if (!line.empty() && (lines.empty() || lines.back() != line)) {
        game.Do("wait 1.5");  // the whole line typed
        lines.push_back(TextAt(kLine));
        Shoot(level + "_line" + std::to_string(lines.size()));
      }
      if (auto tap = TargetAt(kDialogTap); !tap.empty()) {
        game.Do("tap " + tap);
        continue;
      }
      const auto solution = Solve(board);
      const Cells cells = CellsOf(board);
      for (int r = 0; r < cells.n; ++r)
        for (int c = 0; c < cells.n; ++c)
          if (solution[r][c] == 1 && board.Get("marks").At(r).AsString()[c] == '.')
            game.Do("tap " + cells.At(c, r));
    }
    return lines;
  }

  // The reward collected, then the closing words tapped through.
  std::vector<std::string> Collect(const std::string& level) {
    std::string accept;
    EXPECT_TRUE(Until(8, [&] { return !(accept = TargetAt("Reward/Accept")).empty(); })) << level;
    Shoot(level + "_result");
    game.Do("tap " + accept);
    std::vector<std::string> lines;
    EXPECT_TRUE(Until(6, [&] { return !TargetAt(kDialogTap).empty(); }))
        << "no closing words after " << level;
    for (int i = 0; i < 20; ++i) {
      game.Do("wait 1.5");
      auto tap = TargetAt(kDialogTap);
      if (tap.empty()) break;
      if (auto line = TextAt(kLine); lines.empty() || lines.back() != line) {
        lines.push_back(line);
        Shoot(level + "_closing" + std::to_string(lines.size()));
      }
      game.Do("tap " + tap);
    }
    return lines;
  }
};

// The title tapped, then Mochi's first story: each line tapped on, the first answer taken where
// she asks.
void FollowFirstStory(Game& game, Walk& walk) {
  game.Do("wait 1.5");
  game.Do("tap 270 700");
  ASSERT_TRUE(walk.Until(10, [&] { return !walk.TargetAt("DialogZoom/TapArea").empty(); }));
  for (int i = 0; i < 40; ++i) {
    if (auto choice = walk.TargetAt("Choices/Stack/Choice0"); !choice.empty()) {
      game.Do("tap " + choice);
    } else if (auto tap = walk.TargetAt("DialogZoom/TapArea"); !tap.empty()) {
      game.Do("tap " + tap);
    } else {
      break;
    }
    game.Do("wait 1.5");
  }
}

struct Language {
  const char* tag;
  const char* firstLesson;   // the first level's first line
  const char* firstButtons;  // the buttons' explanation's first line
};

class Tutorial : public ::testing::TestWithParam<Language> {};

TEST_P(Tutorial, ANewPlayerIsTakenThroughTheFirstThreeLevelsByTheLessonsAlone) {
  const Language language = GetParam();
  AppOptions options;
  options.language = language.tag;
  Game game(options);
  Walk walk{game, language.tag, {}, 0};
  auto& app = game.Driver().App();
  auto& data = app.GetPlayer().Data();
  auto pref = app.Project().Resolve<UserPref>();

  // The title, Mochi's first story tapped through, and the play button it brings.
  FollowFirstStory(game, walk);
  std::string play;
  ASSERT_TRUE(walk.Until(8, [&] { return !(play = walk.TargetAt("NonogramPlayButton/Button")).empty(); }));
  game.Do("tap " + play);
  ASSERT_TRUE(walk.Until(5, [&] { return !walk.Board().IsNull(); }));

  // The first lesson: Mochi speaks from the foot of the screen, the skip button is up, and while she
  // waits for a row nothing else can be filled and no stroke costs a guess.
  ASSERT_TRUE(walk.Until(4, [&] { return !walk.TargetAt("NonogramTutorial/Skip").empty(); }));
  game.Do("wait 2");
  EXPECT_EQ(walk.TextAt(kLine), language.firstLesson);
  EXPECT_EQ(walk.TextAt("Box/Speaker1/Tag/Name").empty(), false);
  // A tap shows a line whole, the next goes on; then the first wait begins.
  for (int i = 0; i < 3 && !walk.TargetAt(kDialogTap).empty(); ++i) {
    game.Do("tap " + walk.TargetAt(kDialogTap));
    game.Do("wait 0.5");
  }
  ASSERT_TRUE(walk.Until(4, [&] { return walk.TargetAt(kDialogTap).empty(); }));
  {
    auto board = walk.Board();
    const Cells cells = CellsOf(board);
    const auto marks = board.Get("marks").Dump();
    game.Do("tap " + cells.At(2, 4));  // filled in the picture, but not in the waited row
    game.Do("tap " + cells.At(0, 4));  // empty in the picture: would be a wrong guess
    EXPECT_EQ(walk.Board().Get("marks").Dump(), marks);
    EXPECT_EQ(walk.Mistakes(), "0");
  }
  auto first = walk.FollowLesson("level1");
  ASSERT_GE(first.size(), 4u);                                      // the rest of its five lines
  EXPECT_EQ(data.NonogramNormalModeResultRepo.GetStarCount(0), 3);  // not one wrong guess
  auto closing = walk.Collect("level1");
  EXPECT_EQ(closing.size(), 2u);
  std::string next;
  ASSERT_TRUE(walk.Until(6, [&] { return !(next = walk.TargetAt("Actions/NextLevel/Button")).empty(); }));
  game.Do("tap " + next);
  ASSERT_TRUE(walk.Until(4, [&] {
    auto board = walk.Board();
    return !board.IsNull() && board.Get("level").AsString() == "Normal:1";
  }));

  // The second lesson, the overlap; the level is finished from the clues once it has ended.
  auto second = walk.FollowLesson("level2");
  EXPECT_GE(second.size(), 4u);
  EXPECT_EQ(walk.Collect("level2").size(), 2u);
  EXPECT_TRUE(data.FlagList.IsOff(FlagKey::NonogramTutorial));
  std::string tower;
  ASSERT_TRUE(walk.Until(6, [&] { return !(tower = walk.TargetAt("Actions/GoToTower/Button")).empty(); }));
  game.Do("tap " + tower);
  ASSERT_TRUE(walk.Until(4, [&] { return walk.Board().IsNull(); }));

  // The third level: the buttons explained, "next" between the lines, "done" at the end.
  ASSERT_TRUE(walk.Until(8, [&] { return !(play = walk.TargetAt("NonogramPlayButton/Button")).empty(); }));
  EXPECT_EQ(walk.TextAt("NonogramPlayButton/Button/Level"), "3");
  game.Do("tap " + play);
  ASSERT_TRUE(walk.Until(4, [&] { return !walk.Board().IsNull(); }));
  const auto mode = walk.Board().Get("mode").AsString();
  std::string next3;
  ASSERT_TRUE(walk.Until(4, [&] { return !(next3 = walk.TargetAt("MessageBox/Next")).empty(); }));
  EXPECT_EQ(walk.TextAt("MessageBox/Text"), language.firstButtons);
  std::vector<std::string> explained;
  for (int i = 0; i < 10; ++i) {
    std::string button;
    if (!walk.Until(4, [&] {
          return !(button = walk.TargetAt("MessageBox/Next")).empty() ||
                 !(button = walk.TargetAt("MessageBox/Done")).empty();
        }))
      break;
    game.Do("wait 1");
    explained.push_back(walk.TextAt("MessageBox/Text"));
    walk.Shoot("level3_buttons" + std::to_string(explained.size()));
    game.Do("tap " + button);
  }
  EXPECT_EQ(explained.size(), 6u);
  ASSERT_TRUE(walk.Until(2, [&] { return walk.TextAt("MessageBox/Text").empty(); }));
  EXPECT_EQ(pref->NonogramActionButtonTutorialDone.Get(), 1);
  EXPECT_EQ(walk.Board().Get("mode").AsString(), mode);  // the toggle is where it began

  // The third level is the player's own; then back to the tower.
  auto board = walk.Board();
  const auto solution = Solve(board);
  const Cells cells = CellsOf(board);
  for (int r = 0; r < cells.n; ++r)
    for (int c = 0; c < cells.n; ++c)
      if (solution[r][c] == 1) game.Do("tap " + cells.At(c, r));
  std::string accept;
  ASSERT_TRUE(walk.Until(8, [&] { return !(accept = walk.TargetAt("Reward/Accept")).empty(); }));
  game.Do("tap " + accept);
  ASSERT_TRUE(walk.Until(6, [&] { return !(tower = walk.TargetAt("Actions/Normal/GoToTower")).empty(); }));
  game.Do("tap " + tower);
  ASSERT_TRUE(walk.Until(4, [&] { return walk.Board().IsNull(); }));
  ASSERT_TRUE(walk.Until(8, [&] { return !walk.TargetAt("NonogramPlayButton/Button").empty(); }));
  walk.Shoot("tower");
  EXPECT_EQ(walk.TextAt("NonogramPlayButton/Button/Level"), "4");
  EXPECT_TRUE(walk.TargetAt(kDialogTap).empty()) << "no lesson after the third level";
  EXPECT_TRUE(walk.overflowing.empty()) << ::testing::PrintToString(walk.overflowing);
  auto stats = game.Do("stats");
  EXPECT_EQ(stats.Get("locks").Size(), 0u) << "nothing the lessons took is still held: " << stats.Dump();
  EXPECT_EQ(game.Do("wait 0.1").Get("errors").Size(), 0u);
}

// Through the title and Mochi's first story to the first lesson, its skip button up.
void OpenFirstLesson(Game& game, Walk& walk) {
  FollowFirstStory(game, walk);
  std::string play;
  ASSERT_TRUE(walk.Until(8, [&] { return !(play = walk.TargetAt("NonogramPlayButton/Button")).empty(); }));
  game.Do("tap " + play);
  ASSERT_TRUE(walk.Until(6, [&] { return !walk.TargetAt("NonogramTutorial/Skip").empty(); }));
}

nonogram::NonogramTutorialFlow* FlowOf(Game& game) {
  auto* level = nonogram::NonogramLevelStarter::Current(game.Driver().App().GetLoop());
  return level ? level->GetObject().GetInChildren<nonogram::NonogramTutorialFlow>(true) : nullptr;
}

// Presses "next" through the buttons' explanation, then "done"; the count of presses.
int PressThroughExplanation(Game& game, Walk& walk) {
  int pressed = 0;
  for (int i = 0; i < 12; ++i) {
    std::string button;
    if (!walk.Until(5, [&] {
          return !(button = walk.TargetAt("MessageBox/Next")).empty() ||
                 !(button = walk.TargetAt("MessageBox/Done")).empty();
        }))
      break;
    game.Do("wait 1.5");
    game.Do("tap " + button);
    ++pressed;
  }
  return pressed;
}

// A no keeps the lesson; a yes ends it at once, even while the clues blink, gives the board back
// whole, tells the save, and opens the buttons' explanation; the next level has no lesson.
TEST(Tutorial, ASkipEndsTheLessonAndLeavesTheBoardAsItWas) {
  Game game;
  Walk walk{game, "en", {}, 0};
  OpenFirstLesson(game, walk);
  auto& app = game.Driver().App();
  auto& data = app.GetPlayer().Data();
  auto* flow = FlowOf(game);
  ASSERT_NE(flow, nullptr);
  auto* level = nonogram::NonogramLevelStarter::Current(app.GetLoop());
  auto& clues = *level->GetObject().GetInChildren<nonogram::ClueLayer>(true);

  game.Do("tap " + walk.TargetAt("NonogramTutorial/Skip"));
  std::string no;
  ASSERT_TRUE(walk.Until(2, [&] { return !(no = walk.TargetAt("Buttons/No")).empty(); }));
  walk.Shoot("skip_prompt");
  game.Do("tap " + no);
  game.Do("wait 0.5");
  ASSERT_NE(flow->Player(), nullptr);
  EXPECT_TRUE(flow->Player()->IsPlaying());
  EXPECT_TRUE(data.FlagList.IsOn(FlagKey::NonogramTutorial));

  // The clues blink when the skip comes.
  ASSERT_NE(flow->Commands(), nullptr);
  eng::Forget(flow->Commands()->PlayCommandAsync(
      std::make_shared<scenario::NonogramBlinkClueStartScenarioCommand>(), app.Project(), {}));
  EXPECT_TRUE(clues.IsBackgroundMultiplied());
  auto& saves = app.GetPlayer().Saves();
  app.GetPlayer().Flag().IsDirty = false;
  const int writes = saves.Writes();
  game.Do("tap " + walk.TargetAt("NonogramTutorial/Skip"));
  std::string yes;
  ASSERT_TRUE(walk.Until(2, [&] { return !(yes = walk.TargetAt("Buttons/Yes")).empty(); }));
  game.Do("tap " + yes);
  game.Do("wait 0.2");
  EXPECT_FALSE(flow->Player()->IsPlaying());
  EXPECT_TRUE(walk.TextAt(kLine).empty()) << "the dialog went with the lesson";
  EXPECT_FALSE(clues.IsBackgroundMultiplied());
  EXPECT_EQ(clues.GetObject().Get<eng::Canvas>(), nullptr);
  EXPECT_FALSE(level->Model().Whitelist().IsEnabled());
  EXPECT_FALSE(level->completeBlockFlag.IsBlocked());
  EXPECT_TRUE(data.FlagList.IsOff(FlagKey::NonogramTutorial));
  // Marked dirty, and so written on the save's next tick.
  EXPECT_TRUE(app.GetPlayer().Flag().IsDirty || saves.Writes() > writes)
      << "the cleared flag reaches the save";

  // The buttons' explanation fades in; after it the board is the player's, every cell of it.
  EXPECT_EQ(PressThroughExplanation(game, walk), 6);
  ASSERT_TRUE(walk.Until(2, [&] { return walk.TextAt("MessageBox/Text").empty(); }));
  EXPECT_FALSE(walk.TargetAt("Controls/Touch").empty()) << "the action buttons are back";
  auto board = walk.Board();
  const auto solution = Solve(board);
  const Cells cells = CellsOf(board);
  for (int r = cells.n - 1; r >= 0; --r)
    for (int c = 0; c < cells.n; ++c)
      if (solution[r][c] == 1) game.Do("tap " + cells.At(c, r));
  std::string accept;
  ASSERT_TRUE(walk.Until(8, [&] { return !(accept = walk.TargetAt("Reward/Accept")).empty(); }));
  game.Do("tap " + accept);
  // The closing words still come after the reward.
  ASSERT_TRUE(walk.Until(6, [&] { return !walk.TargetAt(kDialogTap).empty(); }));
  for (int i = 0; i < 10 && !walk.TargetAt(kDialogTap).empty(); ++i) {
    game.Do("tap " + walk.TargetAt(kDialogTap));
    game.Do("wait 1");
  }
  std::string next;
  ASSERT_TRUE(walk.Until(6, [&] { return !(next = walk.TargetAt("Actions/NextLevel/Button")).empty(); }));
  game.Do("tap " + next);
  ASSERT_TRUE(walk.Until(4, [&] {
    auto b = walk.Board();
    return !b.IsNull() && b.Get("level").AsString() == "Normal:1";
  }));
  game.Do("wait 2");
  EXPECT_TRUE(walk.TargetAt("NonogramTutorial/Skip").empty());
  EXPECT_TRUE(walk.TextAt(kLine).empty());
  EXPECT_EQ(FlowOf(game), nullptr);
  EXPECT_EQ(game.Do("wait 0.1").Get("errors").Size(), 0u);
}

// With the cross keys chosen the explanation still clicks the fill toggle (the touch scheme's), four
// times, so it ends as it began; nothing fails.
TEST(Tutorial, TheButtonsAreExplainedWithTheCrossKeysChosenToo) {
  Game game;
  Walk walk{game, "en", {}, 0};
  auto& app = game.Driver().App();
  app.Project().Resolve<UserPref>()->NonogramControlType.Set(1);
  OpenFirstLesson(game, walk);
  auto* level = nonogram::NonogramLevelStarter::Current(app.GetLoop());
  ASSERT_NE(level, nullptr);
  auto& puzzle = level->GetObject().GetRequired<nonogram::NonogramGame>();
  ASSERT_EQ(puzzle.ControlType(), nonogram::NonogramControlType::Cross);
  const auto before = puzzle.TouchMode();
  game.Do("tap " + walk.TargetAt("NonogramTutorial/Skip"));
  std::string yes;
  ASSERT_TRUE(walk.Until(2, [&] { return !(yes = walk.TargetAt("Buttons/Yes")).empty(); }));
  game.Do("tap " + yes);
  EXPECT_EQ(PressThroughExplanation(game, walk), 6);
  EXPECT_TRUE(walk.Until(2, [&] { return walk.TextAt("MessageBox/Text").empty(); }));
  EXPECT_EQ(puzzle.TouchMode(), before);
  EXPECT_EQ(puzzle.ControlType(), nonogram::NonogramControlType::Cross);
  EXPECT_EQ(app.Project().Resolve<UserPref>()->NonogramActionButtonTutorialDone.Get(), 1);
  EXPECT_EQ(game.Do("wait 0.1").Get("errors").Size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, Tutorial,
    ::testing::Values(Language{"en", "Right. The number beside a row says how many squares to fill.",
                               "Two buttons do all the work."},
                      Language{"zh-Hans", "好。每行旁边的数字，说的是这一行要涂几格。", "两个按钮就够了。"},
                      Language{"de",
                               "Gut. Die Zahl neben einer Reihe sagt, wie viele Felder zu füllen "
                               "sind.",
                               "Zwei Knöpfe reichen."}),
    [](const auto& info) {
      std::string name = info.param.tag;
      std::erase(name, '-');
      return name;
    });

}  // namespace
}  // namespace zintra::play
