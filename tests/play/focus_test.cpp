// Leaving the game and coming back: the unfinished board is on disk, a reminder waits for the
// pencils, and coming back withdraws it.
#include "app/game_app.h"
#include "engine/device/app_focus.h"
#include "engine/device/device.h"
#include "features/nonogram_game/level/nonogram_level_starter.h"
#include "play.h"

namespace zintra::play {
namespace {

TEST(Focus, LeavingWritesTheBoardAndSchedulesTheReminderThatComingBackWithdraws) {
  Game game;
  game.Do("wait 1");
  auto& player = game.Driver().App().GetPlayer();
  auto& pencils = player.Data().PencilState;
  pencils.Spend(Pencil(pencils.Count().GetValue() - 5), Chrono::Now());  // three short of full
  ASSERT_TRUE(game.Do("level normal 0").Get("ok").AsBool());
  game.Do("wait 0.5");
  auto* level = nonogram::NonogramLevelStarter::Current(game.Driver().App().GetLoop());
  ASSERT_NE(level, nullptr);
  const auto snapshot = level->services.snapshots->PathFor(level->LevelKey());
  std::filesystem::remove(snapshot);

  // The reminder is reckoned from the moment of leaving; the clock read after it may be a second on.
  const auto leftAt = Chrono::UtcNowUnixSeconds();
  game.Do("focus 0");
  EXPECT_TRUE(std::filesystem::exists(snapshot)) << "the unfinished board";
  auto scheduled = eng::TheDevice().notifications->Scheduled();
  ASSERT_EQ(scheduled.size(), 1u);
  EXPECT_EQ(scheduled[0].id, "Pencil");
  EXPECT_EQ(scheduled[0].title, "Your pencils are sharpened and back.");
  EXPECT_EQ(scheduled[0].body, "Right. Your pencils are back. The tower is waiting.")
      << "no friend yet: Mochi says it";
  EXPECT_GE(scheduled[0].fireUtcSeconds, leftAt + 3600);

  game.Do("focus 1");
  EXPECT_TRUE(eng::TheDevice().notifications->Scheduled().empty());
}

}  // namespace
}  // namespace zintra::play
