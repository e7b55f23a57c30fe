// The gateway's counted visibility, its reservations and its enter run, without a scene.
#include "modules/tower_shell/tower_gateway.h"

#include <gtest/gtest.h>

#include "engine/scene/loop.h"
#include "engine/tasks/task_source.h"
#include "modules/framework/input_locks.h"
#include "modules/game_base/flag_scopes.h"
#include "modules/tower_shell/tower_enters.h"
#include "modules/tower_shell/tower_flags.h"

namespace zintra {
namespace {

// The counters show how many calls get through the switch, which IsVisible alone could not tell.
struct CountingVisibility : ITowerSceneVisibility {
  int shown = 0, hidden = 0;
  void Activate() override { ++shown; }
  void Deactivate() override { ++hidden; }
};

// The heights keep the cases apart: -1 means the camera was never placed, 7 a target that is not a
// cat, and a Cat target with Argument 3 would give 103.
struct Placement : ITowerCameraPlacement {
  float y = -1;
  TowerCameraTarget ResolveTarget() override { return TowerCameraTarget::TopBox(); }
  float ResolveY(TowerCameraTarget t) override {
    return t.Type == TowerCameraTargetType::Cat ? 100.f + t.Argument : 7.f;
  }
  void PlaceCamera(float to) override { y = to; }
};

// An enter that waits until the test lets it finish.
struct HeldEnter : ITowerEnter {
  eng::TaskSource<> release;
  // Zero is a real argument in these tests, so -1 stands for never prepared.
  int prepared = -1, entered = 0;
  void Prepare(std::int32_t argument) override { prepared = argument; }
  eng::Task<> EnterAsync() override {
    ++entered;
    co_await release.GetTask();
  }
  std::string_view Name() const override { return "HeldEnter"; }
};

// The type is ignored and the same held enter comes back each time, so a test can inspect and
// finish it through the provider.
struct Provider : ITowerEnterProvider {
  std::shared_ptr<ITowerEnter> empty = std::make_shared<TowerEnterEmpty>();
  std::shared_ptr<HeldEnter> held = std::make_shared<HeldEnter>();
  std::shared_ptr<ITowerEnter> ProvideDefault() override { return empty; }
  std::shared_ptr<ITowerEnter> Provide(TowerEnterType) override { return held; }
};

// Members are built in the order they are declared, and the gateway takes the holder, visibility,
// placement and input made above it, so it has to stay below them.
struct Fixture {
  eng::Loop loop;
  std::shared_ptr<CountingVisibility> list = std::make_shared<CountingVisibility>();
  std::shared_ptr<TowerVisibilitySwitch> visibility = std::make_shared<TowerVisibilitySwitch>(list, nullptr);
  std::shared_ptr<Provider> provider = std::make_shared<Provider>();
  std::shared_ptr<TowerEnterHolder> holder = std::make_shared<TowerEnterHolder>(provider);
  std::shared_ptr<Placement> placement = std::make_shared<Placement>();
  std::shared_ptr<InputLock> input = std::make_shared<InputLock>(std::make_shared<BackKeyLock>());
  std::shared_ptr<TowerGateway> gateway =
      std::make_shared<TowerGateway>(holder, visibility, placement, input);
  std::vector<std::string> names;
  Fixture() {
    // The name arrives as a view; the list stores its own string, so it does not depend on how
    // long the viewed text lives.
    gateway->onEnter = [this](std::string_view name) { names.emplace_back(name); };
  }
};

// The road of a level: the start blocks, the level exits (recorded), the start unblocks (no enter);
// the exit blocks, reserves, the level's scope enters (recorded), the unblock runs the reserved enter.
TEST(TowerGateway, ALevelsRoadHidesTheTowerOnceAndEntersItOnceWithTheReservedEnter) {
  Fixture f;
  f.gateway->BlockEnter();
  EXPECT_FALSE(f.visibility->IsVisible());
  f.gateway->Exit();
  EXPECT_FALSE(f.gateway->UnblockEnter()) << "the target is exit: the tower stays hidden under the level";
  EXPECT_FALSE(f.visibility->IsVisible());

  f.gateway->BlockEnter();
  f.holder->Reserve(TowerEnterType::FromLevelComplete, 42);
  // Reserve passes the argument on at once, before the gateway is asked to enter.
  EXPECT_EQ(f.provider->held->prepared, 42);
  f.gateway->Enter();
  EXPECT_TRUE(f.names.empty()) << "entering waits for the last block";
  EXPECT_TRUE(f.gateway->UnblockEnter());
  // Comparing the whole list also proves that the enter was started once, and it is reported while
  // the enter is still held.
  EXPECT_EQ(f.names, std::vector<std::string>{"HeldEnter"});
  EXPECT_TRUE(f.visibility->IsVisible());
  // Two blocks and an exit asked for the tower to be hidden, yet the list heard of it once, and
  // likewise of the return.
  EXPECT_EQ(f.list->hidden, 1);
  EXPECT_EQ(f.list->shown, 1);
  EXPECT_FLOAT_EQ(f.placement->y, 7.f) << "no focus of its own: the resolver's target";
  EXPECT_TRUE(f.gateway->IsEntering());
  EXPECT_TRUE(TouchLock::IsLocked()) << "input waits while the enter runs";
  // Finishing the enter carries the gateway's own clean-up through within this call; no loop frame
  // runs before the checks below.
  f.provider->held->release.TrySetResult();
  EXPECT_FALSE(f.gateway->IsEntering());
  EXPECT_FALSE(TouchLock::IsLocked());
  EXPECT_FALSE(f.holder->HasReservation());
}

TEST(TowerGateway, NothingReservedRunsTheEmptyEnterAndAFailedEnterStillReleasesInput) {
  Fixture f;
  // With no block standing, Exit and Enter take effect directly, and the empty enter is over
  // before the next check.
  f.gateway->Exit();
  f.gateway->Enter();
  EXPECT_EQ(f.names, std::vector<std::string>{"TowerEnter_Empty"});
  EXPECT_FALSE(f.gateway->IsEntering());

  f.holder->Reserve(TowerEnterType::IAPPurchased, 0);
  f.gateway->Exit();
  f.gateway->Enter();
  EXPECT_TRUE(TouchLock::IsLocked());
  // The exception comes out of the co_await in HeldEnter, so the gateway meets an enter that fails
  // halfway. It still has to end the run, unlock input and leave the tower visible.
  f.provider->held->release.TrySetException(std::make_exception_ptr(std::runtime_error("no template")));
  EXPECT_FALSE(f.gateway->IsEntering());
  EXPECT_FALSE(TouchLock::IsLocked());
  EXPECT_TRUE(f.visibility->IsVisible());
}

TEST(TowerGateway, ASecondReservationOverwritesTheFirst) {
  Fixture f;
  f.holder->Reserve(TowerEnterType::InteriorShop, 1);
  f.holder->Reserve(TowerEnterType::InteriorShop, 3);
  EXPECT_EQ(f.provider->held->prepared, 3);
  // Fetch uses the reservation up: the first call returns the held enter, the second falls back to
  // the provider's default.
  EXPECT_EQ(f.holder->Fetch(), f.provider->held);
  EXPECT_EQ(f.holder->Fetch(), f.provider->empty);
}

TEST(TowerVisibilitySwitch, TwoHidesNeedTwoShows) {
  Fixture f;
  f.visibility->SetInvisible();
  f.visibility->SetInvisible();
  f.visibility->SetVisible();
  // Two hides less one show leaves one outstanding, so the tower stays hidden. The list is told
  // only when the count leaves zero and when it comes back to it.
  EXPECT_FALSE(f.visibility->IsVisible());
  f.visibility->SetVisible();
  EXPECT_TRUE(f.visibility->IsVisible());
  EXPECT_EQ(f.list->hidden, 1);
  EXPECT_EQ(f.list->shown, 1);
}

TEST(TowerExitGrip, OnlyTheHolderReleases) {
  TowerExitGrip grip;
  // Only the addresses matter, as the identities of two claimants; the values are never read.
  int a, b;
  grip.Claim(&a);
  grip.Claim(&b);
  // The claim by b replaced the one by a, so a late release from a is refused and cannot free what
  // b holds.
  EXPECT_FALSE(grip.Release(&a));
  EXPECT_TRUE(grip.Any());
  EXPECT_TRUE(grip.Release(&b));
  EXPECT_TRUE(grip.None());
}

TEST(TowerEnterProvider, KeepsTheReusableEntersMakesTheOthersAnewAndRefusesUnknownTypes) {
  TowerEnterProvider provider(TowerEnterServices{});
  EXPECT_EQ(provider.Provide(TowerEnterType::InteriorShop), provider.Provide(TowerEnterType::InteriorShop));
  // Both results are alive while they are compared, so two separate enters cannot happen to share
  // an address.
  EXPECT_NE(provider.Provide(TowerEnterType::WaitForUpdate), provider.Provide(TowerEnterType::WaitForUpdate));
  EXPECT_EQ(provider.Provide(TowerEnterType::Empty), provider.ProvideDefault());
  EXPECT_THROW(provider.Provide(static_cast<TowerEnterType>(9)), std::out_of_range);

  auto shop = provider.Provide(TowerEnterType::InteriorShop);
  // 0x1203 has 0x03 as its low byte, so the focus is cat 3 and the 0x12 above it plays no part in
  // the target.
  shop->Prepare(0x1203);  // the cat is the low byte
  TowerCameraTarget target;
  ASSERT_TRUE(shop->ResolveFocusTarget(target));
  EXPECT_EQ(target, TowerCameraTarget::Cat(static_cast<CatType>(3)));

  auto level = provider.Provide(TowerEnterType::FromLevelComplete);
  // Prepare has to come before EnterAsync. Even an argument of 0 counts as prepared, as the call
  // after it shows.
  EXPECT_THROW(level->EnterAsync().Result(), std::logic_error) << "entered without a reservation";
  level->Prepare(0);
  EXPECT_NO_THROW(level->EnterAsync().Result());
}

TEST(LongtakeFlag, NestedCutScenesKeepTheTapMaskUntilTheOuterOneEnds) {
  LongtakeFlag::Services s;
  s.tapMask = std::make_shared<GlobalTapGestureMask>();
  s.widgets = std::make_shared<WidgetHideFlag>();
  // The test keeps its own pointers to the mask and the widget flag, so it sees the very objects
  // that the lock changes.
  LongtakeFlag flag(s);
  {
    auto outer = flag.Lock();
    {
      auto inner = flag.Lock();
      EXPECT_EQ(s.tapMask->Mask(), LongtakeFlag::kLongtakeTapMask);
    }
    EXPECT_EQ(s.tapMask->Mask(), LongtakeFlag::kLongtakeTapMask) << "counted: the outer cut-scene still runs";
    EXPECT_TRUE(static_cast<bool>(s.widgets->Top));
  }
  EXPECT_EQ(s.tapMask->Mask(), GlobalTapGestureMask::kAllInteractable);
  EXPECT_FALSE(static_cast<bool>(s.widgets->Top));
}

}  // namespace
}  // namespace zintra
