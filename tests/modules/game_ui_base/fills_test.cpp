/*
 * Checks two fills that push a value into scene parts: an own state that shows or hides objects
 * and graphics, and a color scheme that tints a graphic through a key link. Both work through
 * FillContent, after their rows or links have been set.
 */
#include <gtest/gtest.h>

#include "engine/scene/loop.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "modules/game_ui_base/fills.h"

namespace zintra {
namespace {

TEST(InteriorOwnStateSwitcher, ShowsHidesAndSwitchesByTheOwnState) {
  eng::Loop loop;
  auto root = eng::Object::Create("Card", true);
  auto buyButton = eng::Object::Create("Buy", true);
  buyButton->SetParent(root.get());
  auto& owned = root->Add<eng::Graphic>();
  auto& switcher = root->Add<InteriorOwnStateSwitcher>();
  // The last flag turns a row around: the buy button shows in the states other than Owned, while
  // the second row enables its graphic in Owned alone. That graphic sits on the card itself, so
  // its Enabled is switched and the card stays active.
  switcher.ObjectAndConditions = {{buyButton.get(), {}, InteriorOwnState::Owned, true},
                                  {{}, &owned, InteriorOwnState::Owned, false}};
  loop.CreateScene("Shop").Attach(root);
  struct Case {
    InteriorOwnState state;
    bool buy, ownedMark;
  } cases[] = {{InteriorOwnState::Locked, true, false},
               {InteriorOwnState::Unlocked, true, false},
               {InteriorOwnState::Owned, false, true}};
  for (const Case& c : cases) {
    switcher.FillContent(c.state);
    EXPECT_EQ(buyButton->ActiveSelf(), c.buy) << static_cast<int>(c.state);
    EXPECT_EQ(owned.Enabled(), c.ownedMark) << static_cast<int>(c.state);
  }
}

TEST(CatColorSchemeFill, TintsEachLinkFromTheScheme) {
  auto root = eng::Object::Create("Ribbon", true);
  auto& front = root->Add<eng::Graphic>();
  CatColorSchemeFill fill;
  fill.ColorLinks = {{CatColorKey::RibbonFront, &front}};
  CatColorScheme scheme{};
  scheme.RibbonFront = Color24(244, 132, 111);
  fill.FillContent(scheme);
  EXPECT_EQ(eng::ToColor32(front.GetColor()), (eng::Color32{244, 132, 111, 255}));
}

}  // namespace
}  // namespace zintra
