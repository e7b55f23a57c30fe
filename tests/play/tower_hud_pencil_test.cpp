// The money pills of the tower's top bar, in the running game: the pencil pill shows the saved stock
// through the display values, "5/8" with the time to the next pencil below the cap, the bare count
// above it; with no count on screen, the instant pill pops in for a moment.
#include <cstdlib>

#include "app/game_app.h"
#include "lib/core/time_values.h"
#include "modules/game_services/display_values.h"
#include "modules/game_services/transactor.h"
#include "modules/game_ui_base/money_widgets.h"
#include "modules/game_ui_base/pencil_widget.h"
#include "play.h"

namespace zintra::play {
namespace {

std::string TextAt(Game& game, const std::string& suffix, bool* found = nullptr) {
  auto texts = game.Do("texts").Get("texts");
  for (std::size_t i = 0; i < texts.Size(); ++i)
    if (auto t = texts.At(i); t.Get("path").AsString().ends_with(suffix)) {
      if (found) *found = true;
      return t.Get("text").AsString();
    }
  if (found) *found = false;
  return {};
}

TEST(TowerHud, ThePencilPillShowsTheSavedStockAndTheTimeToTheNextPencil) {
  Game game;
  game.Do("wait 1.5");
  game.Do("tap 270 700");
  ASSERT_TRUE(game.StepUntil(8, [&] { return TextAt(game, "Top/Pencil/Normal/Count") != ""; }));
  auto& project = game.Driver().App().Project();
  const int start = project.Resolve<PencilState>()->Count().GetValue();
  EXPECT_EQ(TextAt(game, "Top/Pencil/Normal/Count"), std::to_string(start))
      << "a new player holds more than 8";
  bool timer = true;
  TextAt(game, "Top/Pencil/Normal/Timer", &timer);
  EXPECT_FALSE(timer) << "nothing to wait for above the cap";

  // Ten pencils spent on a level, as the puzzle's unlock does, and the count shown follows.
  ASSERT_TRUE(project.Resolve<Transactor>()->ExecuteNonogramUnlockLevel(Pencil(start - 5), Chrono::Now()));
  project.Resolve<DisplayValues>()->SyncPencil();
  game.Do("wait 1.1");
  EXPECT_EQ(TextAt(game, "Top/Pencil/Normal/Count"), "5/8");
  const std::string left = TextAt(game, "Top/Pencil/Normal/Timer", &timer);
  EXPECT_TRUE(timer);
  EXPECT_TRUE(left == "15:00" || left == "14:59" || left == "14:58") << left;
  game.Do("wait 2");
  EXPECT_NE(TextAt(game, "Top/Pencil/Normal/Timer"), left) << "the timer ticks";
  if (const char* dir = std::getenv("ZINTRA_SHOT_DIR"))
    game.Do("shot " + std::string(dir) + "/tower_pencil_5.png");
}

TEST(TowerHud, WithNoCountOnScreenTheInstantPillPopsInForAMoment) {
  Game game;
  game.Do("wait 1.5");
  game.Do("tap 270 700");
  ASSERT_TRUE(game.StepUntil(8, [&] { return TextAt(game, "Top/Gold/Count") != ""; }));
  bool shown = false;
  TextAt(game, "InstantMoneyWidgets/Gold/Pill/Count", &shown);
  EXPECT_FALSE(shown) << "hidden while the top bar shows the gold";
  auto& gold = game.Driver().App().Project().Resolve<MoneyWidgets>()->Gold;
  EXPECT_FALSE(gold.Peek(nullptr) == gold.InstantWidget());

  // The top bar leaves (as a full-screen activity hides it): a reward now flies to the instant pill.
  eng::Object* top = nullptr;
  for (auto& scene : game.Driver().App().GetLoop().Scenes())
    for (auto& root : scene->Roots())
      if (auto* found = root->Find("TowerWidgetCanvas/Top")) top = found;
  ASSERT_NE(top, nullptr);
  top->SetActive(false);
  bool isInstant = false;
  EXPECT_EQ(gold.Peek(&isInstant), gold.InstantWidget());
  EXPECT_TRUE(isInstant);
  game.Do("wait 0.5");
  EXPECT_EQ(TextAt(game, "InstantMoneyWidgets/Gold/Pill/Count", &shown), "0");
  EXPECT_TRUE(shown);
  if (const char* dir = std::getenv("ZINTRA_SHOT_DIR"))
    game.Do("shot " + std::string(dir) + "/tower_instant_gold.png");
  game.Do("wait 2");
  TextAt(game, "InstantMoneyWidgets/Gold/Pill/Count", &shown);
  EXPECT_FALSE(shown) << "gone 1.92 s after the look, faded out";
  top->SetActive(true);
}

TEST(TowerHud, AnEndlessPeriodShowsTheLoopUntilItRunsOut) {
  Game game;
  game.Do("wait 1.5");
  game.Do("tap 270 700");
  ASSERT_TRUE(game.StepUntil(8, [&] { return TextAt(game, "Top/Pencil/Normal/Count") != ""; }));
  auto& project = game.Driver().App().Project();
  // What a bought endless hour does: the pencils' state, then the widgets' face.
  project.Resolve<PencilState>()->StartInfiniteWithRefill(Chrono::Now().AddSeconds(3600));
  project.Resolve<PencilWidgetDisplayMode>()->SetInfinite();
  game.Do("wait 1.2");
  bool shown = false;
  const std::string left = TextAt(game, "Top/Pencil/Infinite/Timer", &shown);
  EXPECT_TRUE(shown);
  EXPECT_FALSE(left.empty());
  if (const char* dir = std::getenv("ZINTRA_SHOT_DIR"))
    game.Do("shot " + std::string(dir) + "/tower_pencil_endless.png");
  TextAt(game, "Top/Pencil/Normal/Count", &shown);
  EXPECT_FALSE(shown) << "the count faded out";

  game.Do("clock 3700");  // the hour runs out
  game.Do("wait 2");
  EXPECT_FALSE(project.Resolve<PencilWidgetDisplayMode>()->Infinite()) << "the pencils' loop ended it";
  TextAt(game, "Top/Pencil/Infinite/Timer", &shown);
  EXPECT_FALSE(shown);
  TextAt(game, "Top/Pencil/Normal/Count", &shown);
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace zintra::play
