// The scenario player without a scene: a panel that records what it is asked, texts in memory, and
// the frame loop for delays.
#include "modules/scenario/scenario_player.h"

#include <gtest/gtest.h>

#include "engine/scene/loop.h"
#include "engine/scene/object.h"
#include "engine/tasks/task_source.h"
#include "lib/container/container.h"
#include "log_capture.h"
#include "modules/framework/input_locks.h"
#include "modules/framework/interruption_lock.h"
#include "modules/framework/scene_object_registry.h"
#include "modules/scenario/cat_fixed_anchors.h"
#include "modules/scenario/cat_scenario.h"
#include "modules/scenario/parser.h"

namespace zintra::scenario {
namespace {

// Writes each call into log in the order it comes, so a test can compare the whole course of a
// play with one vector. Its tasks finish without waiting unless holdLines is set.
struct RecordingPanel final : DialogPanelBase {
  std::vector<std::string> log;
  int answer = 0;
  bool holdLines = false;  // lines wait for Proceed (or the skip)
  // The source behind the line now being held. It is null until a line has been held, which is why
  // HideImmediate tests it first.
  std::unique_ptr<eng::TaskSource<>> line;

  void Cleanup() override { log.push_back("cleanup"); }
  eng::Task<> ShowAsync() override {
    log.push_back("show");
    co_return;
  }
  eng::Task<> HideAsync() override {
    log.push_back("hide");
    co_return;
  }
  void HideImmediate() override {
    log.push_back("hide now");
    // Hiding at once must also end a held line, or whoever awaits PrintAsync would be left
    // waiting.
    if (line) line->TryCancel();
  }
  // Logs the line as channel:text and, with holdLines set, waits on a new source until it is
  // cancelled. The autoFinish flag plays no part here.
  eng::Task<> PrintAsync(int channel, std::string text, bool autoFinish, CancelToken ct) override {
    log.push_back(std::to_string(channel) + ":" + text);
    if (!holdLines) co_return;
    line = std::make_unique<eng::TaskSource<>>();
    eng::Task<> done = line->GetTask();
    // The registration is a named local so that it lives in the coroutine across the await; a
    // temporary would be gone before the wait began.
    eng::Scope reg = ct.Register([this] { line->TryCancel(); });
    co_await done;
  }
  void ClearText(int channel) override { log.push_back("clear " + std::to_string(channel)); }
  // Logs the question and its choices in the form "ask two [three;five;]" and answers straight
  // away with the index the test put into answer.
  eng::Task<int> ShowChoicesAsync(std::string ask, std::vector<std::string> choices, CancelToken) override {
    std::string entry = "ask " + ask + " [";
    for (auto& c : choices) entry += c + ";";
    log.push_back(entry + "]");
    co_return answer;
  }
};

// Texts in memory: a command's text index is a position in lines, whatever the scenario's name.
// The name "Missing" is the exception and throws, which stands for a text file that cannot be
// found.
struct Texts final : IScenarioTexts {
  std::vector<std::string> lines;
  std::vector<std::string> ReadTextArray(const std::string& name) override {
    if (name == "Missing") throw std::runtime_error("no text file for Missing");
    return lines;
  }
};

// Takes custom commands and no others, and logs what it plays and its clean-up under its own name,
// so that two of them can share one log and still be told apart.
struct TakingPlayer final : IScenarioCommandPlayer {
  std::string name;
  // Borrowed, not owned: a test must set it before the first command or clean-up, and the vector
  // must last as long as the calls do.
  std::vector<std::string>* log;
  bool CanPlayCommand(const ScenarioCommand& c) override {
    return dynamic_cast<const CustomScenarioCommand*>(&c);
  }
  eng::Task<CommandControl> PlayCommandAsync(CommandPtr c, wirra::Container&, CancelToken) override {
    // The static cast relies on CanPlayCommand having accepted this command first; it makes no
    // check of its own.
    log->push_back(name + " " + static_cast<const CustomScenarioCommand&>(*c).StringArg1);
    // A default control asks for nothing special, so the play goes on with the next command.
    co_return CommandControl{};
  }
  void Cleanup() override { log->push_back(name + " cleanup"); }
};

// Members are built in the order they are declared, and later ones use earlier ones: panel needs
// panelObject, inputLock needs backKeys, and player needs the container, dim, texts and both
// locks. Moving player up would hand it members that are not built yet.
struct ScenarioPlayerTest : ::testing::Test {
  eng::Loop loop;
  wirra::Container container{nullptr, 16};
  std::shared_ptr<eng::Object> panelObject = eng::Object::Create("Panel", true);
  RecordingPanel& panel = panelObject->Add<RecordingPanel>();
  std::shared_ptr<eng::Object> dim = eng::Object::Create("Dim", true);
  std::shared_ptr<Texts> texts = std::make_shared<Texts>();
  std::shared_ptr<InterruptionLock> interruptions = std::make_shared<InterruptionLock>();
  std::shared_ptr<BackKeyLock> backKeys = std::make_shared<BackKeyLock>();
  std::shared_ptr<InputLock> inputLock = std::make_shared<InputLock>(backKeys);
  // The last two services are null and the list after them is empty; the scripts below play
  // without them.
  ScenarioPlayer player{container,
                        ScenarioPlayer::Services{dim, std::make_shared<SceneObjectRegistry>(), inputLock,
                                                 interruptions, texts, nullptr, nullptr},
                        {}};
  // Several tests compare these lines as a whole, so an error logged unexpectedly fails them even
  // when the play itself goes well.
  eng::test::LogCapture errors;

