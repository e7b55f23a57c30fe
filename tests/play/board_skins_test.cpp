// Every board skin dresses a 15 x 15 level: its own fill colour on the cells a stroke writes, and on the
// three skins that have one, something falling from each filled cell; the cherry tree shakes when tapped.
#include <cstdlib>

#include "app/game_app.h"
#include "app/nonogram_level.h"
#include "features/nonogram_game/board/board_view.h"
#include "features/nonogram_game/level/nonogram_game_context.h"
#include "features/nonogram_game/skins/skin_controllers.h"
#include "play.h"

namespace zintra::play {
namespace {

TEST(BoardSkins, EverySkinDressesALevelAndThreeLetSomethingFallFromAFilledCell) {
  Game game;
  game.ClearTitle();
  auto& app = game.Driver().App();
  for (int s = 0; s < NonogramSkinKeyUtils::Count; ++s) {
    const auto skin = static_cast<NonogramSkinKey>(s);
    const std::string name(NonogramSkinKeyUtils::ToStringFast(skin));
    SCOPED_TRACE(name);
    game.Do("level normal 366 " + name);
    game.Do("wait 0.5");
    // Row 13 of the microscope is thirteen filled cells between two crosses.
    auto board = game.Do("board").Get("board");
    ASSERT_FALSE(board.IsNull());
    const auto rect = board.Get("rect");
    const double x0 = rect.At(0).AsDouble(), y0 = rect.At(1).AsDouble(), cell = rect.At(2).AsDouble() / 15;
    const int y = static_cast<int>(y0 + 13.5 * cell);
    game.Do("down " + std::to_string(static_cast<int>(x0 + 1.5 * cell)) + " " + std::to_string(y));
    game.Do("move " + std::to_string(static_cast<int>(x0 + 13.5 * cell)) + " " + std::to_string(y));
    game.Do("up");
    game.Do("wait 0.1");
    if (const char* dir = std::getenv("ZINTRA_SHOT_DIR"))
      game.Do("shot " + std::string(dir) + "/skin_" + name + ".png");

    auto* context = nonogram::NonogramLevelStarter::Current(app.GetLoop());
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->skin, skin);
    auto* view = context->GetObject().GetInChildren<nonogram::BoardView>(true);
    ASSERT_NE(view, nullptr);
    const int filled = 1 * 15 + 1;  // cell (1, 1): row 13 from the top is y = 1
    const auto want = context->Chipset()[ColorChip::Board_CellO];
    const auto got = view->GetColor(filled);
    EXPECT_NEAR(got.r, want.r, 0.01);
    EXPECT_NEAR(got.g, want.g, 0.01);
    EXPECT_NEAR(got.b, want.b, 0.01);

    auto* effect = context->GetObject().Get<nonogram::NonogramSkinFillEffectController>();
    const bool hasEffect = nonogram::NonogramSkinFillEffect::For(skin) != nullptr;
    EXPECT_EQ(effect != nullptr, hasEffect);
    if (effect) {
      ASSERT_NE(effect->Particles(), nullptr);
      EXPECT_TRUE(effect->Particles()->IsAlive());
    }
    if (skin == NonogramSkinKey::CherryBlossom) {
      auto* tree = context->GetObject().GetInChildren<nonogram::TreeActor>(true);
      ASSERT_NE(tree, nullptr);
      auto* petals = tree->GetObject().GetInChildren<eng::ParticleSystem>(true);
      ASSERT_NE(petals, nullptr);
      EXPECT_FALSE(petals->IsAlive());
      game.Do("tap 60 860");  // the tree in the lower left corner
      EXPECT_TRUE(petals->IsAlive());
    }
  }
}

}  // namespace
}  // namespace zintra::play
