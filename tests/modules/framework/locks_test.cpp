#include <gtest/gtest.h>

#include "engine/core/held_locks.h"
#include "engine/input/input.h"
#include "engine/render/camera_component.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "log_capture.h"
#include "modules/framework/camera_ownership.h"
#include "modules/framework/input_locks.h"
#include "modules/framework/interruption_lock.h"
#include "modules/framework/version_config.h"

namespace zintra {
namespace {

bool Held(const std::string& name) {
  auto names = eng::HeldLocks::Names();
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Two holders of the input lock: touches and the back key stay off until the second lets go; a
// time lock outlasts an input lock released before it; each lock says its name while it is held.
TEST(Locks, InputLockHoldersAndTheTimeLockCountTogether) {
  eng::Loop loop;
  eng::Input input(loop);
  auto backKey = std::make_shared<BackKeyLock>();
  InputLock lock(backKey);
  {
    auto first = lock.Lock();
    auto second = lock.Lock();
    EXPECT_FALSE(input.Active());
    EXPECT_TRUE(Held("TouchLock") && Held("BackKeyLock"));
    first.Release();
    EXPECT_FALSE(input.Active());
    EXPECT_TRUE(backKey->IsLocked());
  }
  EXPECT_TRUE(input.Active());
  EXPECT_FALSE(backKey->IsLocked());
  EXPECT_FALSE(Held("TouchLock"));

  auto held = lock.Lock();
  TouchLock::TimeLock(1.0f);
  for (int i = 0; i < 30; ++i) loop.Frame(1.0 / 60);
  held.Release();
  EXPECT_FALSE(input.Active()) << "the time lock still holds";
  EXPECT_FALSE(backKey->IsLocked());
  for (int i = 0; i < 31; ++i) loop.Frame(1.0 / 60);
  EXPECT_TRUE(input.Active());
}

// A flow that interrupts waits until nobody holds the lock; with nobody holding, within the call.
TEST(Locks, InterruptionsWaitForTheLastHolder) {
  eng::Loop loop;
  InterruptionLock lock;
  EXPECT_TRUE(lock.WaitAsync().Done());
  auto held = lock.Lock();
  auto first = lock.WaitAsync(), second = lock.WaitAsync();
  loop.Frame(1.0 / 60);
  EXPECT_FALSE(first.Done());
  EXPECT_TRUE(Held("InterruptionLock"));
  held.Release();
  loop.Frame(1.0 / 60);
  EXPECT_TRUE(first.Done() && second.Done()) << "both resume in the same frame";
}

struct Handler final : ICameraHandler {
  std::string name;
  std::vector<std::string>& log;
  Handler(std::string n, std::vector<std::string>& l) : name(std::move(n)), log(l) {}
  void OnEnable(eng::Camera&) override { log.push_back(name + "+"); }
  void OnDisable() override { log.push_back(name + "-"); }
  void Update(float dt) override { log.push_back(name + "@" + std::to_string(static_cast<int>(dt * 1000))); }
};

// Only the top handler drives the camera; the lock pauses it (the top is told once each way), and
// handlers given or released while paused are never told.
TEST(Locks, CameraOwnershipDrivesOnlyTheTopHandler) {
  eng::Camera camera;
  auto lock = std::make_shared<CameraUpdateLock>();
  CameraOwnership ownership(&camera, lock);
  std::vector<std::string> log;
  Handler a("a", log), b("b", log);
  ownership.GiveOwnership(a);
  ownership.GiveOwnership(b);
  ownership.Tick(0.016f);
  ownership.ReleaseOwnership(b);
  EXPECT_EQ(log, (std::vector<std::string>{"a+", "a-", "b+", "b@16", "b-", "a+"}));

  log.clear();
  lock->Set();
  ownership.Tick(0.016f);
  ownership.GiveOwnership(b);
  ownership.Tick(0.016f);
  lock->Unset();
  ownership.timeScale = 0.5f;
  ownership.Tick(0.016f);
  EXPECT_EQ(log, (std::vector<std::string>{"a-", "b+", "b@8"}));

  log.clear();
  camera.cullingMask = 0;  // switched off while an activity covers the world
  ownership.Tick(0.016f);
  EXPECT_EQ(log, (std::vector<std::string>{"b-"})) << "a camera switched off pauses like the lock";
  ownership.ReleaseOwnership(a);  // not on top: nothing is told
  EXPECT_EQ(log.size(), 1u);
}

// Values are found at even places only; the document's keys are read as they are named.
TEST(Locks, TheVersionConfigurationPairsVersionsWithLanguagePacks) {
  auto config =
      VersionConfig::Parse(R"({"ReviewingVersion": "1.0.3", "LangPackMap": ["1.0.2", "a", "1.0.3", "b"]})");
  EXPECT_EQ(config.reviewingVersion, "1.0.3");
  std::string pack;
  struct Case {
    const char* version;
    bool found;
    const char* pack;
  };
  for (const Case& c : {Case{"1.0.3", true, "b"}, Case{"1.0.4", false, ""}, Case{"a", false, ""}}) {
    EXPECT_EQ(config.TryGetLangPack(c.version, pack), c.found) << c.version;
    EXPECT_EQ(pack, c.pack) << c.version;
  }
  EXPECT_FALSE(VersionConfig::Parse("{}").TryGetLangPack("1.0.3", pack));
  EXPECT_THROW(VersionConfig::Parse("not json"), std::exception);
  FA::Begin("level_clear").Add("level", 3).Add("perfect", true).Log();  // accepted, and nothing else
}

}  // namespace
}  // namespace zintra
