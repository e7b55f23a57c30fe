/*
 * Steps a scene frame by frame to check the timing and clean-up of two ready-made effects. The
 * jump must fade late, destroy its element and complete its task, even if the element disappears
 * first; the shake must return to rest.
 */
#include <gtest/gtest.h>

#include "engine/scene/loop.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "lib/ui_canvas_kit/widgets/common_fx.h"

namespace zintra {
namespace {

TEST(CommonFx, AJumpFadesInItsLastMomentAndDestroysItsElement) {
  eng::Loop loop;
  eng::Scene& scene = loop.CreateScene("Fx");
  eng::Object& root = scene.CreateObject("Canvas", nullptr, true);
  root.SetLayer(eng::Canvas::kUiLayer);
  eng::Object& coin = scene.CreateObject("Coin", &root, true);
  coin.SetLayer(eng::Canvas::kUiLayer);
  auto& group = coin.Add<eng::CanvasGroup>();
  eng::Object& pill = scene.CreateObject("Pill", &root, true);
  pill.SetLayer(eng::Canvas::kUiLayer);
  pill.GetTransform().SetPosition({300, 800, 0});
  // Reads false once the object is destroyed, so the test can ask about the coin without touching
  // it.
  eng::Ref<eng::Object> alive(&coin);

  JumpParams params;
  params.destination = &pill.GetTransform();
  params.duration = 0.6f;
  params.endScale = 0.5f;
  auto task = CommonFx::PlayJumpAndDestroyAsync({}, eng::Ref<eng::CanvasGroup>(&group), params);
  double t = 0;
  auto until = [&](double end) {
    while (t < end - 1e-6) loop.Frame(1.0 / 60), t += 1.0 / 60;
  };
  // The jump lasts 0.6 s, so the fade begins at 0.6 - 0.15 = 0.45 s. The checks at 0.40 and 0.55 s
  // fall on either side of that moment.
  until(0.40);
  EXPECT_FLOAT_EQ(group.alpha, 1) << "no fade before the last 0.15 s";
  EXPECT_LT(coin.GetTransform().LocalScale().x, 1);
  until(0.55);
  EXPECT_LT(group.alpha, 1);
  EXPECT_TRUE(alive);
  until(0.75);
  EXPECT_FALSE(alive) << "destroyed at the end";
  EXPECT_TRUE(task.Done());
}

TEST(CommonFx, AnElementGoneDuringTheDelayEndsQuietly) {
  eng::Loop loop;
  eng::Scene& scene = loop.CreateScene("Fx");
  eng::Object& coin = scene.CreateObject("Coin", nullptr, true);
  auto& group = coin.Add<eng::CanvasGroup>();
  JumpParams params;
  params.delay = 0.5f;
  auto task = CommonFx::PlayJumpAndDestroyAsync({}, eng::Ref<eng::CanvasGroup>(&group), params);
  // The coin goes before the 0.5 s delay has run. Forty frames, about 0.67 s, carry the task past
  // it, and it must then finish without failing or leaving a tween behind.
  coin.Destroy();
  for (int i = 0; i < 40; ++i) loop.Frame(1.0 / 60);
  EXPECT_TRUE(task.Done());
  EXPECT_FALSE(task.Failed());
  EXPECT_EQ(eng::Tweens::RunningCount(), 0u);
}

TEST(CommonFx, TheLockShakeIsAPunchAboutZ) {
  eng::Loop loop;
  eng::Scene& scene = loop.CreateScene("Fx");
  eng::Object& lock = scene.CreateObject("Lock", nullptr, true);
  CommonFx::PlayLockShake(lock.GetTransform());
  // Keeps the largest tilt seen in any frame. It must be visible, over 1 degree, yet stay within 3
  // apart from rounding.
  float most = 0;
  for (int i = 0; i < 40; ++i) {
    loop.Frame(1.0 / 60);
    most = std::max(most, std::abs(glm::degrees(glm::eulerAngles(lock.GetTransform().LocalRotation()).z)));
  }
  EXPECT_GT(most, 1.0f);
  EXPECT_LE(most, 3.01f);
  EXPECT_NEAR(glm::eulerAngles(lock.GetTransform().LocalRotation()).z, 0, 1e-4) << "back where it was";
}

}  // namespace
}  // namespace zintra
