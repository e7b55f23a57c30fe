#include "engine/scene/rect_transform.h"
#include "framework_fixture.h"
#include "modules/framework/noticer.h"
#include "modules/framework/pointer_guide.h"
#include "modules/framework/tooltip.h"
#include "modules/localization/localized_text.h"

namespace zintra {
namespace {

using Overlays = test::FrameworkTest;

// A wait shorter than 0.3 s never shows the spinner; a longer one fades it in after 0.3 s; holds
// nest, and only the last release hides it; a newer spinner takes the view over.
TEST_F(Overlays, TheSpinnerShowsOnlyForLongWaits) {
  {
    auto held = spinner->Scope();
    EXPECT_FALSE(input.Active()) << "input is locked at once";
    EXPECT_TRUE(static_cast<bool>(*interruptions));
    Seconds(0.25);
    auto* view = SpinnerProvider::GetInstance();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetRequired<eng::CanvasGroup>().alpha, 0);
  }
  EXPECT_FALSE(SpinnerProvider::GetInstance()->ActiveSelf());
  EXPECT_TRUE(input.Active());
  {
    auto outer = spinner->Scope();
    auto inner = spinner->Scope();
    Seconds(0.7);
    EXPECT_FLOAT_EQ(SpinnerProvider::GetInstance()->GetRequired<eng::CanvasGroup>().alpha, 1);
    inner.Release();
    EXPECT_TRUE(SpinnerProvider::GetInstance()->ActiveSelf());
  }
  EXPECT_FALSE(SpinnerProvider::GetInstance()->ActiveSelf());
  EXPECT_FALSE(static_cast<bool>(*interruptions));

  auto held = spinner->Scope();
  Spinner newer(inputLock, interruptions);  // takes the view over: it hides at once
  EXPECT_FALSE(SpinnerProvider::GetInstance()->ActiveSelf());
  held.Release();
  auto mine = newer.Scope();
  EXPECT_TRUE(SpinnerProvider::GetInstance()->ActiveSelf());
}

// A toast stays 1.95 s in all; a second one replaces the first at once and stays its full time.
TEST_F(Overlays, AToastGoesByItselfAndANewOneReplacesIt) {
  Noticer::Initialize(shared);
  Noticer::Show("Copied.");
  auto* toast = Noticer::Instance();
  ASSERT_NE(toast, nullptr);
  auto& text = *toast->GetInChildren<loc::LocalizedText>(true);
  EXPECT_EQ(text.Form(), loc::TextForm("Copied."));
  Seconds(0.5);
  Noticer::Show("Hint used.", 360);
  Seconds(1.9);
  EXPECT_TRUE(toast->ActiveSelf()) << "the first toast's time is not the second's";
  Seconds(0.1);
  EXPECT_FALSE(toast->ActiveSelf());
  EXPECT_TRUE(text.Form().IsEmpty());
}

// A tooltip pops to its skin's size, fades from 1.2 s and is gone by 1.8 s; a tap closes it in
// 0.15 s; a second pop reuses the one on screen.
TEST_F(Overlays, TooltipsGoByThemselvesInEitherSkin) {
  auto& tips = Tooltipper::Instance();
  auto& cell = scene.CreateObject("Cell", &canvas, true);
  static_cast<eng::RectTransform&>(cell.GetTransform()).anchoredPosition = {-300, 500};
  tips.Pop(loc::TextForm("Needs level 3"), TooltipSkin::InteriorCell(), canvas, &cell, 80, false);
  Tooltip* tip = tips.Current();
  ASSERT_NE(tip, nullptr);
  Seconds(0.25);
  EXPECT_FLOAT_EQ(tip->GetTransform().LocalScale().x, 0.9f);
  const glm::vec3 at = tip->GetTransform().Position(), anchor = cell.GetTransform().Position();
  EXPECT_NEAR(at.x, anchor.x, 0.01f) << "it stands over its anchor";
  EXPECT_GT(at.y, anchor.y);
  EXPECT_EQ(tip->Message().GetColor().r, eng::Color::Hex("#ECA553").r);
  tips.Pop(loc::TextForm("Locked"), TooltipSkin::Default(), canvas, &cell, 80, false);
  EXPECT_EQ(tips.Current(), tip) << "the same bubble, popped again";
  Seconds(1.1);
  EXPECT_FALSE(tip->Closing());
  Seconds(0.2);
  EXPECT_TRUE(tip->Closing());
  Seconds(0.6);
  EXPECT_EQ(tips.Current(), nullptr);

  tips.Pop(loc::TextForm("Tap me"), TooltipSkin::Default(), canvas, nullptr, 0, false);
  Frame();
  tips.Current()->QuickClose();
  tips.Current()->QuickClose();
  Seconds(0.2);
  EXPECT_EQ(tips.Current(), nullptr);
}

// The pointer guide points at its spot, calls back once on the tap and fades away; input is only
// locked while it is being made.
TEST_F(Overlays, ThePointerGuideCallsBackOnceAndGoes) {
  PointerGuider guider(build, inputLock, interruptions, canvas);
  PointerGuideOption turned;
  turned.pointerAngle = 180;
  auto made = guider.CreateAsync({540, 960}, turned);
  ASSERT_TRUE(made.Done());
  auto layer = made.Result();
  EXPECT_TRUE(input.Active());
  int calls = 0;
  layer->SetCallback([&] { ++calls; });
  Seconds(0.4);
  TapCanvas({540, 400});
  TapCanvas({540, 400});
  EXPECT_EQ(calls, 1);
  Seconds(0.7);
  EXPECT_FALSE(layer);
  guider.Dispose();
}

}  // namespace
}  // namespace zintra
