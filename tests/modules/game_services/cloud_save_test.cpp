// The cloud copy's text, the one-at-a-time upload that no reply can block, the comparison with the
// local state, and the save system's question when the copy arrives.
#include "modules/game_services/cloud_save.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/scene/loop.h"
#include "engine/tasks/task_source.h"
#include "io/temp_dir.h"
#include "modules/game_services/save_system.h"

namespace zintra {
namespace {

namespace fs = std::filesystem;

// A cloud slot the test answers by hand.
struct FakeStorage final : ICloudStorageProvider {
  bool enabled = false;
  std::optional<std::string> text;
  // Uploads and replies grow together, so replies[i] answers uploads[i].
  std::vector<std::string> uploads;
  std::vector<std::shared_ptr<eng::TaskSource<bool>>> replies;
  bool Enabled() const override { return enabled; }
  const std::optional<std::string>& GetUserData() const override { return text; }
  // The text becomes the slot's content before any reply, so a refused or unanswered upload is
  // visible through GetUserData() all the same. The task stays open until the test completes its
  // entry in replies.
  eng::Task<bool> SetUserDataAsync(std::string t) override {
    uploads.push_back(t);
    text = t;
    auto reply = std::make_shared<eng::TaskSource<bool>>();
    replies.push_back(reply);
    co_return co_await reply->GetTask();
  }
};

// Moves the loop's time on by n sixtieths of a second without waiting in real time.
void Frames(eng::Loop& loop, int n) {
  for (int i = 0; i < n; ++i) loop.Frame(1.0 / 60);
}

// Frames until the encoding worker has handed its text over (the worker's time, not a fixed wait).
void FramesUntilUploaded(eng::Loop& loop, const FakeStorage& storage, std::size_t count) {
  // The count is the total since the storage was made, not the number of new uploads. The loop
  // gives up after 5000 passes of at least a millisecond each, so a missing upload shows up in the
  // caller's checks instead of hanging the test.
  for (int i = 0; i < 5000 && storage.uploads.size() < count; ++i) {
    loop.Frame(1.0 / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// A new player already has one cat, so the loop starts at 1: four cats means Ordered[1] to
// Ordered[3] are added. Without saved, the save timestamp stays as CreateNewbie left it, which
// stands for a state never written.
std::shared_ptr<UserData> Player(SaveId id, int cats, bool saved = true) {
  auto d = UserData::CreateNewbie(StandardTime(100));
  d->SaveId = id;
  for (int i = 1; i < cats; ++i)
    d->CatRepo.Add(CatModel::CreateNewlyMovedIn(CatTypeUtils::Ordered[i], StandardTime(100)));
  if (saved) d->SaveTimestamp = StandardTime(200);
  return d;
}

TEST(CloudArchiveText, SaveIdsAndDocumentsComeBackAsTheyWent) {
  for (SaveId id : {0u, 7u, 4294967295u}) {
    // The length is given because the text starts with a zero byte; it also holds 0xff, which is
    // not valid UTF-8. The ids cover zero and the largest 32-bit value.
    for (std::string doc : {std::string(), std::string("\0\xff save", 7)}) {
      const auto text = CloudSaveManager::EncodeContents(id, doc);
      if (doc.empty()) EXPECT_EQ(text, std::to_string(id) + ":");
      auto copy = CloudSaveManager::DecodeContents(text);
      ASSERT_TRUE(copy);
      EXPECT_EQ(copy->saveId, id);
      EXPECT_EQ(copy->bytes(), doc);
    }
  }
}

TEST(CloudArchiveText, TextThatIsNotIdColonBase64IsNoCopyOrAnUnreadableOne) {
  // An id must be plain digits that fit in 32 bits: 4294967296 is one too many, and a sign, a
  // letter or a leading space is refused as well.
  for (const char* text : {"", "no colon", ":AAAA", "-1:AA==", "4294967296:AA==", "12a:AA==", " 1:AA=="})
    EXPECT_FALSE(CloudSaveManager::DecodeContents(text)) << text;
  // The base64 part is decoded only when bytes() is called, so a good id with a bad body still
  // gives a copy, and the error comes later.
  auto copy = CloudSaveManager::DecodeContents("5:not base64!");
  ASSERT_TRUE(copy);
  EXPECT_THROW(copy->bytes(), std::invalid_argument);
}

TEST(CloudSaveManager, UploadsOneAtATimeAndAnUnansweredUploadTimesOut) {
  eng::Loop loop;
  auto storage = std::make_shared<FakeStorage>();
  auto manager = std::make_shared<CloudSaveManager>(storage);
  EXPECT_FALSE(manager->SetUserDataAsync(1, "a").Result()) << "disabled: skipped";
  storage->enabled = true;
  auto first = manager->SetUserDataAsync(1, "a");
  // A second upload is refused at once rather than queued: its task is already done, with false,
  // before any frame has run.
  auto second = manager->SetUserDataAsync(1, "b");
  ASSERT_TRUE(second.Done());
  EXPECT_FALSE(second.Result()) << "the first is still running";
  FramesUntilUploaded(loop, *storage, 1);  // encoded on a worker
  // YQ== is base64 for "a". The refused "b" never reaches the storage.
  ASSERT_EQ(storage->uploads, std::vector<std::string>{"1:YQ=="});
  // Answering resumes the waiting upload inside this call, so its result can be read without
  // another frame.
  storage->replies[0]->TrySetResult(true);
  EXPECT_TRUE(first.Result());

  // No reply at all: the upload gives up and the next one goes out.
  auto lost = manager->SetUserDataAsync(1, "c");
  FramesUntilUploaded(loop, *storage, 2);
  // The timeout is in seconds of loop time, so it is turned into frames at 60 per second, with ten
  // spare frames to get past the limit.
  Frames(loop, int(CloudSaveManager::kUploadTimeout * 60) + 10);
  ASSERT_TRUE(lost.Done());
  EXPECT_FALSE(lost.Result());
  EXPECT_FALSE(manager->IsSaving());
  auto next = manager->SetUserDataAsync(1, "d");
  FramesUntilUploaded(loop, *storage, 3);
  EXPECT_EQ(storage->uploads.size(), 3u);
  // The lost upload still owns replies[1], so this one's answer is at index 2.
  storage->replies[2]->TrySetResult(false);
  EXPECT_FALSE(next.Result()) << "the reply's own answer";
}

// A table of comparisons: what the resolver plays with and whether it asks.
TEST(ConflictResolver, ComparesOnlyAnotherSavesCopy) {
  auto storage = std::make_shared<FakeStorage>();
  CloudSaveManager cloud(storage);
  storage->enabled = true;
  // The local save id is 1 in every case. A replaced state means the game goes on with the cloud's
  // state without asking; a conflict means the player has to choose.
  struct Case {
    const char* name;
    SaveId cloudId;
    int cloudCats;
    bool localSaved;
    int localCats;
    bool replaced, conflict;
  };
  const Case cases[] = {
      {"the same save is never compared", 1, 5, true, 1, false, false},
      {"a cloud copy behind the local state", 2, 1, true, 3, false, false},
      {"a cloud copy with more cats", 2, 4, true, 3, false, true},
      {"a local state never saved gives way", 2, 4, false, 1, true, false},
  };
  for (const auto& c : cases) {
    auto local = Player(1, c.localCats, c.localSaved);
    storage->text = CloudSaveManager::EncodeContents(c.cloudId, Player(c.cloudId, c.cloudCats)->Flat());
    auto r = ConflictResolver::Resolve(local, cloud);
    // This compares pointers: an unreplaced state is the very object that was passed in.
    EXPECT_EQ(r.state != local, c.replaced) << c.name;
    EXPECT_EQ(r.conflicted != nullptr, c.conflict) << c.name;
    if (r.state != local) EXPECT_EQ(r.state->SaveId, 1u) << "the local save id stays: " << c.name;
    if (r.conflicted) EXPECT_EQ(r.conflicted->SaveId, 1u) << c.name;
  }
  // An unreadable copy is no conflict; its bytes come back to be archived as faulted.
  storage->text = CloudSaveManager::EncodeContents(2, "garbage");
  auto r = ConflictResolver::Resolve(Player(1, 1), cloud);
  EXPECT_FALSE(r.conflicted);
  EXPECT_EQ(r.faulted, std::optional<std::string>("garbage"));
  // Here the base64 itself is broken, so there are no bytes to return. In the case above it was
  // sound and only the document inside could not be read.
  storage->text = "2:***";
  EXPECT_FALSE(ConflictResolver::Resolve(Player(1, 1), cloud).faulted) << "no bytes to keep";

  // The purchases are merged into both states once another save's copy was read, before the choice.
  struct Merger final : IPurchaseHistoryMerger {
    std::vector<std::pair<SaveId, int>> merged;
    void MergeAndApply(UserData& a, UserData& b) override {
      // Noting one value from each side shows the order of the arguments: {1, 4} is the local id
      // first, then the cat count of the cloud's state.
      merged.emplace_back(a.SaveId, b.CatRepo.Count());
    }
  } merger;
  storage->text = CloudSaveManager::EncodeContents(2, Player(2, 4)->Flat());
  ConflictResolver::Resolve(Player(1, 3), cloud, nullptr, &merger);
  storage->text = CloudSaveManager::EncodeContents(1, Player(1, 4)->Flat());
  ConflictResolver::Resolve(Player(1, 3), cloud, nullptr, &merger);
  EXPECT_EQ(merger.merged, (std::vector<std::pair<SaveId, int>>{{1, 4}}))
      << "the same save's copy is never merged";
}

// Members are built in the order they are declared, so data, files, flag and cloud must stay above
// saves, which takes them all. The handlers capture this, so a rig must not be copied or moved.
struct SaveRig {
  eng::Loop loop;
  fs::path dir = eng::testing::FreshTempDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::shared_ptr<SaveFiles> files = std::make_shared<SaveFiles>(dir / "data", dir / "cache");
  std::shared_ptr<SaveFlag> flag = std::make_shared<SaveFlag>();
  std::shared_ptr<FakeStorage> storage = std::make_shared<FakeStorage>();
  std::shared_ptr<CloudSaveManager> cloud = std::make_shared<CloudSaveManager>(storage);
  std::shared_ptr<UserData> data = Player(1, 2);
  std::shared_ptr<SaveSystem> saves = std::make_shared<SaveSystem>(data, files, flag, cloud);
  std::vector<std::shared_ptr<eng::TaskSource<bool>>> questions;
  std::vector<std::shared_ptr<UserData>> adopted;
  SaveRig() {
    // The first handler leaves its question open in questions for the test to answer: true keeps
    // the local state, false takes the cloud's. The second receives the state that replaces the
    // local one.
    saves->SetConflictHandlers(
        [this](std::shared_ptr<UserData>, std::shared_ptr<UserData>) {
          auto q = std::make_shared<eng::TaskSource<bool>>();
          questions.push_back(q);
          return q->GetTask();
        },
        [this](std::shared_ptr<UserData> chosen) { adopted.push_back(chosen); });
  }
  // Save id 9 differs from the rig's 1, so the copy is compared at all, and more than the rig's
  // two cats makes it a conflict.
  void CloudArrives(int cats) {
    storage->text = CloudSaveManager::EncodeContents(9, Player(9, cats)->Flat());
    storage->enabled = true;
  }
};

TEST(SaveSystemCloud, TheArrivingCopyIsComparedOnTheNextTickAndAnUnansweredQuestionComesAgain) {
  SaveRig rig;
  rig.CloudArrives(4);
  // One tick is enough to read the copy, compare it and ask, with no frames of the loop run.
  rig.saves->Tick();
  ASSERT_EQ(rig.questions.size(), 1u);
  EXPECT_TRUE(rig.flag->IsConflicted);
  // While it is open the local state is still written, and nothing goes to the cloud.
  rig.flag->IsDirty = true;
  rig.saves->Tick();
  EXPECT_FALSE(rig.flag->IsDirty);
  Frames(rig.loop, 3);
  EXPECT_TRUE(rig.storage->uploads.empty());
  // Closed without an answer: asked again on the next tick.
  rig.questions[0]->TryCancel();
  // Cancelling leaves the conflict undecided, so this tick compares again and asks a second
  // question.
  rig.saves->Tick();
  ASSERT_EQ(rig.questions.size(), 2u);
  // The local state kept: the cloud's is archived and uploads resume.
  const int archives = int(rig.files->GetArchiveFileList().size());
  // The answer is handled inside this call, so the flag and the new archive file can be checked
  // straight away.
  rig.questions[1]->TrySetResult(true);
  EXPECT_FALSE(rig.flag->IsConflicted);
  EXPECT_EQ(int(rig.files->GetArchiveFileList().size()), archives + 1);
  // Keeping the local state does not itself count as an upload here; the next dirty save is the
  // one awaited.
  rig.flag->IsDirty = true;
  rig.saves->Tick();
  FramesUntilUploaded(rig.loop, *rig.storage, 1);
  EXPECT_EQ(rig.storage->uploads.size(), 1u);
  EXPECT_TRUE(rig.adopted.empty());
}

TEST(SaveSystemCloud, ChoosingTheCloudCopyHandsItOverUnderTheLocalSaveId) {
  SaveRig rig;
  rig.CloudArrives(4);
  rig.saves->Tick();
  ASSERT_EQ(rig.questions.size(), 1u);
  // False takes the cloud's state, which arrives with its four cats but with save id 1 in place of
  // 9.
  rig.questions[0]->TrySetResult(false);
  ASSERT_EQ(rig.adopted.size(), 1u);
  EXPECT_EQ(rig.adopted[0]->CatRepo.Count(), 4);
  EXPECT_EQ(rig.adopted[0]->SaveId, 1u);
  EXPECT_FALSE(rig.flag->IsConflicted);
}

TEST(SaveSystemCloud, ACopyOfThisSaveAsksNothing) {
  SaveRig rig;
  // Nine cats against two would be a conflict for another save; the equal id is what stops the
  // comparison.
  rig.storage->text = CloudSaveManager::EncodeContents(1, Player(1, 9)->Flat());
  rig.storage->enabled = true;
  rig.saves->Tick();
  EXPECT_TRUE(rig.questions.empty());
  EXPECT_FALSE(rig.flag->IsConflicted);
}

}  // namespace
}  // namespace zintra
