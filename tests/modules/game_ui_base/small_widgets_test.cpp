/*
 * Puts a quest cell, a toggle button and a timer into small scenes and checks what they show and
 * ask for. Fields are wired by name before the object joins its scene, so the widgets have them
 * when they wake. Scene time moves when a test calls loop.Frame, so an effect that waits for a
 * frame can be checked before and after it.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "engine/scene/loop.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "modules/game_ui_base/small_widgets.h"

namespace zintra {
namespace {

// Writes a component's field, found by name in its type information. T must be exactly the field's
// declared type, for example an eng::Ref and not a raw pointer, because the cast from the bare
// address checks nothing.
template <typename T, typename V>
void SetField(eng::Component& c, const char* name, V value) {
  *static_cast<T*>(c.Type().FindField(name)->address(&c)) = value;
}

class QuestCellTest : public ::testing::Test {
 protected:
  QuestCellTest() {
    root = eng::Object::Create("Cell", true);
    // The parent keeps the child alive after the local pointer is gone, so raw pointers are enough
    // for the fixture.
    auto child = [&](const char* name) {
      auto o = eng::Object::Create(name, true);
      o->SetParent(root.get());
      return o.get();
    };
    accept = child("Accept");
    mission = child("Mission");
    bubble = child("Bubble");
    highlight = child("Highlight");
    inner = &child("Inner")->Add<eng::Graphic>();
    cell = &root->Add<QuestCell>();
    SetField<eng::Ref<eng::Object>>(*cell, "iconMissionAccept", eng::Ref<eng::Object>(accept));
    SetField<eng::Ref<eng::Object>>(*cell, "iconMission", eng::Ref<eng::Object>(mission));
    SetField<eng::Ref<eng::Object>>(*cell, "messageBubble", eng::Ref<eng::Object>(bubble));
    SetField<eng::Ref<eng::Object>>(*cell, "highlightEffect", eng::Ref<eng::Object>(highlight));
    SetField<eng::Ref<eng::Graphic>>(*cell, "inner", eng::Ref<eng::Graphic>(inner));
    loop.CreateScene("Hud").Attach(root);
  }
  void Frame() { loop.Frame(1.0 / 60); }

  eng::Loop loop;
  std::shared_ptr<eng::Object> root;
  eng::Object *accept, *mission, *bubble, *highlight;
  eng::Graphic* inner;
  QuestCell* cell;
};

TEST_F(QuestCellTest, AShowPicksItsIconAndTintAndPopsTheBubbleUnlessHeldBack) {
  EXPECT_FALSE(bubble->ActiveSelf()) << "hidden when the cell wakes";
  // Set before the show, so the pop waits: a frame under the block leaves the bubble hidden, and
  // the first frame after the block is lifted brings it out.
  cell->SetMessagePopBlock(true);
  cell->ShowMissionAccept();
  EXPECT_TRUE(cell->HasShown());
  EXPECT_TRUE(accept->ActiveSelf());
  EXPECT_FALSE(mission->ActiveSelf());
  EXPECT_TRUE(highlight->ActiveSelf());
  EXPECT_EQ(eng::ToColor32(inner->GetColor()), (eng::Color32{255, 206, 78, 255}));
  Frame();
  EXPECT_FALSE(bubble->ActiveSelf()) << "held back";
  cell->SetMessagePopBlock(false);
  Frame();
  EXPECT_TRUE(bubble->ActiveSelf()) << "pops once the hold is lifted";

  cell->ShowMission();
  EXPECT_FALSE(accept->ActiveSelf());
  EXPECT_FALSE(highlight->ActiveSelf());
  EXPECT_EQ(eng::ToColor32(inner->GetColor()), (eng::Color32{255, 221, 131, 255}));
  cell->ShowTotem();
  EXPECT_EQ(eng::ToColor32(inner->GetColor()), (eng::Color32{255, 221, 131, 255}))
      << "a totem keeps the tint";
  cell->HideMessageBubble();
  Frame();
  EXPECT_FALSE(bubble->ActiveSelf()) << "the reserved pop was dropped";
}

TEST(ToggleButton, AClickOnlyAsksAndTheOwnerConfirms) {
  eng::Loop loop;
  auto root = eng::Object::Create("Toggle", true);
  auto& face = root->Add<UIButtonGraphic>();
  auto& toggle = root->Add<ToggleButton>();
  SetField<eng::Ref<UIButtonGraphic>>(toggle, "buttonGraphic", eng::Ref<UIButtonGraphic>(&face));
  ToggleState on{
      {eng::Color::Hex("#6CC5A1"), eng::Color::White(), eng::Color::Hex("#4FA383"), eng::Color::White()}, {}};
  SetField<ToggleState>(toggle, "onState", on);
  loop.CreateScene("Settings").Attach(root);
  toggle.SetState(true);
  std::vector<bool> asked;
  IToggleConfirmReceiver* receiver = nullptr;
  toggle.SetOnClick([&](bool wanted, IToggleConfirmReceiver& r) {
    asked.push_back(wanted);
    receiver = &r;
  });
  toggle.Click();
  // The toggle is on, so a click asks for the opposite, false. The receiver is kept and used after
  // the callback has returned.
  ASSERT_EQ(asked, std::vector<bool>{false});
  EXPECT_TRUE(toggle.IsOn()) << "nothing changes by itself";
  receiver->Confirm(true);
  EXPECT_TRUE(toggle.IsOn());
  receiver->Confirm(false);
  EXPECT_FALSE(toggle.IsOn());
}

TEST(TimerWithClock, CountsRealSecondsRoundedHalfToEvenAndSaysWhenDone) {
  eng::Loop loop;
  auto root = eng::Object::Create("Timer", true);
  auto& text = root->Add<loc::LocalizedText>();
  auto& timer = root->Add<TimerWithClock>();
  SetField<eng::Ref<loc::LocalizedText>>(timer, "timerText", eng::Ref<loc::LocalizedText>(&text));
  loop.CreateScene("Popup").Attach(root);
  loop.Frame(0.1);
  EXPECT_FALSE(timer.UpdateTimer()) << "no end set: never done";
  EXPECT_EQ(timer.Shown(), 0);
  timer.SetTimer(Second(3));
  // With 3 s set, the steps leave 2.5, 1.5, 0.5 and -0.5 s. Ties go to the even number, so 2, 2
  // and 0 are shown where rounding halves up would give 3, 2 and 1. Past the end the timer reports
  // that it is done.
  for (auto [seconds, shown, done] :
       {std::tuple{0.5, 2, false}, {1.0, 2, false}, {1.0, 0, false}, {1.0, 0, true}}) {
    loop.Frame(seconds);
    EXPECT_EQ(timer.UpdateTimer(), done) << seconds;
    if (!done) EXPECT_EQ(timer.Shown(), shown) << seconds;
  }
}

}  // namespace
}  // namespace zintra
