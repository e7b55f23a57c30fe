#include <gtest/gtest.h>

#include <map>

#include "engine/device/random.h"
#include "features/world_objects/swf_random_sequence_looper.h"
#include "lib/core/sampler.h"

namespace zintra {
namespace {

// A player that records what it was asked to play and ends a sequence when the test says so.
class RecordingPlayer final : public CatClipPlayer {
 public:
  void Play(std::string_view sequence, std::function<void()> ended) override {
    played.emplace_back(sequence);
    _ended = std::move(ended);
  }
  void End() {
    auto ended = std::move(_ended);
    if (ended) ended();
  }
  std::vector<std::string> played;

 private:
  std::function<void()> _ended;
};

TEST(Sampler, DrawsEachIndexByItsWeightAndRefusesNoWeight) {
  eng::GlobalRandom().Seed(99);
  const int weights[] = {100, 20, 0, 5};
  std::map<int, int> seen;
  for (int i = 0; i < 12500; ++i) ++seen[Sampler::FromWeights(weights)];
  EXPECT_NEAR(seen[0], 10000, 250);
  EXPECT_NEAR(seen[1], 2000, 150);
  EXPECT_EQ(seen.count(2), 0u) << "a weight of nothing is never drawn";
  EXPECT_NEAR(seen[3], 500, 80);

  const int none[] = {0, 0};
  EXPECT_THROW(Sampler::FromWeights(none), std::logic_error);
  EXPECT_THROW(Sampler::FromWeights({}), std::logic_error);
}

TEST(SwfRandomSequenceLooper, PlaysOneDrawnSequenceAfterAnotherUntilReleased) {
  eng::GlobalRandom().Seed(4);
  auto player = std::make_shared<RecordingPlayer>();
  auto looper = std::make_shared<SwfRandomSequenceLooper>(player);
  looper->SetSequences({"Sit_Idle", "Sit_Yawn"}, {1, 0});
  looper->Play();
  ASSERT_EQ(player->played.size(), 1u) << "the first sequence starts at once";
  player->End();
  player->End();
  EXPECT_EQ(player->played, (std::vector<std::string>{"Sit_Idle", "Sit_Idle", "Sit_Idle"}));

  looper->DisposeWithoutStop();
  player->End();
  EXPECT_EQ(player->played.size(), 3u) << "released: the sequence in progress ends and no other starts";

  auto again = std::make_shared<SwfRandomSequenceLooper>(player);
  again->SetSequences({"Sit_Idle"}, {1});
  again->Play();
  again.reset();
  player->End();
  EXPECT_EQ(player->played.size(), 4u) << "a looper that is gone starts nothing when its sequence ends";
}

// Played again while a sequence is under way (a tapped cat's new pose, the tower shown again), the
// looper keeps one chain: the end of the earlier sequence starts nothing.
TEST(SwfRandomSequenceLooper, PlayedAgainItKeepsOneChain) {
  struct KeepingPlayer final : CatClipPlayer {
    std::vector<std::function<void()>> ends;
    void Play(std::string_view, std::function<void()> ended) override { ends.push_back(std::move(ended)); }
  };
  auto player = std::make_shared<KeepingPlayer>();
  auto looper = std::make_shared<SwfRandomSequenceLooper>(player);
  looper->SetSequences({"Sit_Idle"}, {1});
  looper->Play();
  looper->SetSequences({"Lie_Idle"}, {1});
  looper->Play();
  ASSERT_EQ(player->ends.size(), 2u);
  player->ends[0]();  // the sit's end: of the earlier play
  EXPECT_EQ(player->ends.size(), 2u);
  player->ends[1]();
  EXPECT_EQ(player->ends.size(), 3u) << "the lie goes on";
}

}  // namespace
}  // namespace zintra
