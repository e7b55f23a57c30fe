// The result of a won level shows the picture as it was drawn, in its own colours, for boards of
// every size, and its words fit in the languages with the longest and the widest letters.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/game_app.h"
#include "app/nonogram_level.h"
#include "board_solver.h"
#include "features/nonogram_game/board/board_view.h"
#include "features/nonogram_game/level/nonogram_game_context.h"
#include "features/nonogram_game/result/result_presenter.h"
#include "play.h"
#include "screen_reading.h"

namespace zintra::play {
namespace {

struct Case {
  const char* language;
  int level;  // a Normal level: 3 is a 5 x 5 of two colours, 7 a 10 x 10 and 366 a 15 x 15 drawn in many
};

TEST(ResultPicture, TheSolvedPictureShowsInItsOwnColoursAndTheResultsWordsFit) {
  const Case cases[] = {{"en", 3},        {"en", 7}, {"en", 366}, {"zh-Hans", 3}, {"zh-Hans", 7},
                        {"zh-Hans", 366}, {"de", 3}, {"de", 7},   {"de", 366}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.level));
    AppOptions options;
    options.language = c.language;
    Game game(options);
    game.ClearTitle();
    game.Do("level normal " + std::to_string(c.level));
    SolveOnScreen(game);
    ASSERT_TRUE(game.StepUntil(8, [&] { return HasTarget(game, "Reward/Accept"); }));
    game.Do("wait 1");
    Shoot(game, std::string("result_") + c.language + "_" + std::to_string(c.level));
    auto* context = nonogram::NonogramLevelStarter::Current(game.Driver().App().GetLoop());
    ASSERT_NE(context, nullptr);
    // Every filled cell wears its own colour of the picture, not the skin's fill.
    const auto& level = context->Level();
    auto* view = context->GetObject().GetInChildren<nonogram::BoardView>(true);
    ASSERT_NE(view, nullptr);
    int filled = 0, distinct = 0;
    std::vector<std::uint32_t> seen;
    for (int i = 0; i < level.Size() * level.Size(); ++i) {
      if (!level.Colors().IsOccupied(i)) continue;
      ++filled;
      const auto want = level.Colors().colors[i];
      const auto got = view->GetColor(i);
      EXPECT_NEAR(got.r * 255, want.r, 1);
      EXPECT_NEAR(got.g * 255, want.g, 1);
      EXPECT_NEAR(got.b * 255, want.b, 1);
      const std::uint32_t packed = (want.r << 16) | (want.g << 8) | want.b;
      if (std::find(seen.begin(), seen.end(), packed) == seen.end()) seen.push_back(packed), ++distinct;
    }
    EXPECT_GT(filled, 0);
    EXPECT_GE(distinct, 2);
    auto texts = game.Do("texts").Get("texts");
    for (std::size_t i = 0; i < texts.Size(); ++i)
      EXPECT_FALSE(texts.At(i).Get("overflows").AsBool()) << texts.At(i).Get("path").AsString();
  }
}

TEST(ResultPicture, TheShareTakesTheSolvedBoardWithoutTheButtonsAsAnOpaquePicture) {
  Game game;
  game.ClearTitle();
  game.Do("level normal 7");
  SolveOnScreen(game);
  ASSERT_TRUE(game.StepUntil(8, [&] { return HasTarget(game, "Reward/Accept"); }));
  game.Do("wait 0.5");
  auto* context = nonogram::NonogramLevelStarter::Current(game.Driver().App().GetLoop());
  ASSERT_NE(context, nullptr);
  auto* presenter = context->GetObject().GetInChildren<nonogram::NonogramResultPresenter>(true);
  ASSERT_NE(presenter, nullptr);
  game.Do("draw on");  // the picture is cut from a frame as it is shown
  std::optional<bool> written;
  presenter->ShareResult([&](bool ok) { written = ok; });
  // The money and the button are out of the picture while it is taken.
  EXPECT_FALSE(HasTarget(game, "Reward/Accept"));
  ASSERT_TRUE(game.StepUntil(1, [&] { return written.has_value(); }));
  EXPECT_TRUE(*written);
  game.Do("wait 0.1");
  EXPECT_TRUE(HasTarget(game, "Reward/Accept"));

  std::filesystem::path picture;
  for (const auto& entry : std::filesystem::directory_iterator(game.Home() / "data" / "Shared"))
    if (entry.path().extension() == ".png") picture = entry.path();
  ASSERT_FALSE(picture.empty());
  EXPECT_EQ(picture.filename().string().rfind("Zintra_Nonogram_", 0), 0u);
  std::ifstream in(picture, std::ios::binary);
  std::string head(26, '\0');
  in.read(head.data(), 26);
  auto be32 = [&](int at) {
    return (std::uint32_t(std::uint8_t(head[at])) << 24) | (std::uint32_t(std::uint8_t(head[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(head[at + 2])) << 8) | std::uint32_t(std::uint8_t(head[at + 3]));
  };
  // 1000 x 1400 canvas units on a 540 x 960 window, in RGB without alpha.
  EXPECT_EQ(be32(16), 500u);
  EXPECT_EQ(be32(20), 700u);
  EXPECT_EQ(head[25], 2);
  if (const char* dir = std::getenv("ZINTRA_SHOT_DIR"))
    std::filesystem::copy_file(picture, std::filesystem::path(dir) / "share_picture.png",
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
}  // namespace zintra::play
