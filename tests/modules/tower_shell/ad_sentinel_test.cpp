// The ad sentinel over fake ads: what it asks to load and when, and how it guards an ad.
#include "modules/tower_shell/ad_sentinel.h"

#include <gtest/gtest.h>

#include "engine/scene/loop.h"
#include "modules/framework/input_locks.h"
#include "modules/game_models/user_data.h"
#include "modules/game_services/save_flag.h"

namespace zintra {
namespace {

struct FakeAds final : IAdServices {
  bool connected = true, loadRequired = true, online = true, muted = false;
  int reserved = 0;
  std::function<void()> begin;
  std::function<void(PlayAdResult)> end;
  bool RewardedNoConnection() override { return !connected; }
  bool RewardedIsLoadRequired() override { return loadRequired; }
  bool IsOnline() override { return online; }
  void ReserveRewardedLoad() override { ++reserved; }
  void SetMutedByAds(bool m) override { muted = m; }
  eng::Scope Subscribe(std::function<void()> b, std::function<void(PlayAdResult)> e) override {
    begin = std::move(b);
    end = std::move(e);
    // The cleanup empties both callbacks through a plain pointer to this object, so the scope must
    // not outlive the FakeAds that gave it. A test has to call begin and end while the
    // subscription still stands, because calling an empty std::function throws.
    return eng::Scope([this] { begin = nullptr, end = nullptr; });
  }
};

struct Rig {
  eng::Loop loop;
  std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
  std::shared_ptr<UserData> data = UserData::CreateNewbie(StandardTime(0));
  std::shared_ptr<SessionStore> session = std::make_shared<SessionStore>();
  std::shared_ptr<InputLock> input = std::make_shared<InputLock>(std::make_shared<BackKeyLock>());
  std::shared_ptr<AdSentinel> sentinel = std::make_shared<AdSentinel>(ads, data, session, input);
  // Time passes in whole frames of 1/60 s, so Seconds(1.1) runs 66 of them; a part of a frame
  // counts as a full one.
  void Seconds(double s) {
    for (int i = 0; i < s * 60; ++i) loop.Frame(1.0 / 60);
  }
  void SetPencils(int n) {
    data->PencilState.Spend(Pencil(data->PencilState.Count().GetValue() - n), StandardTime(0));
  }
};

TEST(AdSentinel, AsksForAVideoOnlyWhenThePlayerIsLikelyToWantOne) {
  Rig rig;
  // Taking away the whole balance leaves zero hints, however many a new player is given.
  rig.data->Wallet.MinusHintItem(rig.data->Wallet.HintItem());  // few hints, but no puzzle yet
  rig.sentinel->Start();
  rig.Seconds(11);
  EXPECT_EQ(rig.ads->reserved, 0);
  // The wallet stays as it was, so this count is all that separates the eleven silent seconds from
  // the request expected next.
  rig.session->NonogramGameStartCount = 1;
  rig.Seconds(6);
  // A lower bound is enough here: loadRequired stays true after a reservation, so the sentinel may
  // ask more than once. The later steps compare against the count taken at this point.
  EXPECT_GE(rig.ads->reserved, 1) << "few hints after a puzzle";
  const int before = rig.ads->reserved;
  rig.ads->online = false;
  rig.Seconds(6);
  EXPECT_EQ(rig.ads->reserved, before) << "offline: it only looks again";
  rig.ads->online = true;
  rig.Seconds(1.1);
  EXPECT_EQ(rig.ads->reserved, before + 1) << "back online: asked within a second";
  rig.sentinel->Dispose();
  rig.Seconds(11);
  EXPECT_EQ(rig.ads->reserved, before + 1);
}

TEST(AdSentinel, AnAdMutesAndLocksWhileItPlaysAndOnlyASuccessIsCounted) {
  Rig rig;
  rig.sentinel->Start();
  // One sentinel goes through all three results, so each end has to undo the mute and the lock
  // before the next ad begins. The watch counter must then stand at 1 after three ads.
  for (PlayAdResult result : {PlayAdResult::Failed, PlayAdResult::Cancelled, PlayAdResult::Success}) {
    rig.ads->begin();
    EXPECT_TRUE(rig.ads->muted);
    EXPECT_TRUE(TouchLock::IsLocked());
    rig.ads->end(result);
    EXPECT_FALSE(rig.ads->muted);
    EXPECT_FALSE(TouchLock::IsLocked());
  }
  EXPECT_EQ(rig.data->Statistics.RewardedAdWatch, 1);
  rig.ads->begin();
  // No end call follows the last begin, so Dispose itself has to give the touch lock back.
  rig.sentinel->Dispose();
  EXPECT_FALSE(TouchLock::IsLocked()) << "the scene went during an ad";
  rig.Seconds(6);
}

}  // namespace
}  // namespace zintra
