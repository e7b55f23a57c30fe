// The dialog panels as the game builds them from their templates: who is lit, who dimmed, what a
// clean-up puts back, and the choices the simple dialog refuses.
#include <gtest/gtest.h>

#include "framework_fixture.h"
#include "modules/scenario/dialog/dialog_panel_simple.h"
#include "modules/scenario/dialog/dialog_panel_zoom.h"

namespace zintra::scenario {
namespace {

struct DialogPanelTest : test::FrameworkTest {
  template <typename T>
  T& Load(std::string_view address) {
    auto& copy = templates.Instantiate(address, canvas);
    return copy.GetRequired<T>();
  }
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
  CancelSource skip;
  auto line = panel.PrintAsync(2, "Hello there.", false, skip.Token());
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
  auto choice = panel.ShowChoicesAsync("?", {"a"}, {});
  ASSERT_TRUE(choice.Done());
  EXPECT_THROW(choice.Result(), std::logic_error);
  panel.SetAnchor("Anchor_Top");
  EXPECT_EQ(o.Find("Anchors/Anchor_Top/Box") != nullptr, true);
  panel.Cleanup();
  EXPECT_NE(o.Find("Anchors/Anchor_Bottom/Box"), nullptr)
      << "a clean-up puts the box back at the first anchor";
}

TEST(DialogPanelZoom, ACharacterGrowsOnScreensNarrowerThanNineBySixteen) {
  EXPECT_FLOAT_EQ(DialogPanelZoom::CharacterScale({1080, 2400}), 1.25f);
  EXPECT_FLOAT_EQ(DialogPanelZoom::CharacterScale({1080, 1920}), 1);
  EXPECT_FLOAT_EQ(DialogPanelZoom::CharacterScale({1536, 2048}), 1);
  EXPECT_FLOAT_EQ(DialogPanelZoom::CharacterScale({1000, 2600}), 1.3f);
}

}  // namespace
}  // namespace zintra::scenario