  // Each text spells its own index, so "1:three" in a log means channel 1 and text 3.
  ScenarioPlayerTest() { texts->lines = {"zero", "one", "two", "three", "four", "five", "six"}; }
  // Gives the fixture's one panel to whichever play asks, so the log runs on across plays in the
  // same test.
  DialogProvider Provider() {
    return [this](wirra::Container&) -> eng::Task<eng::Ref<DialogPanelBase>> {
      co_return eng::Ref<DialogPanelBase>(panel);
    };
  }
  // Goes through the parser, so these tests also depend on it reading the script; a script it
  // rejects would arrive as an empty scenario.
  eng::Task<> Play(std::vector<std::string> script) {
    return player.PlayAsync(ScenarioLoader::Parse("Test", script), Provider());
  }
  // Skips the parser and takes finished commands, which the tests use for labels, jumps and
  // groups.
  eng::Task<> PlayCommands(CommandList commands) {
    return player.PlayAsync({"Test", std::move(commands)}, Provider());
  }
  // Sixty frames make one second of play time.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) loop.Frame(1.0 / 60);
  }
};

TEST_F(ScenarioPlayerTest, PlaysTextsAndTheChosenResultsThenGoesOnAfterTheBranch) {
  panel.answer = 1;
  // Answer 1 picks the second choice, text five, whose result is "2:six"; the first choice's text
  // four must not show. Lines clear their channel afterwards by default, result lines included,
  // but 16 with FALSE does not, so no "clear 2" follows "2:one".
  auto play = Play(
      {"12", "15\t0", "16\t1\tFALSE", "17\t2", "\t3", "\t1\t4", "\t5", "\t2\t6", "15\t0\tTRUE\tTRUE", "13"});
  // Nothing in this script waits, so the whole play runs inside PlayAsync without a frame.
  ASSERT_TRUE(play.Done());
  // Reading the result rethrows an error of the play, so this line is a check even though the
  // value is unused.
  play.Result();
  EXPECT_EQ(panel.log,
            (std::vector<std::string>{"show", "1:zero", "clear 1", "2:one", "ask two [three;five;]", "2:six",
                                      "clear 2", "1:zero", "clear 1", "hide"}));
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_FALSE(interruptions->IsLocked());
}

TEST_F(ScenarioPlayerTest, AJumpInAChoiceReachesALabelOfTheScenarioAndAMissingLabelEndsThePlay) {
  // Both flags are false, which keeps clear entries out of the log compared below.
  auto text = [](std::uint16_t i) { return std::make_shared<const TextScenarioCommand>(i, 1, false, false); };
  CommandList inChoice{text(3), std::make_shared<const JumpToLabelScenarioCommand>("End")};
  auto branch = std::make_shared<const BranchChoicesScenarioCommand>(0, std::vector<std::uint16_t>{1},
                                                                     std::vector<CommandList>{inChoice});
  // The jump is not settled inside the choice, so the search carries on in the scenario's list:
  // text 4 is passed over, "End" is found and text 5 plays. The jump to "Nowhere" then passes over
  // text 6 and runs off the end.
  auto play =
      PlayCommands(CommandList{DialogShowScenarioCommand::Instance(), branch, text(4),
                               std::make_shared<const LabelScenarioCommand>("End"), text(5),
                               std::make_shared<const JumpToLabelScenarioCommand>("Nowhere"), text(6)});
  ASSERT_TRUE(play.Done());
  // A label that is not found is logged but is no failure, so this must not throw.
  play.Result();
  EXPECT_EQ(panel.log, (std::vector<std::string>{"show", "ask zero [one;]", "1:three", "1:five"}));
  // The choice's list ran out before the label, then the scenario's own ended without "Nowhere".
  EXPECT_EQ(std::count(errors.lines.begin(), errors.lines.end(), "ScenarioPlayer: Skip to the end."), 2);
}

TEST_F(ScenarioPlayerTest, AGroupDropsTheForcedListAndTheSkipOfItsCommands) {
  panel.answer = 0;
  auto branch = std::make_shared<const BranchChoicesScenarioCommand>(
      0, std::vector<std::uint16_t>{1},
      std::vector<CommandList>{{std::make_shared<const TextScenarioCommand>(2, 1, false, false)}});
  // Outside a group, the branch would have its chosen list played next and the jump would start a
  // search. Inside one, both requests are dropped: text 2 is missing from the log, text 3 still
  // plays, and no search means no logged error.
  auto group = std::make_shared<const MultiScenarioCommand>(
      CommandList{branch, std::make_shared<const JumpToLabelScenarioCommand>("L")});
  auto play = PlayCommands(CommandList{DialogShowScenarioCommand::Instance(), group,
                                       std::make_shared<const TextScenarioCommand>(3, 1, false, false)});
  play.Result();
  EXPECT_EQ(panel.log, (std::vector<std::string>{"show", "ask zero [one;]", "1:three"}));
  EXPECT_TRUE(errors.lines.empty());
}

TEST_F(ScenarioPlayerTest, ASkipEndsTheDelayCancelledHidesThePanelAndCleansUp) {
  std::vector<std::string> log;
  auto custom = std::make_shared<TakingPlayer>();
  custom->name = "custom";
  custom->log = &log;
  player.RegisterCustomCommandPlayer(custom);
  // Command 1 switches the dim layer on, and 7 starts a delay of five seconds, far longer than the
  // three frames that follow, so the skip lands inside the delay.
  auto play = Play({"12", "1", "7\t5", "15\t0"});
  Frames(3);
  ASSERT_FALSE(play.Done());
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_TRUE(interruptions->IsLocked());
  EXPECT_TRUE(dim->ActiveSelf());
  player.Skip();
  // The delay is given one frame to notice the skip, whereas the held line in the next test ends
  // within Skip itself.
  Frames(1);
  ASSERT_TRUE(play.Done());
  EXPECT_THROW(play.Result(), eng::CancelledError);
  // A skip uses the immediate hide, not the awaited one, and the text after the delay never shows.
  EXPECT_EQ(panel.log, (std::vector<std::string>{"show", "hide now"}));
  EXPECT_FALSE(dim->ActiveSelf());
  EXPECT_FALSE(interruptions->IsLocked());
  // The custom player is cleaned up although it was given no command to play.
  EXPECT_EQ(log, std::vector<std::string>{"custom cleanup"});
}

TEST_F(ScenarioPlayerTest, ASkipDuringALineClearsItsChannel) {
  panel.holdLines = true;
  auto play = Play({"12", "16\t1", "15\t2"});
  Frames(2);
  ASSERT_FALSE(play.Done());
  player.Skip();
  // No frame is needed: the skip cancels the token, the callback registered in PrintAsync cancels
  // the line, and the play unwinds from there.
  ASSERT_TRUE(play.Done());
  EXPECT_THROW(play.Result(), eng::CancelledError);
  // The line's channel is cleared even though the line was cancelled, and this happens before the
  // panel is hidden.
  EXPECT_EQ(panel.log, (std::vector<std::string>{"show", "2:one", "clear 2", "hide now"}));
}

TEST_F(ScenarioPlayerTest, FaultsEndThePlayWithTheirErrorAfterTheCleanUp) {
  struct Case {
    const char* what;
    // A function and not a started task, because the player runs one play at a time: each row must
    // start after the one before it has ended.
    std::function<eng::Task<>()> play;
  } cases[] = {
      {"a command nobody takes", [&] { return Play({"12", "100\tNobody"}); }},
      {"a text before the dialog", [&] { return Play({"15\t0"}); }},
      {"a second dialog show", [&] { return Play({"12", "12"}); }},
      {"no text file", [&] { return player.PlayAsync({"Missing", {}}, Provider()); }},
      {"dimming without a layer",
       [&] {
         // Null stands where the fixture passes dim, so command 1 finds no layer to switch on.
         ScenarioPlayer bare(container, {nullptr, nullptr, inputLock, interruptions, texts, nullptr, nullptr},
                             {});
         return bare.PlayAsync(ScenarioLoader::Parse("Test", {"1"}), Provider());
       }},
  };
  for (auto& c : cases) {
    auto play = c.play();
    Frames(1);
    ASSERT_TRUE(play.Done()) << c.what;
    EXPECT_TRUE(play.Failed()) << c.what;
    // The rows share one player, so a play that stayed marked as running would make the next row
    // fail for the wrong reason.
    EXPECT_FALSE(player.IsPlaying()) << c.what;
    EXPECT_FALSE(interruptions->IsLocked()) << c.what;
    EXPECT_EQ(player.Panel(), nullptr) << c.what << ": a failed play leaves no panel shown";
  }
}

TEST_F(ScenarioPlayerTest, OnePlayAtATimeAndTheFirstPlayerThatTakesACommandPlaysIt) {
  std::vector<std::string> log;
  auto first = std::make_shared<TakingPlayer>();
  first->name = "first";
  first->log = &log;
  auto second = std::make_shared<TakingPlayer>();
  second->name = "second";
  second->log = &log;
  player.RegisterCustomCommandPlayer(first);
  player.RegisterCustomCommandPlayer(second);
  // The delay of one second keeps this play running while a second play is tried and a player is
  // unregistered.
  auto play = Play({"7\t1", "100\tA"});
  auto again = Play({"100\tB"});
  ASSERT_TRUE(again.Done());
  // The second play is refused through its task, and the first goes on undisturbed: "B" never
  // reaches the log.
  EXPECT_THROW(again.Result(), std::logic_error);
  player.UnregisterCustomCommandPlayer(second);  // logs: a play runs
  // Seventy frames are about 1.17 s, enough to pass the delay and play the command after it.
  Frames(70);
  ASSERT_TRUE(play.Done());
  play.Result();
  // Both players would take "A", and the one registered first gets it. The unregistered one has no
  // clean-up entry.
  EXPECT_EQ(log, (std::vector<std::string>{"first A", "first cleanup"}));
  EXPECT_EQ(errors.lines, std::vector<std::string>{std::string("ScenarioPlayer: ") + ScenarioPlayer::kBusy});
}

TEST_F(ScenarioPlayerTest, ATextPastTheEndOfTheLinesShowsItsIndex) {
  auto play = Play({"12", "15\t40"});
  // An index beyond the seven texts is no failure: the line shows a marker with the index, is
  // cleared like any other, and the error is logged.
  play.Result();
  EXPECT_EQ(panel.log, (std::vector<std::string>{"show", "1:ERROR:40", "clear 1"}));
  EXPECT_EQ(errors.lines, std::vector<std::string>{"ScenarioPlayer: Index out of range: 40"});
}

TEST(CommandControl, EqualByTheObjectsItHolds) {
  auto list = std::make_shared<const CommandList>();
  EXPECT_EQ(CommandControl::CreateForceExecuteNext(list), CommandControl::CreateForceExecuteNext(list));
  // Two lists with equal contents are still different objects, so these controls differ; the line
  // above is equal because both share one list.
  EXPECT_NE(CommandControl::CreateForceExecuteNext(CommandList{}),
            CommandControl::CreateForceExecuteNext(CommandList{}));
  EXPECT_FALSE(CommandControl::CreateForceExecuteNext(CommandList{}).IsDefault());  // empty is not absent
  EXPECT_TRUE(CommandControl{}.IsDefault());
}

TEST(CatScenario, TheZoomDecorationWrapsTheScriptAndTheTableFixesTheAnchor) {
  // A single null command stands for the script, so it should end up at position 1 between the two
  // groups.
  CommandList commands{NullScenarioCommand::Instance()};
  ScenarioCommandUtils::DecorateCatZoom(commands, CatType::Rock,
                                        ScenarioMetadata::CreateDefaultForCatMission());
  ASSERT_EQ(commands.size(), 3u);
  // A dynamic_cast to a reference throws when the type is wrong, so a wrong command fails the test
  // here without a null check.
  const auto& front = dynamic_cast<const MultiScenarioCommand&>(*commands[0]).Commands;
  const auto& end = dynamic_cast<const MultiScenarioCommand&>(*commands[2]).Commands;
  ASSERT_EQ(front.size(), 4u);
  EXPECT_EQ(dynamic_cast<const BgmPlayCatThemeScenarioCommand&>(*front[0]).Token,
            ScenarioCommandUtils::kCatThemeToken);
  EXPECT_EQ(dynamic_cast<const CatActorAttachToAnchorScenarioCommand&>(*front[1]).Locator,
            CatAnchorLocator::CreateRandom());
  const auto& camera = dynamic_cast<const CameraAcquireForCatScenarioCommand&>(*front[2]);
  EXPECT_EQ(camera.Key, "FOCUS_CAT");
  EXPECT_FLOAT_EQ(camera.Duration, 0.6f);
  EXPECT_EQ(camera.Offset, glm::vec2(0, 1));
  EXPECT_EQ(front[3], DialogShowScenarioCommand::Instance());
  ASSERT_EQ(end.size(), 3u);
  EXPECT_EQ(end[0], DialogHideScenarioCommand::Instance());
  // The release has to name the same key the camera was acquired with in the front group.
  EXPECT_EQ(dynamic_cast<const CameraReleaseScenarioCommand&>(*end[1]).Key, "FOCUS_CAT");
  EXPECT_NE(dynamic_cast<const BgmPopCommand*>(end[2].get()), nullptr);

  // Packs the cat into the high byte and the scenario type into the low one, the form in which the
  // table looks up its keys.
  const auto key = [](CatType c, CatScenarioType t) { return std::uint16_t(unsigned(c) << 8 | unsigned(t)); };
  // Keys and values are matched by position. The values are packed too, with the anchor high and
  // the pose low: 2 << 8 | 1 is anchor 2 lying down, and 3 << 8 | 2 is anchor 3 in the Bread pose.
  CatFixedScenarioAnchorCollection anchors({key(CatType::Normal, CatScenarioType::Mission_1_Complete),
                                            key(CatType::Rock, CatScenarioType::TotemMission_Complete)},
                                           {std::uint16_t(2 << 8 | 1), std::uint16_t(3 << 8 | 2)});
  ScenarioMetadata m;
  EXPECT_TRUE(
      CatScenarioUtils::TryLoadMetadata(anchors, CatType::Normal, CatScenarioType::Mission_1_Complete, m));
  EXPECT_EQ(m, (ScenarioMetadata{CatAnchorLocator::CreateFixed(2, CatPoseType::Lie), true}));
  EXPECT_TRUE(
      CatScenarioUtils::TryLoadMetadata(anchors, CatType::Rock, CatScenarioType::TotemMission_Complete, m));
  EXPECT_EQ(m, (ScenarioMetadata{CatAnchorLocator::CreateFixed(3, CatPoseType::Bread), false}));
  EXPECT_FALSE(
      CatScenarioUtils::TryLoadMetadata(anchors, CatType::Normal, CatScenarioType::Mission_0_Accept, m));
  // A missing key does not leave the last result behind: m still held the Rock entry and must be
  // back at its defaults.
  EXPECT_EQ(m, ScenarioMetadata{});
}

TEST(CatScenario, ThePackagedSpotsAreReadByStoryNameInAnyOrderAndAMistakeIsNamed) {
  // Each line holds a story name, an anchor and a pose, and the cat's name stands at a different
  // place in the two kinds of story name.
  const auto anchors = CatFixedScenarioAnchorsAsset::Parse(
      {"TotemMission_Rock_Complete 3 Bread", "Mission_Normal_1_Complete 2 Lie"});
  std::uint8_t anchor = 0;
  CatPoseType pose{};
  EXPECT_TRUE(anchors.TryGetValue(CatType::Normal, CatScenarioType::Mission_1_Complete, anchor, pose));
  EXPECT_EQ(anchor, 2);
  EXPECT_EQ(pose, CatPoseType::Lie);
  EXPECT_TRUE(anchors.TryGetValue(CatType::Rock, CatScenarioType::TotemMission_Complete, anchor, pose));
  EXPECT_EQ(pose, CatPoseType::Bread);
  // One mistake per line: an unknown cat, an anchor too large for its std::uint8_t, an unknown
  // pose, a missing field and a field too many.
  for (const char* bad : {"Mission_Nobody_0_Complete 0 Sit", "Mission_Normal_0_Complete 300 Sit",
                          "Mission_Normal_0_Complete 0 Fly", "Mission_Normal_0_Complete 0",
                          "Mission_Normal_0_Complete 0 Sit x"}) {
    // Caught by hand because the message matters as well: it must contain the whole faulty line,
    // so that the entry can be found in the table.
    try {
      CatFixedScenarioAnchorsAsset::Parse({bad});
      ADD_FAILURE() << bad;
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(bad), std::string::npos) << e.what();
    }
  }
  // The same story twice is refused even though the two spots differ, so neither can silently win
  // over the other.
  EXPECT_THROW(CatFixedScenarioAnchorsAsset::Parse(
                   {"Mission_Normal_0_Complete 0 Sit", "Mission_Normal_0_Complete 1 Lie"}),
               std::invalid_argument);
}

}  // namespace
}  // namespace zintra::scenario
