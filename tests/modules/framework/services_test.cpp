#include "engine/input/collider_2d.h"
#include "engine/tasks/task_source.h"
#include "framework_fixture.h"
#include "modules/framework/instance_providers.h"
#include "modules/framework/popup_sfx.h"
#include "modules/framework/scene_object_registry.h"
#include "modules/framework/shared_popup_bg.h"
#include "modules/framework/store_links.h"
#include "modules/framework/tap_routing.h"

namespace zintra {
namespace {

using Services = test::FrameworkTest;

// A provider that collects while the default template is made, and completes the object after.
struct Collector final : IInstanceProvideDelegate {
  std::vector<std::string> journal;
  eng::TaskSource<> arrived;
  bool Collects() const override { return true; }
  eng::Task<> CollectAsync(std::string address, std::shared_ptr<DependencyShelf> result) override {
    journal.push_back("collect " + address);
    co_await arrived.GetTask();
    result->Add(std::string("gathered"));
    result->Add(7);
  }
  void Initialize(eng::Object& object, DependencyShelf& shelf) override {
    int number = 0;
    std::string text;
    shelf.TryPop(number);
    shelf.TryPop(text);
    journal.push_back("init " + object.Name() + " " + text + " " + std::to_string(number));
  }
};

// The object is completed only once both its template and its data are there; a provider type is
// made once, on the address's first use; a second provider for an address is refused.
TEST_F(Services, ProvidersGatherDataWhileTheObjectIsMade) {
  InstanceProviderMap map{build};
  auto collector = std::make_shared<Collector>();
  map.Add("OkPopup", std::shared_ptr<IInstanceProvideDelegate>(collector));
  EXPECT_THROW(map.Add("OkPopup", std::shared_ptr<IInstanceProvideDelegate>(collector)),
               std::invalid_argument);
  int made = 0;
  map.Add("Other", InstanceProviderMap::Factory([&]() -> std::shared_ptr<IInstanceProvideDelegate> {
            ++made;
            return std::make_shared<Collector>();
          }));
  std::unique_ptr<InstanceProvider> a, b;
  EXPECT_TRUE(map.TryGet("Other", a) && map.TryGet("Other", b));
  EXPECT_EQ(made, 1);

  auto provided = map.ProvideDeactivatedAsync("OkPopup", eng::Ref<eng::Object>(canvas));
  EXPECT_FALSE(provided.Done());
  collector->arrived.TrySetResult();
  ASSERT_TRUE(provided.Done());
  auto object = provided.Result();
  EXPECT_FALSE(object->ActiveSelf());
  EXPECT_EQ(collector->journal, (std::vector<std::string>{"collect OkPopup", "init OkPopup gathered 7"}));
}

// A registered object is found at once; one registered later is waited for, a frame at a time.
TEST_F(Services, SceneObjectsAreFoundByIdOrWaitedFor) {
  SceneObjectRegistry registry;
  auto& button = scene.CreateObject("PlayButton");
  auto waiting = registry.ResolveAsync(SceneObjectId::NonogramPlayButton);
  Frame(3);
  EXPECT_FALSE(waiting.Done());
  registry.Register(SceneObjectId::NonogramPlayButton, button);
  EXPECT_THROW(registry.Register(SceneObjectId::NonogramPlayButton, button), std::invalid_argument);
  Frame();
  ASSERT_TRUE(waiting.Done());
  EXPECT_EQ(waiting.Result().Get(), &button);
  EXPECT_TRUE(registry.ResolveAsync(SceneObjectId::NonogramPlayButton).Done());
  registry.Unregister(SceneObjectId::NonogramPlayButton);
  EXPECT_THROW(registry.Item(SceneObjectId::NonogramPlayButton), std::out_of_range);
}

// Two holders of the shared background: the first release leaves it up; the second fades it out,
// and touches pass from that moment.
TEST_F(Services, TheSharedBackgroundStaysWhileAnyoneHoldsIt) {
  SharedPopupBgManager bg(canvas);
  bg.Set(false);
  bg.Set(false);
  Seconds(0.2);
  auto* image = canvas.Children()[0]->Get<eng::SpriteImage>();
  ASSERT_NE(image, nullptr);
  EXPECT_FLOAT_EQ(image->GetColor().a, SharedPopupBgManager::kAlpha);
  bg.Unset();
  EXPECT_TRUE(image->raycastTarget);
  bg.Unset();
  EXPECT_FALSE(image->raycastTarget);
  EXPECT_TRUE(bg.Shown());
  Seconds(0.2);
  EXPECT_FALSE(bg.Shown());
}

// The suppression windows are strict and shared; the store links go by exact installer names.
TEST_F(Services, SoundWindowsAndStoreLinks) {
  auto& object = scene.CreateObject("Popup");
  auto& sfx = object.Add<PopupSfxPlayBehaviour>();
  PopupSfxPlayBehaviour::SuppressPlayCloseForTime(0.5f);
  EXPECT_FALSE(sfx.CanPlayClose()) << "no close sound is set, whatever the window";
  EXPECT_EQ(AndroidMarketUtils::GetMarketType("com.android.vending"), AndroidMarketType::GooglePlay);
  EXPECT_EQ(AndroidMarketUtils::GetMarketType("com.android.vending.x"), AndroidMarketType::Unknown);
  EXPECT_EQ(AndroidMarketUtils::Url(AndroidMarketType::Unknown, "app.zintra", ""),
            AndroidMarketUtils::Url(AndroidMarketType::GooglePlay, "app.zintra", ""));
}

}  // namespace
}  // namespace zintra

