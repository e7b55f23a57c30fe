// The level's flows without a scene: what a start costs and when it is paid, what it holds and lets
// go on every path, where each way out leads, and what the result offers.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/io/pref_store.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "features/nonogram_game/difficulty/difficulty_selector.h"
#include "features/nonogram_game/flow/level_exit.h"
#include "features/nonogram_game/flow/level_start_flow.h"
#include "features/nonogram_game/level/nonogram_game_context.h"
#include "features/nonogram_game/result/result_rules.h"
#include "features/nonogram_game/skins/skin_controllers.h"
#include "modules/framework/back_key_dispatcher.h"
#include "modules/framework/input_locks.h"
#include "modules/game_models/user_data.h"
#include "modules/game_services/display_values.h"
#include "modules/game_services/transactor.h"
#include "modules/game_services/user_pref.h"

namespace zintra::nonogram {
namespace {

// Each scope it hands out raises a counter and lowers it again when it ends, so zero means that
// whatever was taken has been let go. The scopes point back at this object, which must outlive
// them.
struct FakeTower final : INonogramTowerSide {
  int veiled = 0, held = 0, blocked = 0;
  bool covering = false;
  eng::Task<> VeilInAsync() override {
    ++veiled;
    covering = true;
    // Waiting a frame keeps the start unfinished when StartAsync returns, which lets the tests
    // look at it, or start another, while it runs.
    co_await eng::NextFrame();
  }
  void VeilOut() override { covering = false; }
  eng::Scope HideWidgets() override {
    ++held;
    return eng::Scope([this] { --held; });
  }
  eng::Scope BlockEnter() override {
    ++blocked;
    return eng::Scope([this] { --blocked; });
  }
  void ReserveEnter(NonogramTowerEnter, std::int32_t) override {}
  bool IsEntering() const override { return false; }
  eng::Scope CoverTower() override { return {}; }
};

struct FakePopups final : INonogramStartPopups {
  int pencilAd = 0, tryLater = 0;
  bool suggestedStore = false;
  // The flag starts out false, so only the count shows that the popup was asked for; a test has to
  // check both.
  void OpenPencilAdPopup(bool store) override { ++pencilAd, suggestedStore = store; }
  void NoticeTryLater() override { ++tryLater; }
};

struct FakeSelector final : INonogramDifficultySelectorOpener {
  int opened = 0;
  void Open() override { ++opened; }
};

struct FakeAd final : INonogramReplayAd {
  bool ready = true;
  int played = 0;
  // The answer comes without waiting for a frame. Whether an ad is ready and whether it was played
  // are kept apart, so a test can refuse the ad before anything is built.
  eng::Task<bool> ReadyAsync() override { co_return ready; }
  void PlayIfPossible() override { ++played; }
};

// Stands in for the building of levels and can be told to throw at two points: in Prepare, or in
// Build before anything is counted or created. SnapshotExists answers from a plain switch, so
// saving a board here does not make a later start find one.
struct FakeBuilder final : INonogramLevelBuilder {
  eng::Scene* scene = nullptr;
  bool snapshot = false, failBuild = false, failPrepare = false;
  int built = 0, saved = 0, closed = 0, shown = 0;
  NonogramGameContext* current = nullptr;
  bool SnapshotExists(NonogramLevelKey) const override { return snapshot; }
  PreparedLevel Prepare(NonogramLevelKey key) override {
    if (failPrepare) throw std::runtime_error("no picture");
    // The picture is null and the board is an empty one sized for 5 by 5; the fake Build reads
    // neither.
    return {key, nullptr, GameSnapshot(std::vector<std::uint8_t>(GameSnapshot::LengthFor(5))), true};
  }
  void SaveSnapshot(const PreparedLevel&) override { ++saved; }
  NonogramGameContext& Build(const PreparedLevel&, bool) override {
    if (failBuild) throw std::runtime_error("no template");
    ++built;
    // The scene owns the object and its context; current only points at it, and Close forgets the
    // pointer without destroying the object.
    auto& o = scene->CreateObject("Level");
    current = &o.Add<NonogramGameContext>();
    return *current;
  }
  void Show(NonogramGameContext&) override { ++shown; }
  NonogramGameContext* Current() override { return current; }
  void Close() override { ++closed, current = nullptr; }
};

// Wires the real start flow to real user data, payment and locks, with fakes for the tower,
// popups, ad and builder. Members are initialised in the order they are declared and each uses
// those above it, so moving one up can hand a null pointer or an unbuilt loop to another.
struct Flow : ::testing::Test {
  eng::Loop loop;
  eng::Scene& scene = loop.CreateScene("Test");
  std::shared_ptr<UserData> data = UserData::CreateNewbie(StandardTime(1000));
  std::shared_ptr<eng::PrefStore> store = eng::MakeMemoryPrefStore();
  std::shared_ptr<UserPref> pref = std::make_shared<UserPref>(store, data->SaveId);
  std::shared_ptr<Transactor> transactor =
      std::make_shared<Transactor>(std::make_shared<SaveFlag>(), std::make_shared<SessionStore>(), data, pref,
                                   std::make_shared<TransactionNotifier>(), nullptr);
  // These pointers share ownership of the whole user data but point at one member of it, so the
  // displayed values read the live wallet and pencils and keep the data alive.
  std::shared_ptr<DisplayValues> shown =
      std::make_shared<DisplayValues>(std::shared_ptr<const Wallet>(data, &data->Wallet),
                                      std::shared_ptr<const PencilState>(data, &data->PencilState));
  // Held on its own as well as by the input lock, so the tests can see whether a start still holds
  // the back key.
  std::shared_ptr<BackKeyLock> backKeyLock = std::make_shared<BackKeyLock>();
  std::shared_ptr<InputLock> input = std::make_shared<InputLock>(backKeyLock);
  std::shared_ptr<FakeTower> tower = std::make_shared<FakeTower>();
  std::shared_ptr<FakePopups> popups = std::make_shared<FakePopups>();
  std::shared_ptr<FakeAd> ad = std::make_shared<FakeAd>();
  // The lambda runs at once, during construction, and needs the scene, which is therefore declared
  // further up.
  std::shared_ptr<FakeBuilder> builder = [this] {
    auto b = std::make_shared<FakeBuilder>();
    b->scene = &scene;
    return b;
  }();
  std::shared_ptr<NonogramGameStartFlow> flow = std::make_shared<NonogramGameStartFlow>(
      data, transactor, shown, pref, input, tower, popups, ad, builder);

