/*
 * Checks the text commands that the play tests are written in. Each test makes a Game of its own,
 * sends it lines with Do and reads the answer, which carries "ok", "errors" and fields that depend
 * on the command. Several tests also work from the engine's side: they raise a dialog, hold a
 * lock, add a label or listen for focus, then check that the driver reports or moves that same
 * state. Within a test the commands share one game, so their order matters.
 */
#include "play.h"

#include "engine/core/held_locks.h"
#include "engine/device/app_focus.h"
#include "engine/device/device.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"

namespace zintra::play {
namespace {

// The protocol itself: answers, errors for bad input without stopping, and a fast virtual clock.
TEST(Driver, AnswersEveryCommandAndKeepsGoingAfterBadOnes) {
  Game game;
  struct Case {
    const char* command;
    bool ok;
    // The start of the expected message, or null where no message is checked.
    const char* error;
  };
  // The good wait stands among the bad commands on purpose: one Game takes all the rows in order,
  // so it also shows that the failures before it stopped nothing.
  for (const Case& c :
       {Case{"bogus", false, "unknown command \"bogus\""}, Case{"wait", false, "usage: wait SECONDS"},
        Case{"wait soon", false, "SECONDS is not a number: \"soon\""}, Case{"", false, "empty command"},
        Case{"wait 0.5", true, nullptr}, Case{"focus 2", false, "usage: focus 0|1"},
        Case{"draw maybe", false, "usage: draw on|off"}, Case{"tap 1", false, "usage: tap X Y"},
        Case{"clock nan", false, "SECONDS is not a number"},
        Case{"key home", false, "unknown key \"home\""}}) {
    auto answer = game.Do(c.command);
    EXPECT_EQ(answer.Get("ok").AsBool(), c.ok) << c.command;
    if (c.error) {
      ASSERT_EQ(answer.Get("errors").Size(), 1u) << c.command;
      // rfind from position 0 can match only at the very start, which makes this a prefix test:
      // "SECONDS is not a number" also accepts a message that goes on to quote the value.
      EXPECT_EQ(answer.Get("errors").At(0).AsString().rfind(c.error, 0), 0u)
          << answer.Get("errors").At(0).AsString();
    }
  }
}

// How fast the virtual clock runs is a figure of the benchmark; here, that it counts true.
TEST(Driver, TenSecondsOfGameAreSixHundredFrames) {
  Game game;
  game.Do("wait 10");
  auto stats = game.Do("stats");
  // Ten seconds at 60 frames each. The count is exact, so making the Game must not add a frame to
  // it.
  EXPECT_EQ(stats.Get("frames").AsInt(), 600);
}

TEST(Driver, ShotWritesThePicture) {
  Game game;
  auto file = game.Home() / "shot.png";
  EXPECT_TRUE(game.Do("shot " + file.string()).Get("ok").AsBool());
  // file_size throws when the file does not exist, so a missing picture fails the test as well as
  // an empty one.
  EXPECT_TRUE(std::filesystem::file_size(file) > 0);
}

// Needs the baked data: the title's button is the template every build has.
TEST(Driver, ShowPutsATemplateOnScreenAndNamesAnUnknownOne) {
  Game game;
  auto shown = game.Do("show title/sync_progress_button");
  EXPECT_TRUE(shown.Get("ok").AsBool()) << shown.Dump();
  EXPECT_EQ(shown.Get("errors").Size(), 0u) << shown.Dump();
  auto missing = game.Do("show title/no such (screen)");
  EXPECT_FALSE(missing.Get("ok").AsBool());
  ASSERT_EQ(missing.Get("errors").Size(), 1u) << missing.Dump();
  EXPECT_NE(missing.Get("errors").At(0).AsString().find("\"title/no such (screen)\""), std::string::npos)
      << "the address is the rest of the line: " << missing.Dump();
  EXPECT_TRUE(game.Do("wait 0.1").Get("ok").AsBool()) << "the game goes on";
}

// The device as a test moves it: the wall clock jumps without frames between, focus comes and goes.
TEST(Driver, ClockAndFocusReachTheGame) {
  Game game;
  auto& device = eng::TheDevice();
  auto before = device.clock->UtcNowSeconds();
  game.Do("clock 3600");
  // The tolerance leaves room for the clock to move on by itself between the two readings, to 3601
  // for example.
  EXPECT_NEAR(static_cast<double>(device.clock->UtcNowSeconds() - before), 3600, 1);

  // Declared before the connection because the listener holds a reference to it: locals are
  // destroyed in reverse order, so the list outlives `listening`.
  std::vector<bool> heard;
  auto listening = eng::TheAppFocus().changed.Connect([&](bool focused) { heard.push_back(focused); });
  game.Do("focus 0");
  // A repeated state is no change: three commands, but only two notifications.
  game.Do("focus 0");
  game.Do("focus 1");
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST(Driver, TextsListWhatIsShownAndBoardIsNullWithoutALevel) {
  Game game;
  // The title has to go first, since exactly one text is expected below.
  game.ClearTitle();
  auto& scene = game.Driver().App().GetLoop().CreateScene("Test");
  auto& object = scene.CreateObject("Panel");
  auto& label = object.Add<eng::Text>();
  label.SetValue("Hello <b>cats</b>");
  game.Do("wait 0.1");
  auto texts = game.Do("texts").Get("texts");
  ASSERT_EQ(texts.Size(), 1u);
  EXPECT_EQ(texts.At(0).Get("path").AsString(), "Panel");
  // The answer gives the words as a player reads them, without the markup tags.
  EXPECT_EQ(texts.At(0).Get("text").AsString(), "Hello cats");
  EXPECT_FALSE(texts.At(0).Get("overflows").AsBool());
  EXPECT_TRUE(game.Do("board").Get("board").IsNull());
}

TEST(Driver, StatsNameTheLocksHeldNow) {
  Game game;
  bool held = true;
  // The lock is tracked through a question, not a stored state: once `held` turns false the name
  // leaves the list, though `lock` is still in scope.
  auto lock = eng::HeldLocks::Track("InputLock", [&] { return held; });
  auto names = game.Do("stats").Get("locks");
  ASSERT_EQ(names.Size(), 1u);
  EXPECT_EQ(names.At(0).AsString(), "InputLock");
  held = false;
  EXPECT_EQ(game.Do("stats").Get("locks").Size(), 0u);
}

// A native dialog waits for the driver as it would for a player, and its answer reaches the caller.
TEST(Driver, DialogsWaitForAnAnswer) {
  Game game;
  EXPECT_TRUE(game.Do("dialog").Get("dialog").IsNull());
  // No button has the index -2, so this value means that the callback has not run.
  int answered = -2;
  eng::TheDevice().alerts->Show({"Leave?", "The board is kept.", {"Stay", "Leave"}},
                                [&](int button) { answered = button; });
  auto open = game.Do("dialog").Get("dialog");
  EXPECT_EQ(open.Get("title").AsString(), "Leave?");
  EXPECT_EQ(open.Get("buttons").Size(), 2u);
  // Buttons count from 0, so Stay is 0, Leave is 1 and 2 is out of range. The refusal must leave
  // the dialog open for the next command.
  EXPECT_FALSE(game.Do("dialog 2").Get("ok").AsBool()) << "no third button";
  EXPECT_EQ(answered, -2);
  auto after = game.Do("dialog 1");
  EXPECT_TRUE(after.Get("ok").AsBool());
  // The callback has already run by the time Do returns.
  EXPECT_EQ(answered, 1);
  EXPECT_TRUE(after.Get("dialog").IsNull());
}

TEST(Driver, QuitEndsTheGameInOrder) {
  Game game;
  auto answer = game.Do("quit");
  EXPECT_TRUE(answer.Get("quit").AsBool());
  // The game object outlives the command, and its driver still reports the quit afterwards.
  EXPECT_TRUE(game.Driver().Quit());
}

}  // namespace
}  // namespace zintra::play
