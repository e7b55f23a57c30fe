#include <fmt/format.h>

#include "engine/input/collider_2d.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/raycaster.h"
#include "play.h"

namespace zintra::play {
namespace {

// A button on a canvas and a cat in the world: `targets` names both where a tap reaches them, and a
// tap there takes the same road a finger's does.
TEST(Driver, TargetsAreWhereATapReachesAndATapThereClicks) {
  Game game;
  game.ClearTitle();
  auto& scene = game.Driver().App().GetLoop().CreateScene("Look");
  auto& menu = scene.CreateObject("Menu", nullptr, true);
  menu.Add<eng::Canvas>();
  menu.Add<eng::GraphicRaycaster>();
  auto& ok = scene.CreateObject("Ok", &menu, true);
  auto& rect = static_cast<eng::RectTransform&>(ok.GetTransform());
  rect.anchoredPosition = {0, 600};
  rect.sizeDelta = {300, 120};
  rect.SetDirty();
  ok.Add<eng::Graphic>();
  int clicks = 0;
  eng::Scope sub = ok.Add<eng::Button>().clicked.Connect([&] { ++clicks; });
  auto& cat = scene.CreateObject("Cat");
  cat.GetTransform().SetLocalPosition({-4, -8, 0});
  cat.Add<eng::CircleCollider2D>();
  game.Do("wait 0.05");

  auto answer = game.Do("targets");
  ASSERT_EQ(answer.Get("targets").Size(), 2u) << answer.Dump();
  auto button = answer.Get("targets").At(0), world = answer.Get("targets").At(1);
  EXPECT_EQ(button.Get("path").AsString(), "Menu/Ok");
  EXPECT_EQ(button.Get("x").AsDouble(), 270);
  EXPECT_EQ(button.Get("y").AsDouble(), 480 - 300);  // 600 canvas units above the middle, at half scale
  EXPECT_EQ(world.Get("path").AsString(), "Cat");
  EXPECT_EQ(world.Get("x").AsDouble(), 270 - 4 * 30);  // 30 pixels a world unit at 540 wide
  EXPECT_EQ(world.Get("y").AsDouble(), 480 + 8 * 30);

  game.Do(fmt::format("tap {} {}", button.Get("x").AsDouble(), button.Get("y").AsDouble()));
  EXPECT_EQ(clicks, 1);

  // Its label is a visible text until a group fades the button out; the button still takes taps.
  auto& label = scene.CreateObject("Label", &ok, true);
  label.Add<eng::Text>().SetValue("OK");
  auto listed = [&] {
    auto texts = game.Do("texts").Get("texts");
    for (std::size_t i = 0; i < texts.Size(); ++i)
      if (texts.At(i).Get("path").AsString() == "Menu/Ok/Label") return true;
    return false;
  };
  game.Do("wait 0.05");
  EXPECT_TRUE(listed());
  ok.Add<eng::CanvasGroup>().alpha = 0;
  game.Do("wait 0.05");
  EXPECT_FALSE(listed());
  EXPECT_EQ(game.Do("targets").Get("targets").Size(), 2u) << "a faded button still takes a tap";
}

}  // namespace
}  // namespace zintra::play
