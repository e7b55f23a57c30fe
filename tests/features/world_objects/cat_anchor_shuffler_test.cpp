/*
 * Drives two behaviours over a small tower: cats taking new anchors when the tower is shown again,
 * and cats fading out and back while holders ask for them to be hidden. The fixture builds a real
 * scene with two cats, and fades advance by running loop frames. Switching the body off and on
 * triggers the shuffle, while Set and Unset calls on the hide flag are counted.
 */
#include "features/world_objects/cat_anchor_shuffler.h"

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/loop.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "features/world_objects/tower_actor.h"
#include "modules/game_base/flag_scopes.h"

namespace zintra {
namespace {

struct TowerCats : ::testing::Test {
  // Members are initialised in this order, and scene, body and actor are each made from the one
  // before, so the order must stay.
  eng::Loop loop;
  eng::Scene& scene = loop.CreateScene("Tower");
  eng::Object& body = scene.CreateObject("Tower");
  TowerActor& actor = body.Add<TowerActor>();
  eng::Random random{5};

  // Two cats whose box has two spots on interior 0 (and the fallback, 2); the cats sit on the
  // fallback, as before interior 0 came.
  TowerCats() {
    for (CatType cat : {CatType::Normal, CatType::Rock}) {
      TowerBox box;
      box.cat = cat;
      auto& holder = scene.CreateObject(CatTypeUtils::ToResourceKeyString(cat), &body);
      box.actor = eng::Ref<eng::Object>(holder);
      // An alpha other than 1 lets the tests tell a return to the cat's own alpha from a plain
      // reset to opaque.
      holder.Add<eng::SpriteRenderer>().SetColor({1, 1, 1, 0.8f});
      box.controller =
          std::make_shared<FloorCatController>(FloorCatAnchorCollection::FromCounts({2}, CatPoseMask::All),
                                               InteriorIndexMask{}, CatPoseTarget{}, random);
      // This must come before interior 0 is made active: with no interior furnished the fallback
      // is the sole choice, and the later reset changes the choices without moving the cat.
      box.controller->ResetPossibleAnchorsAndReattachToRandomAnchor();
      InteriorIndexMask furnished;
      furnished.Set(InteriorIndex(0));
      box.controller->ResetActiveInteriors(furnished);
      actor.AddBox(std::move(box));
    }
  }
  void Run(double seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.05 s gives 3 frames even if the product lands just
    // under 3.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) loop.Frame(1.0 / 60);
  }
  float Alpha(int floor) { return actor[floor].actor->Get<eng::SpriteRenderer>()->GetColor().a; }
};

TEST_F(TowerCats, ShownAgainTheCatsTakeNewSpotsUnlessAFlowKeepsThemWhereTheyAre) {
  auto flag = std::make_shared<CatAnchorShuffleFlag>();
  body.Add<CatAnchorShuffler>().Init(actor, flag);
  EXPECT_EQ(actor[0].controller->CurrentAnchor(), 2) << "as built, the first showing moves nobody";
  flag->Set();
  body.SetActive(false);
  body.SetActive(true);
  EXPECT_EQ(actor[0].controller->CurrentAnchor(), 2) << "held in place";
  flag->Unset();
  body.SetActive(false);
  body.SetActive(true);
  // The choices are now anchors 0 and 1, so the check holds whichever is drawn.
  for (int floor : {0, 1})
    EXPECT_LT(actor[floor].controller->CurrentAnchor(), 2) << "on the furnished interior";
}

TEST_F(TowerCats, HiddenCatsComeBackOnlyWithTheLastHolderAndAGoneCatIsSkipped) {
  auto bubbles = std::make_shared<BubbleDeactivateFlag>();
  CatActorHideFlag hide(bubbles);
  hide.Attach(actor);
  // Two holders, so one Unset must not bring the cats back.
  hide.Set();
  hide.Set();
  EXPECT_TRUE(bubbles->IsOn());
  Run(CatActorHideFlag::kFadeOutSeconds + 0.05);
  EXPECT_FALSE(actor[0].actor->ActiveSelf()) << "faded out, then switched off";
  // The box still refers to the destroyed cat, so the Unset calls below have to pass over it and
  // still restore the other.
  actor[1].actor->Destroy();
  Run(0.05);
  hide.Unset();
  EXPECT_FALSE(actor[0].actor->ActiveSelf()) << "a holder is left";
  hide.Unset();
  EXPECT_TRUE(actor[0].actor->ActiveSelf());
  EXPECT_FALSE(bubbles->IsOn());
  Run(CatActorHideFlag::kFadeInSeconds + 0.05);
  EXPECT_FLOAT_EQ(Alpha(0), 0.8f) << "back to its own alpha";

  // Shown again in the middle of the fade-out: the end of that fade never switches the cat off.
  hide.Set();
  Run(0.05);
  hide.Unset();
  Run(0.5);
  EXPECT_TRUE(actor[0].actor->ActiveSelf());
  EXPECT_FLOAT_EQ(Alpha(0), 0.8f);
  hide.Dispose();
  hide.Set();
  EXPECT_FALSE(bubbles->IsOn()) << "disposed, it holds nothing more";
}

}  // namespace
}  // namespace zintra
