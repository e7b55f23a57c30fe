// The player of the running game: found through the project's container, changed by a transaction,
// and on disk by the end of the frame that changed it.
#include "app/game_app.h"
#include "modules/game_services/save_files.h"
#include "modules/game_services/transactor.h"
#include "play.h"

namespace zintra::play {

TEST(PlayerSave, TheContainerHandsOutTheLoadedStateAndItsTransactor) {
  Game game;
  auto& project = game.Driver().App().Project();
  auto data = project.Resolve<UserData>();
  EXPECT_EQ(&*project.Resolve<Wallet>(), &data->Wallet);
  auto transactor = project.Resolve<Transactor>();
  EXPECT_EQ(&*project.Resolve<ITransactor>(), static_cast<ITransactor*>(&*transactor));
  game.Do("wait 0.1");  // a new player is written at once
  SaveFiles files(game.Home() / "data", game.Home() / "cache");
  EXPECT_EQ(files.TryLoad()->SaveId, data->SaveId);

  int heard = 0;
  project.Resolve<TransactionNotifier>()->SubscribeCommand(&heard, CommandType::GoldPlus,
                                                           [&](const Command&) { ++heard; });
  ASSERT_TRUE(transactor->ExecuteDebugMoneyPlus(CurrencyType::Gold));
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(project.Resolve<SaveFlag>()->IsDirty);
  game.Do("wait 0.05");
  EXPECT_FALSE(project.Resolve<SaveFlag>()->IsDirty);
  EXPECT_EQ(files.TryLoad()->Wallet.RawGold(), 100);
  project.Resolve<TransactionNotifier>()->UnsubscribeCommand(&heard, CommandType::GoldPlus);
}

}  // namespace zintra::play
