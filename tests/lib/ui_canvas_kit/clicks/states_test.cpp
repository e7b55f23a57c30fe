/*
 * Checks how UI elements follow a state, whether they jump to it or animate towards it. Screen
 * holds a StateMaster, registers elements with it and steps frames, so a test can stop in the
 * middle of a fade. SetState lands at once, while TransitionTo lets elements that have an
 * animation take their time. UISwitch makes the same distinction with SetState and ToggleTo.
 */
#include <gtest/gtest.h>

#include "engine/scene/loop.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/sprite_image.h"
#include "lib/ui_canvas_kit/states/state_master.h"
#include "lib/ui_canvas_kit/states/ui_switch.h"

namespace zintra::test {
namespace {

// An authored field, set as the template loader would.
template <typename T, typename V>
void Set(T& component, const char* field, V value) {
  *static_cast<V*>(component.Type().FindField(field)->address(&component)) = std::move(value);
}

struct Screen {
  eng::Loop loop;
  eng::Scene& scene = loop.CreateScene("Test");
  eng::Object& root = scene.CreateObject("Screen");
  StateMaster& master = root.Add<StateMaster>();

  template <typename T>
  T& Element(const std::string& name) {
    auto& e = scene.CreateObject(name, &root).Add<T>();
    master.Add(e);
    return e;
  }
  void Seconds(double s) {
    // Adding 0.5 rounds to the nearest frame; plain truncation could lose one when the product
    // lands just under a whole number.
    for (int i = 0; i < int(s * 60 + 0.5); ++i) loop.Frame(1 / 60.0);
  }
};

TEST(StateMaster, AStateAppliesOnceUnlessForcedAndMasksWrapAtThirtyTwo) {
  Screen s;
  auto& shown = s.Element<StateElementObjectActive>("Shown");
  auto& mask = s.Element<StateElementObjectActiveMask>("Mask");
  // Bits 0 and 2 are set, so the object shows in states 0 and 2. States 32 and 34 wrap to those
  // same bits, while 1 and 3 find theirs clear.
  Set(mask, "mask", std::uint32_t(0b101));
  for (int state : {0, 2, 32, 34, 1, 3}) {
    s.master.SetState(state);
    EXPECT_EQ(mask.GetObject().ActiveSelf(), state % 2 == 0) << state;
  }
  s.master.SetState(-1);
  s.master.SetState(0);
  EXPECT_FALSE(shown.GetObject().ActiveSelf());
  EXPECT_TRUE(mask.GetObject().ActiveSelf());
  // The object is switched on without the master knowing. That exposes whether a call applies the
  // state again: SetState(0) leaves it on, ForceSetState(0) turns it off.
  shown.GetObject().SetActive(true);
  s.master.SetState(0);
  EXPECT_TRUE(shown.GetObject().ActiveSelf()) << "the same state again does nothing";
  s.master.ForceSetState(0);
  EXPECT_FALSE(shown.GetObject().ActiveSelf());
  s.master.TransitionTo(1);
  EXPECT_TRUE(shown.GetObject().ActiveSelf()) << "an element without an animation changes at once";
}

TEST(StateMaster, AFadingElementReversesMidwayAndASetStateSnaps) {
  Screen s;
  auto& fade = s.Element<StateElementUIGroupFadeActive>("Panel");
  auto& group = fade.GetObject().Add<eng::CanvasGroup>();
  Set(fade, "uiGroup", eng::Ref<eng::CanvasGroup>(group));
  s.master.SetState(1);
  s.Seconds(0.1);
  EXPECT_EQ(group.alpha, 1.f);
  s.master.TransitionTo(0);
  // Stops partway through the fade-out, so that alpha lies strictly between 0 and 1 when the
  // direction changes.
  s.Seconds(0.15);
  const float midway = group.alpha;
  EXPECT_GT(midway, 0.f);
  EXPECT_LT(midway, 1.f);
  s.master.TransitionTo(1);  // back before it is gone
  s.Seconds(0.05);
  // A fade-in that restarted from 0 would be below midway after only 0.05 s.
  EXPECT_GT(group.alpha, midway) << "fades in from where it was";
  EXPECT_TRUE(fade.GetObject().ActiveSelf());
  s.Seconds(0.4);
  EXPECT_FLOAT_EQ(group.alpha, 1.f);
  s.master.TransitionTo(0);
  s.Seconds(0.5);
  EXPECT_FALSE(fade.GetObject().ActiveSelf()) << "off once faded out";
  s.master.TransitionTo(1);
  s.Seconds(0.1);
  // Called during a fade-in. If the running fade were left alive, it would go on raising alpha
  // after the snap.
  s.master.SetState(0);
  EXPECT_FALSE(fade.GetObject().ActiveSelf());
  EXPECT_EQ(group.alpha, 0.f) << "snapped, the fade stopped";
}

TEST(UISwitch, SetSnapsAToggleSlidesAndTheSameStateAgainOnlyTaps) {
  Screen s;
  auto make = [&](const char* name, eng::Object* parent) -> eng::Object& {
    return s.scene.CreateObject(name, parent, true);
  };
  auto& object = make("Switch", nullptr);
  auto& track = object.Add<eng::SpriteImage>();
  auto& thumb = make("Thumb", &object);
  // Only one end is authored. The other is its mirror image, so the thumb travels from -40 to 40.
  static_cast<eng::RectTransform&>(thumb.GetTransform()).anchoredPosition.x = -40;  // authored at one end
  auto& on = make("On", &thumb).Add<eng::SpriteImage>();
  auto& off = make("Off", &thumb).Add<eng::SpriteImage>();
  auto& sw = object.Add<UISwitch>();
  Set(sw, "track", eng::Ref<eng::Graphic>(track));
  Set(sw, "thumbGroup", eng::Ref<eng::RectTransform>(static_cast<eng::RectTransform&>(thumb.GetTransform())));
  Set(sw, "thumbOn", eng::Ref<eng::Graphic>(on));
  Set(sw, "thumbOff", eng::Ref<eng::Graphic>(off));
  Set(sw, "trackOnColor", eng::Color{0, 1, 0, 1});
  auto x = [&] { return static_cast<eng::RectTransform&>(thumb.GetTransform()).anchoredPosition.x; };

  sw.SetState(false);
  EXPECT_EQ(x(), -40);
  EXPECT_FALSE(on.GetObject().ActiveSelf());
  sw.ToggleTo(true);
  EXPECT_TRUE(sw.IsTweening());
  s.Seconds(0.2);
  EXPECT_GT(x(), -40);
  // The target state is unchanged, but the call must still finish the slide, with thumb position
  // and track colour both at their end values.
  sw.SetState(true);  // the same state while it slides: it lands at once
  EXPECT_FALSE(sw.IsTweening());
  EXPECT_EQ(x(), 40);
  EXPECT_EQ(track.GetColor(), (eng::Color{0, 1, 0, 1}));
  s.Seconds(0.5);
  EXPECT_FALSE(off.GetObject().ActiveSelf()) << "the off face goes once the on face shows";
  // The thumb already rests at this end, so no tween may start.
  sw.ToggleTo(true);
  EXPECT_FALSE(sw.IsTweening()) << "nothing to slide";
}

}  // namespace
}  // namespace zintra::test
