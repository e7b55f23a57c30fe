/*
 * Checks how the bubble manager picks the one bubble shown over a cat from the uses reserved for
 * it. The manager runs against a fake view layer that records each spawn and marks despawned
 * bubbles instead of freeing them, so tests can compare what is shown, how many bubbles were made
 * and how many are still up. Reservations go in through Reserve or ShowImmediate and come out
 * through Remove, and each change may swap the presented bubble.
 */
#include "features/cat_bubble/cat_bubble_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "log_capture.h"

using eng::test::LogCapture;

namespace zintra {
namespace {

// Bubbles as plain records: which look, over which cat, with which parameter, shown or not.
struct FakeBubble final : ICatBubble {
  CatBubblePrefabType look;
  CatType cat;
  std::uint8_t param;
  bool active;
  // A flag instead of a deletion keeps pointers to a bubble that was taken down valid, which the
  // tap test depends on.
  bool despawned = false;
  void SetActive(bool a) override { active = a; }
  void Hide() override {}
};

struct FakeViews final : ICatBubbleSceneObjectManager {
  // Holds bubbles by pointer so their addresses survive the vector's growth. Its size counts the
  // spawns so far, while Live counts those not yet despawned.
  std::vector<std::unique_ptr<FakeBubble>> all;
  ICatBubble* Spawn(CatBubblePrefabType look, CatType cat, std::uint8_t param, bool active) override {
    auto b = std::make_unique<FakeBubble>();
    b->look = look, b->cat = cat, b->param = param, b->active = active;
    all.push_back(std::move(b));
    return all.back().get();
  }
  // The downcast holds because Spawn creates nothing but FakeBubble.
  void Despawn(ICatBubble& bubble) override { static_cast<FakeBubble&>(bubble).despawned = true; }
  int Live() const {
    int n = 0;
    for (auto& b : all) n += !b->despawned;
    return n;
  }
};

struct CatBubbles : ::testing::Test {
  // Declared before the manager, which is constructed from it; the shared pointer lets the tests
  // read the records while the manager uses them.
  std::shared_ptr<FakeViews> views = std::make_shared<FakeViews>();
  CatBubbleManager manager{views};
  // A null result stays null through the cast, so a test can assert on it before reading fields.
  FakeBubble* Shown(CatType cat) { return static_cast<FakeBubble*>(manager.PresentedBubble(cat)); }
};

TEST_F(CatBubbles, TheMostPressingReservationShowsAndTheNextTakesItsPlaceWhenItGoes) {
  const CatType rock = CatType::Rock;
  manager.Reserve(rock, CatBubbleUsage::Chore);
  ASSERT_EQ(Shown(rock)->look, CatBubblePrefabType::Ellipsis);
  manager.Reserve(rock, CatBubbleUsage::MissionAccept, 2);
  EXPECT_EQ(Shown(rock)->look, CatBubblePrefabType::Mission_Regular);
  // Two bubbles have been spawned by now, but the first was despawned when the second took its
  // place.
  EXPECT_EQ(views->Live(), 1);
  manager.Reserve(rock, CatBubbleUsage::MissionRequirement);  // waits behind the others
  EXPECT_EQ(manager.Presenting(rock), CatBubbleUsage::MissionAccept);
  EXPECT_TRUE(manager.AnyReserved(CatBubbleUsage::MissionRequirement));
  manager.Remove(rock, CatBubbleUsage::Chore);  // a waiting one goes quietly
  // Still the two spawns from before: neither reserving a lower use nor removing a waiting one
  // touches the views.
  EXPECT_EQ(views->all.size(), 2u);
  manager.Remove(rock, CatBubbleUsage::MissionAccept);
  EXPECT_EQ(Shown(rock)->look, CatBubblePrefabType::MissionRequirement);
  manager.Remove(rock, CatBubbleUsage::MissionRequirement);
  EXPECT_EQ(manager.Presenting(rock), CatBubbleUsage::None);
  EXPECT_FALSE(manager.AnyReserved(rock));
  EXPECT_EQ(views->Live(), 0);
  // A premium cat's invitation has the premium look.
  manager.Reserve(CatType::Holiday, CatBubbleUsage::MissionAccept);
  EXPECT_EQ(Shown(CatType::Holiday)->look, CatBubblePrefabType::Mission_Premium);
}

TEST_F(CatBubbles, ASpeechShownAtOnceJumpsTheQueueAndTheWaitingOneComesBackWithItsParameter) {
  manager.Reserve(CatType::Nerd, CatBubbleUsage::MissionRequirement, 2);
  manager.ShowImmediate(CatType::Nerd, CatBubbleUsage::SpeechBubble);
  EXPECT_EQ(Shown(CatType::Nerd)->look, CatBubblePrefabType::SpeechBubble);
  manager.Remove(CatType::Nerd, CatBubbleUsage::SpeechBubble);
  ASSERT_EQ(Shown(CatType::Nerd)->look, CatBubblePrefabType::MissionRequirement);
  // The parameter given to Reserve has to be kept with the reservation, because the speech bubble
  // took its place in between.
  EXPECT_EQ(Shown(CatType::Nerd)->param, 2);
}

TEST_F(CatBubbles, HiddenUsesStillPresentButStayInvisibleUntilTheMaskLifts) {
  manager.SetHideMask(CatBubbleMask::All);
  manager.Reserve(CatType::Dino, CatBubbleUsage::CatRelationshipMax);
  ASSERT_NE(Shown(CatType::Dino), nullptr);
  EXPECT_FALSE(Shown(CatType::Dino)->active);
  // 254 has each of its eight bits set but the lowest, and 31 keeps the low five, giving 30:
  // speech is the one cleared bit.
  manager.SetHideMask(CatBubbleMask(254 & 31));  // all but speech
  manager.ShowImmediate(CatType::Boss, CatBubbleUsage::SpeechBubble);
  EXPECT_TRUE(Shown(CatType::Boss)->active);
  // The narrower mask still covers this use, so changing the mask must not reveal it.
  EXPECT_FALSE(Shown(CatType::Dino)->active);
  manager.SetHideMask(CatBubbleMask::None);
  EXPECT_TRUE(Shown(CatType::Dino)->active);
}

TEST_F(CatBubbles, MistakesAreLoggedAndChangeNothing) {
  LogCapture log;
  manager.Reserve(CatType::Rock, CatBubbleUsage::Chore);
  manager.Reserve(CatType::Rock, CatBubbleUsage::Chore);
  manager.Remove(CatType::Rock, CatBubbleUsage::MissionAccept);
  EXPECT_FALSE(manager.TryRemove(CatType::Rock, CatBubbleUsage::MissionAccept));
  EXPECT_EQ(views->all.size(), 1u);
  // The second Reserve and the Remove of a use never reserved log a line each; TryRemove answers
  // with false and stays silent.
  EXPECT_EQ(log.lines.size(), 2u);
  EXPECT_THROW(CatBubbleTypeUtils::ToPrefabType(CatBubbleUsage(6), CatType::Rock), std::out_of_range);
  // 24 is 16 + 8, two uses at once, of which the chore wins.
  EXPECT_EQ(CatBubbleTypeUtils::GetMostPrioritized(CatBubbleMask(24)), CatBubbleUsage::Chore);
  // An empty mask yields a number and no exception, so a caller has to rule out the empty case
  // itself.
  EXPECT_EQ(int(CatBubbleTypeUtils::GetMostPrioritized(CatBubbleMask::None)), 33);
}

TEST_F(CatBubbles, OnlyTheShownBubbleReportsATapAndTheManagerKeepsItsReservation) {
  int taps = 0;
  CatBubbleUsage usage{};
  eng::Scope sub = manager.OnTap.Connect([&](ICatBubble&, CatBubbleUsage u, CatType) { ++taps, usage = u; });
  manager.Reserve(CatType::Rock, CatBubbleUsage::Chore);
  // Taken before the next Reserve, after which Shown returns the bubble that replaced it.
  FakeBubble* chore = Shown(CatType::Rock);
  manager.Reserve(CatType::Rock, CatBubbleUsage::CatRelationshipMax);
  ASSERT_FALSE(chore->onTap) << "a bubble taken down no longer reports taps";
  // Calls the callback the way a view would on a tap; the manager adds the use when it passes the
  // tap on to OnTap.
  Shown(CatType::Rock)->onTap(*Shown(CatType::Rock), CatType::Rock);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(usage, CatBubbleUsage::CatRelationshipMax);
  // A tap does not end a reservation; whoever listens has to call Remove.
  EXPECT_TRUE(manager.IsReserved(CatType::Rock, CatBubbleUsage::CatRelationshipMax));
}

}  // namespace
}  // namespace zintra
