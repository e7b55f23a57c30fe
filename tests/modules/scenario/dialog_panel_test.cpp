// The dialog panels as the game builds them from their templates: who is lit, who dimmed, what a
// clean-up puts back, and the choices the simple dialog refuses.
#include <gtest/gtest.h>

#include "framework_fixture.h"
#include "lib/container/container.h"
#include "modules/scenario/dialog/dialog_panel_simple.h"
#include "modules/scenario/dialog/dialog_panel_zoom.h"
#include "modules/scenario/dialog/dialog_singleton.h"

namespace zintra::scenario {
namespace {

// The base fixture supplies the scene, canvas, templates and back keys, and the Frame and Seconds
// calls that let time pass; a panel's tasks and fades are given time through those calls.
struct DialogPanelTest : test::FrameworkTest {
  // Instantiates the template under the canvas and hands out the component found on the copy, so a
  // test can call the panel and also look up its child objects by path.
  template <typename T>
  T& Load(std::string_view address) {
    auto& copy = templates.Instantiate(address, canvas);
    return copy.GetRequired<T>();
  }
  // Reads how visible a speaker's name tag is. A missing or inactive tag gives -1, which no
  // expectation below accepts, so an expected 0 means a tag that is present and active but fully
  // transparent.
  static float NameAlpha(eng::Object& panel, const char* speaker) {
    auto* tag = panel.Find(std::string("Anchors/Anchor_Bottom/Box/") + speaker + "/Tag");
    return tag && tag->ActiveInHierarchy() ? tag->Get<eng::CanvasGroup>()->alpha : -1;
  }
};

TEST_F(DialogPanelTest, TheSimpleDialogLightsTheSpeakerAndDimsWhoSpokeBefore) {
  auto& panel = Load<DialogPanelSimple>("DialogSimple");
  eng::Object& o = panel.GetObject();
  panel.Cleanup();
  panel.SetCharacter(1, CatType::Normal);
  panel.SetCharacter(2, CatType::Rock);
  // This source is never cancelled here, so a line can end only through Proceed or by finishing on
  // its own.
  CancelSource skip;
  auto line = panel.PrintAsync(2, "Hello there.", false, skip.Token());
  // Half a second has to cover both the printing of the twelve characters and the fade of the tag,
  // because Proceed is meant to find the line complete.
  Seconds(0.5);
  EXPECT_FLOAT_EQ(NameAlpha(o, "Speaker2"), 1);
  EXPECT_FLOAT_EQ(NameAlpha(o, "Speaker1"), 0) << "who has not spoken stays hidden";
  panel.Proceed();  // the line is shown already: this goes on
  Frame(2);
  ASSERT_TRUE(line.Done());
  auto second = panel.PrintAsync(1, "Hi.", true, skip.Token());
  Seconds(0.5);
  ASSERT_TRUE(second.Done()) << "an auto-finishing line ends when it is shown";
  EXPECT_FLOAT_EQ(NameAlpha(o, "Speaker1"), 1);
  EXPECT_FLOAT_EQ(NameAlpha(o, "Speaker2"), 0);
  // One typewriter for both channels: clearing channel 2 clears what channel 1 printed.
  panel.ClearText(2);
  EXPECT_EQ(o.Find("Anchors/Anchor_Bottom/Box/Text")->Get<eng::Text>()->Value(), "");
  // The simple panel refuses choices through the task: the call itself returns normally, the task
  // is done at once, and the error comes out when Result is read.
  auto choice = panel.ShowChoicesAsync("?", {"a"}, {});
  ASSERT_TRUE(choice.Done());
  EXPECT_THROW(choice.Result(), std::logic_error);
  // Moving to another anchor moves the box itself, so its path changes from Anchor_Bottom to
  // Anchor_Top; the clean-up below has to undo exactly this.
  panel.SetAnchor("Anchor_Top");
  EXPECT_EQ(o.Find("Anchors/Anchor_Top/Box") != nullptr, true);
  panel.Cleanup();
  EXPECT_NE(o.Find("Anchors/Anchor_Bottom/Box"), nullptr)
      << "a clean-up puts the box back at the first anchor";
}

TEST_F(DialogPanelTest, ChoicesAppearOneByOneAndTheTappedOneIsTheAnswer) {
  auto& panel = Load<DialogPanelZoom>("DialogZoom");
  eng::Object& o = panel.GetObject();
  auto& selector = o.Find("Choices")->GetRequired<ChoiceSelector>();
  // The prompt is made on the selector directly and not through the panel, so the test switches
  // the Choices object on itself.
  o.Find("Choices")->SetActive(true);
  auto button = [&](int i) { return o.Find("Choices/Stack/Choice" + std::to_string(i)); };
  auto answer = selector.PromptChoicesAsync("Which?", {"Green", "Blue", "Either"}, {});
  Frame();
  EXPECT_FALSE(button(0)->ActiveSelf());
  // The checks sit between the steps of the reveal: at about 0.3 s button 0 is out and button 1 is
  // not, at about 0.9 s button 2 is out but cannot be tapped, and at about 1.25 s taps are
  // accepted.
  Seconds(0.3);
  EXPECT_TRUE(button(0)->ActiveSelf());
  EXPECT_FALSE(button(1)->ActiveSelf());
  Seconds(0.6);
  EXPECT_TRUE(button(2)->ActiveSelf());
  EXPECT_FALSE(button(2)->GetRequired<Clickable>().IsInteractable()) << "not before 1.2 s";
  Seconds(0.35);
  ASSERT_TRUE(button(1)->GetRequired<Clickable>().IsInteractable());
  // The answer settles inside this call, with no frame in between, and it is the zero-based
  // position of the choice: 1 for "Blue".
  selector.HandleChoice(1);
  ASSERT_TRUE(answer.Done());
  EXPECT_EQ(answer.Result(), 1);
  EXPECT_FALSE(button(0)->ActiveSelf()) << "every button goes once answered";
  // Three choices were accepted above; a fourth is refused at once, again as an error held by the
  // task.
  auto tooMany = selector.PromptChoicesAsync("?", {"a", "b", "c", "d"}, {});
  ASSERT_TRUE(tooMany.Done());
  EXPECT_THROW(tooMany.Result(), std::out_of_range);
}

TEST_F(DialogPanelTest, OnePanelOfAKindAndAFailedLoadLeavesNoHolderToWaitOn) {
  wirra::Container container{nullptr, 16};
  auto& root = scene.CreateObject("DialogRoot", &canvas, true);
  // These shared pointers are built with an empty owner, so they point at root and templates
  // without owning them, and nothing is deleted when dialogs goes out of scope.
  DialogSingleton dialogs(container, std::shared_ptr<eng::Object>(std::shared_ptr<void>(), &root), backKeys,
                          std::shared_ptr<eng::Templates>(std::shared_ptr<void>(), &templates));
  // Both requests are made before a frame runs, so the second arrives while the first load is
  // still under way.
  auto first = dialogs.GetAsync(DialogSingleton::kSimple);
  auto second = dialogs.GetAsync(DialogSingleton::kSimple);
  Frame(3);
  ASSERT_TRUE(first.Done() && second.Done());
  EXPECT_EQ(first.Result().Get(), second.Result().Get()) << "two requests in a frame share one load";
  EXPECT_EQ(root.Children().size(), 1u);
  EXPECT_FALSE(first.Result()->GetObject().ActiveSelf()) << "a new panel waits, hidden, for its scenario";

  // The second request waits on the load started by the first, so the failure has to reach both
  // tasks; otherwise the waiting one would stay pending for good.
  auto missing = dialogs.GetAsync("DialogNowhere");
  auto waiting = dialogs.GetAsync("DialogNowhere");
  Frame(3);
  ASSERT_TRUE(missing.Done() && waiting.Done()) << "nobody waits for a panel that never comes";
  EXPECT_ANY_THROW(missing.Result());
  EXPECT_ANY_THROW(waiting.Result());
  EXPECT_EQ(root.Children().size(), 1u) << "the failed holder is gone";
  // The failure must not be remembered as a load in progress, or this request would never finish.
  auto again = dialogs.GetAsync("DialogNowhere");
  Frame(3);
  ASSERT_TRUE(again.Done()) << "a later request tries anew";
  EXPECT_ANY_THROW(again.Result());
}

TEST(DialogPanelZoom, ACharacterGrowsOnScreensNarrowerThanNineBySixteen) {
  // The results fit the height divided by the height a 9:16 screen of that width would have, held
  // between 1 and 1.3. For 1080 by 2400 that is 2400 / 1920 = 1.25; 1536 by 2048 gives 0.75 and is
  // raised to 1; 1000 by 2600 gives about 1.46 and is cut to 1.3.
  EXPECT_FLOAT_EQ(DialogPanelZoom::CharacterScale({1080, 2400}), 1.25f);
  EXPECT_FLOAT_EQ(DialogPanelZoom::CharacterScale({1080, 1920}), 1);
  EXPECT_FLOAT_EQ(DialogPanelZoom::CharacterScale({1536, 2048}), 1);
  EXPECT_FLOAT_EQ(DialogPanelZoom::CharacterScale({1000, 2600}), 1.3f);
}

}  // namespace
}  // namespace zintra::scenario
