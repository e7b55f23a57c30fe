#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "features/cat_bubble/cat_bubble_daemons.h"
#include "features/cat_bubble/cat_bubble_manager.h"
#include "features/world_objects/tower_actor.h"
#include "modules/game_models/user_data.h"

namespace zintra {
namespace {

struct NoViews final : ICatBubbleSceneObjectManager {
  ICatBubble* Spawn(CatBubblePrefabType, CatType, std::uint8_t, bool) override { return nullptr; }
  void Despawn(ICatBubble&) override {}
};

// A chore is offered over a friend when the tower is shown again, and not while the pencils are
// between a full refill and the count where chores are worth it again.
TEST(ChoreBubble, ComesOnlyOnALaterShowingAndNotWithAFairFewPencils) {
  const StandardTime now(100000);
  auto data = UserData::CreateNewbie(now);
  data->CatRepo[0].Relationship = Relationship::First;
  data->ChoreSchedule.StartTime = StandardTime(0);
  auto object = eng::Object::Create("Tower");
  auto& tower = object->Add<TowerActor>();
  TowerBox box;
  box.cat = CatType::Normal;
  tower.AddBox(std::move(box));
  auto bubbles = std::make_shared<CatBubbleManager>(std::make_shared<NoViews>());
  eng::Random random(1);
  ChoreBubbleShowDaemon daemon(tower, bubbles, data, random);
  struct Case {
    int pencils;
    bool offered;
  };
  daemon.Activate(now);
  EXPECT_FALSE(bubbles->AnyReserved(CatBubbleUsage::Chore)) << "the first showing offers none";
  for (const Case& c : {Case{10, false}, Case{8, false}, Case{7, true}, Case{15, true}}) {
    bubbles->TryRemove(CatType::Normal, CatBubbleUsage::Chore);
    data->PencilState = PencilState(Pencil(c.pencils), now, false);  // still refilling below 8
    daemon.Activate(now);
    EXPECT_EQ(bubbles->IsReserved(CatType::Normal, CatBubbleUsage::Chore), c.offered) << c.pencils;
  }
  data->ChoreSchedule.StartTime = StandardTime(now.GetValue() + 60);
  bubbles->TryRemove(CatType::Normal, CatBubbleUsage::Chore);
  daemon.Activate(now);
  EXPECT_FALSE(bubbles->AnyReserved(CatBubbleUsage::Chore)) << "no chore is due yet";
}

}  // namespace
}  // namespace zintra
