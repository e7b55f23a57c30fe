/*
 * Opens popups that hold sides of a shared WidgetHideFlag and checks when each side is let go. A
 * side stays held until its last holder is switched off or destroyed.
 */
#include <gtest/gtest.h>

#include "engine/scene/loop.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "lib/container/container.h"
#include "modules/game_ui_base/hide_flag_behaviours.h"

namespace zintra {
namespace {

TEST(WidgetHideBehaviour, HoldsItsSidesWhileEnabledCountedAcrossScreens) {
  eng::Loop loop;
  eng::Scene& scene = loop.CreateScene("Tower");
  wirra::Container container{nullptr, 8};
  auto flag = std::make_shared<WidgetHideFlag>();
  container.Bind(flag);
  // Sides and flag are set before Attach, so they are there when the popup comes alive in the
  // scene. The returned reference outlives the local pointer because the scene keeps the object.
  auto popup = [&](int sides) -> eng::Object& {
    auto object = eng::Object::Create("Popup");
    auto& hide = object->Add<WidgetHideBehaviour>();
    hide.SetHideFlags(sides);
    container.Inject(hide);
    eng::Object& placed = *object;
    scene.Attach(object);
    return placed;
  };
  eng::Object& first = popup(static_cast<int>(HideFlag::Top));
  eng::Object& second = popup(static_cast<int>(HideFlag::Top));
  EXPECT_TRUE(static_cast<bool>(flag->Top));
  first.SetActive(false);
  EXPECT_TRUE(static_cast<bool>(flag->Top)) << "the other popup still holds the top";
  second.SetActive(false);
  EXPECT_FALSE(static_cast<bool>(flag->Top));

  // Sides are bits and can be joined, so one popup holds two at once.
  eng::Object& sides = popup(static_cast<int>(HideFlag::Left) | static_cast<int>(HideFlag::Right));
  EXPECT_TRUE(static_cast<bool>(flag->Left));
  EXPECT_TRUE(static_cast<bool>(flag->Right));
  EXPECT_FALSE(static_cast<bool>(flag->Top));
  EXPECT_FALSE(static_cast<bool>(flag->Bottom));
  sides.Destroy();
  loop.Frame(1.0 / 60);
  EXPECT_FALSE(static_cast<bool>(flag->Left)) << "a destroyed screen lets go";
}

}  // namespace
}  // namespace zintra
