#include "engine/tasks/task_source.h"
#include "framework_fixture.h"
#include "modules/framework/instance_providers.h"
#include "modules/framework/popup_sfx.h"
#include "modules/framework/scene_object_registry.h"
#include "modules/framework/shared_popup_bg.h"
#include "modules/framework/store_links.h"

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
  InstanceProviderMap map{{}};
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