  int Pencils() const { return data->PencilState.Count().GetValue(); }
  // Drives the loop until the task ends, for at most 60 frames or one second of game time, so that
  // a stuck flow fails instead of hanging. It uses EXPECT because ASSERT only works in functions
  // that return nothing.
  template <typename T>
  T Run(eng::Task<T> task) {
    for (int i = 0; i < 60 && !task.Done(); ++i) loop.Frame(1.0 / 60);
    EXPECT_TRUE(task.Done());
    return task.Result();
  }
  // What has to hold after a start, whether it succeeded, was refused or threw: no lock, no scope,
  // no veil, and the flow ready for another start.
  void ExpectReleased() {
    EXPECT_FALSE(backKeyLock->IsLocked());
    EXPECT_EQ(tower->held, 0);
    EXPECT_EQ(tower->blocked, 0);
    EXPECT_FALSE(tower->covering);
    EXPECT_FALSE(flow->IsStarting());
  }
};

TEST_F(Flow, ANewLevelIsPaidOnlyOnceItIsBuiltAndItsVeilCallbackRunsOnce) {
  const int before = Pencils();
  int veiled = 0;
  // The callback refers to before and veiled, so both must live until the task has ended. Its
  // check runs inside the flow, at the moment the veil is up, which no check after the task could
  // see.
  auto task = flow->StartAsync({NonogramDifficulty::Normal, 0}, {}, [&] {
    ++veiled;
    EXPECT_EQ(Pencils(), before) << "paid before the level was built";
  });
  // No frame has run yet: input is locked within the call itself, leaving no gap in which a key
  // press could get through.
  EXPECT_TRUE(backKeyLock->IsLocked());
  EXPECT_EQ(Run(std::move(task)), NonogramGameStartResult::Success);
  EXPECT_EQ(veiled, 1);
  EXPECT_EQ(Pencils(), before - 1);
  // The displayed count has to follow the payment; it is kept apart from the stored one checked
  // above.
  EXPECT_EQ(shown->Pencil.Value(), before - 1);
  EXPECT_EQ(builder->saved, 1);  // the fresh board, kept once paid for
  EXPECT_EQ(builder->shown, 1);
  ExpectReleased();
}

TEST_F(Flow, ASecondStartWhileOneRunsFailsAtOnceAndChargesNothingMore) {
  const int before = Pencils();
  auto first = flow->StartAsync({NonogramDifficulty::Normal, 0}, {}, {});
  auto second = flow->StartAsync({NonogramDifficulty::Normal, 0}, {}, {});
  // The second start has to end without a frame, while the first still waits for its veil. The
  // checks below show that the first is left undisturbed: one level built and one pencil paid.
  ASSERT_TRUE(second.Done());
  EXPECT_EQ(second.Result(), NonogramGameStartResult::Failed_LogicError);
  EXPECT_EQ(Run(std::move(first)), NonogramGameStartResult::Success);
  EXPECT_EQ(builder->built, 1);
  EXPECT_EQ(Pencils(), before - 1);
}

TEST_F(Flow, ShortOfPencilsOffersTheAdAndRaisesNoVeil) {
  data->PencilState = PencilState(Pencil::Zero, StandardTime(2000), false);  // none left, one on its way
  bool veiled = false;
  auto task = flow->StartAsync({NonogramDifficulty::Normal, 3}, {NonogramPlayCostType::Pencil, true},
                               [&] { veiled = true; });
  EXPECT_EQ(Run(std::move(task)), NonogramGameStartResult::Failed_NoPencil);
  EXPECT_EQ(popups->pencilAd, 1);
  EXPECT_FALSE(popups->suggestedStore);
  EXPECT_FALSE(veiled);
  // The count of veils is checked and not just covering, which would also be false had the veil
  // gone up and come down again.
  EXPECT_EQ(tower->veiled, 0);
  EXPECT_EQ(builder->built, 0);
  ExpectReleased();
}

TEST_F(Flow, AFailureAfterTheVeilReleasesEverythingAndCostsNothing) {
  const int before = Pencils();
  builder->failBuild = true;
  auto task = flow->StartAsync({NonogramDifficulty::Normal, 0}, {}, {});
  // The frames are driven here and not through Run, which takes the task's result; this task ends
  // in an exception and has none.
  for (int i = 0; i < 60 && !task.Done(); ++i) loop.Frame(1.0 / 60);
  ASSERT_TRUE(task.Failed());
  // The build threw before the payment, so there is nothing to give back, and no board was saved
  // either.
  EXPECT_EQ(Pencils(), before);
  EXPECT_EQ(builder->saved, 0);
  ExpectReleased();
  // And a later start runs.
  builder->failBuild = false;
  // The same flow is used again: had the failure left it marked as starting, this would end in
  // Failed_LogicError.
  EXPECT_EQ(Run(flow->StartAsync({NonogramDifficulty::Normal, 0}, {}, {})), NonogramGameStartResult::Success);
}

TEST_F(Flow, UnlockedLevelsAndTheFirstHardLevelCostNoPencil) {
  struct Case {
    const char* what;
    NonogramLevelKey key;
    bool snapshot, completed;
    NonogramPlayCostType cost;
  };
  // Each case has a reason of its own to be free: the first three ask for a pencil and are let off
  // by the level's state, the last two by the cost type.
  for (const Case& c :
       {Case{"a board kept", {NonogramDifficulty::Normal, 4}, true, false, NonogramPlayCostType::Pencil},
        Case{"solved before", {NonogramDifficulty::Normal, 5}, false, true, NonogramPlayCostType::Pencil},
        Case{"first hard level", {NonogramDifficulty::Hard, 0}, false, false, NonogramPlayCostType::Pencil},
        Case{"a restart", {NonogramDifficulty::Normal, 6}, false, false, NonogramPlayCostType::None},
        Case{"a replay", {NonogramDifficulty::Normal, 7}, false, true, NonogramPlayCostType::Ads}}) {
    // Set anew for each case, so a kept board does not carry over. Solved levels do stay in the
    // user data, which is harmless as each case plays another level.
    builder->snapshot = c.snapshot;
    if (c.completed) data->GetNonogramResultRepo(c.key.difficulty).SetCompleted(c.key.levelIndex, 2);
    const int before = Pencils();
    EXPECT_EQ(Run(flow->StartAsync(c.key, {c.cost, false}, {})), NonogramGameStartResult::Success) << c.what;
    EXPECT_EQ(Pencils(), before) << c.what;
  }
  // Five starts share this counter, so 1 also shows that the other four played no ad.
  EXPECT_EQ(ad->played, 1);  // the replay's ad, under the veil
}

TEST_F(Flow, AReplayWithoutAnAdSaysTryLater) {
  ad->ready = false;
  EXPECT_EQ(Run(flow->StartAsync({NonogramDifficulty::Normal, 0}, {NonogramPlayCostType::Ads, false}, {})),
            NonogramGameStartResult::Failed_NoAd);
  // Being turned away for want of an ad has a notice of its own, not the pencil popup.
  EXPECT_EQ(popups->tryLater, 1);
  EXPECT_EQ(builder->built, 0);
}

TEST_F(Flow, TheStagedFlowPlaysTheNextLevelOrOpensTheSelectorPastTheLast) {
  auto selector = std::make_shared<FakeSelector>();
  NonogramStagedLevelFlow staged(data, pref, flow, selector);
  // Normal levels end at index 1715, that is 143 themes of 12 levels, so 1716 is one past the last
  // and there is no next level to start.
  data->NonogramProgress.NormalLevel = 1716;
  staged.Run();
  EXPECT_EQ(selector->opened, 1);
  EXPECT_EQ(builder->built, 0);
  data->NonogramProgress.NormalLevel = 2;
  staged.Run();
  // Run gives back no task to wait for, so a fixed number of frames lets the start finish.
  for (int i = 0; i < 30; ++i) loop.Frame(1.0 / 60);
  EXPECT_EQ(builder->built, 1);
}

TEST(LevelExit, EachWayOutLeadsWhereItShould) {
  const NonogramLevelKey played{NonogramDifficulty::Hard, 7};
  // The level travels to the tower as one number with the difficulty in bit 15 and the index below
  // it: 32768 + 7 = 32775 for this Hard level.
  const std::int32_t flat = (1 << 15) | 7;
  struct Case {
    NonogramGameExitMode mode;
    bool toLevel;
    NonogramLevelIndex level;
    NonogramPlayCostType cost;
    NonogramTowerEnter enter;
    std::int32_t argument;
    bool transition;
  };
  using M = NonogramGameExitMode;
  using E = NonogramTowerEnter;
  using C = NonogramPlayCostType;
  // Each row fills in both halves of a plan, but only the half picked by toLevel is compared; the
  // others are placeholders. The next level is 7 + 1 = 8, while a replay and a restart keep 7 and
  // differ only in their cost.
  for (const Case& c : {Case{M::PlayNextLevel, true, 8, C::Pencil, E::Empty, 0, true},
                        Case{M::Replay, true, 7, C::Ads, E::Empty, 0, true},
                        Case{M::Restart, true, 7, C::None, E::Empty, 0, true},
                        Case{M::Tower_LevelPlaying, false, 0, C::Pencil, E::Empty, 0, true},
                        Case{M::Tower_LevelComplete, false, 0, C::Pencil, E::FromLevelComplete, flat, true},
                        Case{M::Tower_IAPPurchased, false, 0, C::Pencil, E::IAPPurchased, 0, false},
                        Case{M::InteriorShop, false, 0, C::Pencil, E::InteriorShop, int(CatType::Rock), true},
                        Case{M::GalleryInner, false, 0, C::Pencil, E::NonogramGalleryInner, flat, true},
                        Case{M::WaitForUpdates, false, 0, C::Pencil, E::WaitForUpdate, 0, true}}) {
    const auto plan = NonogramExitPlan::For(played, c.mode, CatType::Rock);
    // Names the mode in a failure, since the checks below are the same for each row.
    SCOPED_TRACE(static_cast<int>(c.mode));
    EXPECT_EQ(plan.toLevel, c.toLevel);
    if (c.toLevel) {
      EXPECT_EQ(plan.level.levelIndex, c.level);
      EXPECT_EQ(plan.opts.PlayCostType, c.cost);
    } else {
      EXPECT_EQ(plan.enter, c.enter);
      EXPECT_EQ(plan.argument, c.argument);
      EXPECT_EQ(plan.transition, c.transition);
    }
  }
  // With no cat to show, the shop is still the target and the argument falls back to 0.
  EXPECT_EQ(NonogramExitPlan::For(played, M::InteriorShop, std::nullopt).argument, 0);
  // A value that names no mode has to throw, not fall back to one of the exits.
  EXPECT_THROW(NonogramExitPlan::For(played, static_cast<M>(9), std::nullopt), std::out_of_range);
}

TEST(ResultActions, TheButtonsFollowTheLevelAndHowItWasReached) {
  using G = ResultActionGroup;
  using M = NonogramGameExitMode;
  const NonogramLevelKey first{NonogramDifficulty::Normal, 0}, second{NonogramDifficulty::Normal, 1},
      later{NonogramDifficulty::Normal, 20}, lastNormal{NonogramDifficulty::Normal, 1715};
  // The first level leads straight on to the second, with no share or replay button in between.
  auto plan = ResultActionPlan::For(first, false, false, true, 0);
  EXPECT_EQ(plan.group, G::NextLevel);
  EXPECT_FALSE(plan.showShareOrReplay);
  EXPECT_EQ(plan.MainMode(std::nullopt), M::PlayNextLevel);

  // The second level ends the lesson: the way goes to the tower and the tutorial flag is cleared.
  // Further down the same level, reached as a replay, gets the normal buttons.
  plan = ResultActionPlan::For(second, false, false, false, 0);
  EXPECT_EQ(plan.group, G::GoToTower);
  EXPECT_TRUE(plan.clearTutorialFlag);
  EXPECT_FALSE(plan.showPencilWidget);
  EXPECT_FALSE(plan.showReplayButton);

  plan = ResultActionPlan::For(later, false, false, false, 0);
  EXPECT_EQ(plan.group, G::Normal);
  EXPECT_TRUE(plan.showReplayButton);
  EXPECT_EQ(plan.GoToTowerMode(std::nullopt), M::Tower_LevelComplete);
  // Only a mission requirement sends the player to the interior shop; a new cat, like no progress
  // at all, keeps the usual way to the tower.
  EXPECT_EQ(plan.GoToTowerMode(TowerProgressibleType::MissionRequirement), M::InteriorShop);
  EXPECT_EQ(plan.GoToTowerMode(TowerProgressibleType::NewCat), M::Tower_LevelComplete);

  EXPECT_EQ(ResultActionPlan::For(later, true, true, true, 0).group, G::BackToGallery);
  EXPECT_EQ(ResultActionPlan::For(second, true, false, true, 0).group, G::Normal);  // a replay is no lesson
  // The last number is the Hard progress. 1992 is 249 themes of 8 levels, so nothing is left to
  // play in either difficulty; with 40, Hard levels remain and the tower is the target.
  EXPECT_EQ(ResultActionPlan::For(lastNormal, false, false, true, 1992).GoToTowerMode(std::nullopt),
            M::WaitForUpdates);
  EXPECT_EQ(ResultActionPlan::For(lastNormal, false, false, true, 40).GoToTowerMode(std::nullopt),
            M::Tower_LevelComplete);
}

TEST(ResultActions, TheGoldSlotsShowWhatWasCollectedBeforeAndWhatComesNow) {
  auto slots = ResultRewardSlots::For(NonogramDifficulty::Normal, 0, 3);
  EXPECT_EQ(slots.slotCount, 5);
  EXPECT_EQ(slots.additionalReward, 5);
  EXPECT_FALSE(slots.IsMarked(0));
  // The numbers are the stars held before and the stars won now. On Normal, 2 stars are worth 4
  // and 3 are worth 5, so slots 0 to 3 are marked as collected and slot 4 is the new one.
  slots = ResultRewardSlots::For(NonogramDifficulty::Normal, 2, 3);  // 4 before, one more now
  EXPECT_EQ(slots.oldReward, 4);
  EXPECT_EQ(slots.additionalReward, 1);
  EXPECT_TRUE(slots.IsMarked(3));
  EXPECT_FALSE(slots.IsMarked(4));
  slots = ResultRewardSlots::For(NonogramDifficulty::Hard, 0, 1);
  EXPECT_EQ(slots.slotCount, 12);
  // One star on Hard brings 10 of the 12, so slot 9 is filled and slot 10 is the first left blank.
  EXPECT_FALSE(slots.IsBlank(9));
  EXPECT_TRUE(slots.IsBlank(10));
  // Doing worse than before adds nothing. The difference may fall below zero, so callers have to
  // treat any value up to 0 as no reward.
  EXPECT_LE(ResultRewardSlots::For(NonogramDifficulty::Normal, 3, 1).additionalReward, 0);
}

TEST(DifficultySelector, HardOpensByProgressOrTheLockAndCanBeOpenedAfterTheTwelfthNormalLevel) {
  using S = HardModeUnlockState;
  struct Case {
    HardModeFacts facts;
    S expected;
  };
  // Facts left out keep their defaults, so each case shows what one fact does alone. The case with
  // two facts shows the order: a sign that Hard is already open outranks Normal progress that
  // would merely allow it.
  const Case cases[] = {
      {{}, S::Locked},
      {{.normalLevel = 11}, S::Locked},  // the twelfth level is the next to play, not solved
      {{.normalLevel = 12}, S::Unlockable},
      {{.normalTwelfthCompleted = true}, S::Unlockable},  // solved out of order from the gallery
      {{.hardLevel = 1}, S::Unlocked},
      {{.hardFirstCompleted = true}, S::Unlocked},
      {{.hardFirstSnapshot = true}, S::Unlocked},  // begun and left unfinished
      {{.unlockedPref = true}, S::Unlocked},
      {{.unlockedPref = true, .normalLevel = 30}, S::Unlocked},
  };
  for (const auto& c : cases) EXPECT_EQ(NonogramDifficultyRules::Compute(c.facts), c.expected);
}

TEST(BoardSkins, TheSkinButtonComesWithTheThirdCatOrASecondSkinAndItsBadgeUntilTheNightSkinIsOwned) {
  EXPECT_FALSE(NonogramSkinButtonRules::IsSkinUnlocked(2, 1));
  EXPECT_TRUE(NonogramSkinButtonRules::IsSkinUnlocked(3, 1));
  EXPECT_TRUE(NonogramSkinButtonRules::IsSkinUnlocked(1, 2));
  EXPECT_TRUE(NonogramSkinButtonRules::ShouldShowBadge(false, 0));
  EXPECT_FALSE(NonogramSkinButtonRules::ShouldShowBadge(true, 0));
  // Owning the skin is not enough to hide the badge: a set bit in the second argument brings it
  // back.
  EXPECT_TRUE(NonogramSkinButtonRules::ShouldShowBadge(true, 1 << 5));
  // Only three skins let something fall from a filled cell.
  int withEffect = 0;
  // Goes through all skin keys, so giving another skin an effect changes the count and has to be
  // matched here.
  for (int s = 0; s < NonogramSkinKeyUtils::Count; ++s)
    withEffect += NonogramSkinFillEffect::For(static_cast<NonogramSkinKey>(s)) != nullptr;
  EXPECT_EQ(withEffect, 3);
  EXPECT_EQ(NonogramSkinFillEffect::For(NonogramSkinKey::SkyDay), nullptr);
}

TEST(SharePicture, TheFileIsNamedByTheLocalSecondAndTheCutLeavesOutWhatLiesOffTheFrame) {
  std::tm t{};
  // tm_year counts from 1900 and tm_mon from 0, so 126 appears as 26 and 11 as 12; single digits
  // such as minute 5 are padded to two.
  t.tm_year = 126, t.tm_mon = 11, t.tm_mday = 29, t.tm_hour = 14, t.tm_min = 5, t.tm_sec = 9;
  EXPECT_EQ(SharePicture::FileName(t), "Zintra_Nonogram_261229_140509.png");
  eng::Image frame(4, 3, {10, 20, 30, 255});
  frame.Set(3, 0, {200, 0, 0, 255});
  // The cut starts at x 2, y -1, so a cut pixel (x, y) comes from frame (x + 2, y - 1): (1, 1) is
  // the red (3, 0), while (2, 1) would be x 4 in a frame 4 wide. The cut keeps its full size, and
  // as the frame is opaque, alpha 0 marks what was not copied.
  const auto cut = SharePicture::Crop(frame, {2, -1, 3, 2});
  ASSERT_EQ(cut.width, 3);
  ASSERT_EQ(cut.height, 2);
  EXPECT_EQ(cut.At(0, 0).a, 0);  // above the frame
  EXPECT_EQ(cut.At(1, 1).r, 200);
  EXPECT_EQ(cut.At(2, 1).a, 0);  // right of it
}

}  // namespace
}  // namespace zintra::nonogram