namespace zintra {
namespace {

// A tap on the world reaches the tap handler of the object under the finger, on the layers the mask
// lets through, and nothing while the tap lock is held or the camera does not show the world.
TEST_F(Services, WorldTapsReachTheObjectUnderTheFinger) {
  auto& cat = scene.CreateObject("Cat");
  cat.SetLayer(9);  // a cat actor
  cat.Add<eng::BoxCollider2D>().size = {2, 2};
  int taps = 0;
  auto listening = cat.Add<TapHandler>().onTap.Connect([&](eng::Object&) { ++taps; });
  auto& gestures = scene.CreateObject("Gestures");
  auto& tap = gestures.Add<eng::TapGesture>();
  auto* type = eng::TypeDesc::Find("GlobalTapGestureManager");
  ASSERT_NE(type, nullptr);
  auto& manager = static_cast<GlobalTapGestureManager&>(gestures.Add(*type));
  *static_cast<eng::Ref<eng::TapGesture>*>(type->FindField("tapGesture")->address(&manager)) =
      eng::Ref<eng::TapGesture>(tap);
  auto mask = std::make_shared<GlobalTapGestureMask>();
  auto lock = std::make_shared<GlobalTapGestureLock>();
  auto camera = std::make_shared<eng::Camera>();
  for (const auto* inject : type->Injected()) {
    if (inject->name == "mask") inject->assign(&manager, mask);
    if (inject->name == "lock") inject->assign(&manager, lock);
    if (inject->name == "worldCamera") inject->assign(&manager, camera);
  }
  const glm::vec2 middle{540, 960};
  manager.HandleTapped(middle);
  EXPECT_EQ(taps, 1);
  {
    auto held = lock->Lock();
    manager.HandleTapped(middle);
  }
  mask->Set(1u << 8);  // chore items only
  manager.HandleTapped(middle);
  mask->Restore();
  camera->cullingMask = ~1u;
  manager.HandleTapped(middle);
  EXPECT_EQ(taps, 1);
  camera->cullingMask = ~0u;
  manager.HandleTapped({60, 60});
  EXPECT_EQ(taps, 1) << "nothing there";

  glm::vec2 down;
  input.Down({270, 480});
  Frame();
  EXPECT_TRUE(InputUtils::GetTouchDownPosition(down));
  EXPECT_NEAR(down.x, 540, 1);
  Frame();
  EXPECT_FALSE(InputUtils::GetTouchDownPosition(down)) << "only in the frame the finger went down";
  EXPECT_EQ(down, glm::vec2(0, 0));
  input.Up({270, 480});
}

}  // namespace
}  // namespace zintra
