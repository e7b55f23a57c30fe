/*
 * Checks the pencil counter and the stack of money widgets in small scenes. The pencil widget
 * takes its state, shown value and display mode from a container and follows changes of the shown
 * value and the mode. The money part hands out the widget registered last or, when none is left,
 * wakes an instant one for a short time. Time is played in frames of 1/60 s, so 60 of them make
 * one second.
 */
#include <gtest/gtest.h>

#include "engine/scene/loop.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "lib/container/container.h"
#include "lib/core/time_values.h"
#include "modules/game_ui_base/pencil_widget.h"

namespace zintra {
namespace {

// Sets a field found by name, so the tests can wire references without a setter. T must match the
// declared type exactly, as the address comes back untyped.
template <typename T, typename V>
void SetField(eng::Component& c, const char* name, V value) {
  *static_cast<T*>(c.Type().FindField(name)->address(&c)) = value;
}

// A pencil widget with both faces, bound to a pencil state and its display value.
class PencilWidgetTest : public ::testing::Test {
 protected:
  // Builds both faces and their texts first, then the widget that refers to them. The root is not
  // in a scene yet; Show attaches it after the injection.
  PencilWidgetTest() {
    root = eng::Object::Create("Pencil", true);
    auto face = [&](const char* name) {
      auto o = eng::Object::Create(name, true);
      o->SetParent(root.get());
      return o.get();
    };
    eng::Object* normal = face("Normal");
    eng::Object* infinite = face("Infinite");
    auto text = [&](eng::Object* parent, const char* name) -> eng::Text& {
      auto o = eng::Object::Create(name, true);
      o->SetParent(parent);
      return o->Add<eng::Text>();
    };
    auto& normalFace = normal->Add<PencilWidgetNormal>();
    count = &text(normal, "Count");
    timer = &text(normal, "Timer");
    SetField<eng::Ref<eng::Text>>(normalFace, "count", eng::Ref<eng::Text>(count));
    SetField<eng::Ref<eng::Text>>(normalFace, "timer", eng::Ref<eng::Text>(timer));
    auto& infiniteFace = infinite->Add<PencilWidgetInfinite>();
    auto cont = eng::Object::Create("CountCont", true);
    cont->SetParent(infinite);
    countCont = cont.get();
    infiniteCount = &text(countCont, "Count");
    auto timerObject = eng::Object::Create("Timer", true);
    timerObject->SetParent(infinite);
    infiniteTimer = &timerObject->Add<loc::LocalizedText>();
    SetField<eng::Ref<eng::Text>>(infiniteFace, "count", eng::Ref<eng::Text>(infiniteCount));
    SetField<eng::Ref<eng::Object>>(infiniteFace, "countCont", eng::Ref<eng::Object>(countCont));
    SetField<eng::Ref<loc::LocalizedText>>(infiniteFace, "timer",
                                           eng::Ref<loc::LocalizedText>(infiniteTimer));
    widget = &root->Add<PencilWidget>();
    SetField<eng::Ref<PencilWidgetNormal>>(*widget, "normal", eng::Ref<PencilWidgetNormal>(&normalFace));
    SetField<eng::Ref<PencilWidgetInfinite>>(*widget, "infinite",
                                             eng::Ref<PencilWidgetInfinite>(&infiniteFace));
  }
  // Comes first in a test: it makes the models, binds them, injects the widget and attaches the
  // root last, so the widget already has its models when it wakes.
  void Show(int pencils, std::optional<StandardTime> nextFill, bool infinite = false) {
    now = Chrono::Now();
    state = std::make_shared<PencilState>(Pencil(pencils), nextFill, false);
    shown = std::make_shared<DisplayValues>(std::make_shared<Wallet>(), state);
    mode = std::make_shared<PencilWidgetDisplayMode>(infinite);
    container.Bind(state);
    container.Bind(shown);
    container.Bind(mode);
    container.Inject(*widget);
    loop.CreateScene("Screen").Attach(root);
  }

  eng::Loop loop;
  wirra::Container container{nullptr, 16};
  std::shared_ptr<eng::Object> root;
  PencilWidget* widget = nullptr;
  eng::Text *count = nullptr, *timer = nullptr, *infiniteCount = nullptr;
  eng::Object* countCont = nullptr;
  loc::LocalizedText* infiniteTimer = nullptr;
  std::shared_ptr<PencilState> state;
  std::shared_ptr<DisplayValues> shown;
  std::shared_ptr<PencilWidgetDisplayMode> mode;
  StandardTime now;
};

TEST_F(PencilWidgetTest, ShowsTheCountOfTheCapAndTheTimeToTheNextPencil) {
  // 754 s is 12 min 34 s. The clock runs on between this call and the draw, so 12:33 is accepted
  // too.
  Show(5, Chrono::Now().AddSeconds(754));
  EXPECT_EQ(count->Value(), "5/8");
  EXPECT_TRUE(timer->GetObject().ActiveSelf());
  EXPECT_TRUE(timer->Value() == "12:34" || timer->Value() == "12:33") << timer->Value();
  shown->Pencil.Set(8);  // silent: no redraw
  // The shown value went from 5 to 8 silently and now reaches 12, above the cap of 8, so the text
  // drops its slash. The state itself still holds 5: the face goes by the shown value.
  shown->Pencil.Change(4);
  EXPECT_EQ(count->Value(), "12");
  EXPECT_FALSE(timer->GetObject().ActiveSelf()) << "at or above the cap there is nothing to wait for";
  shown->Pencil.Change(-4);
  EXPECT_EQ(count->Value(), "8");
  EXPECT_FALSE(timer->GetObject().ActiveSelf());
}

TEST_F(PencilWidgetTest, APastRefillReadsZeroAndTheEndlessFaceCrossFades) {
  // The refill time lies 5 s back and must read as zero, not as a negative time.
  Show(3, Chrono::Now().AddSeconds(-5));
  EXPECT_EQ(timer->Value(), "00:00");
  EXPECT_FALSE(widget->ShowsInfinite());
  mode->SetInfinite();
  EXPECT_TRUE(widget->ShowsInfinite());
  EXPECT_TRUE(countCont->ActiveSelf() == false) << "three pencils are under the cap: no count";
  mode->SetInfinite();  // a second time raises nothing
  // ShowsInfinite turned at once, but the old face is switched off only when its fade ends, which
  // must happen within this second.
  for (int i = 0; i < 60; ++i) loop.Frame(1.0 / 60);
  EXPECT_FALSE(widget->GetObject().Find("Normal")->ActiveSelf()) << "the count faded out";
  EXPECT_TRUE(widget->GetObject().Find("Infinite")->ActiveSelf());
  // 3 + 6 is 9, over the cap of 8, so the endless face brings its count back.
  shown->Pencil.Change(6);
  EXPECT_TRUE(countCont->ActiveSelf());
  EXPECT_EQ(infiniteCount->Value(), "9");
  mode->SetNormal();
  EXPECT_FALSE(widget->ShowsInfinite());
  EXPECT_EQ(count->Value(), "9");
}

TEST(MoneyWidgets, TheTopWidgetOrTheInstantOneForAWhile) {
  eng::Loop loop;
  auto overlay = eng::Object::Create("Overlay", true);
  auto instant = eng::Object::Create("InstantGold", true);
  instant->SetParent(overlay.get());
  auto& group = instant->Add<eng::CanvasGroup>();
  auto& controller = instant->Add<InstantMoneyWidgetController>();
  SetField<eng::Ref<eng::CanvasGroup>>(controller, "uiGroup", eng::Ref<eng::CanvasGroup>(&group));
  struct Widget final : eng::Component, IMoneyWidget {
    eng::Transform* Attractor() const override { return nullptr; }
  };
  auto& instantWidget = instant->Add<Widget>();
  instant->SetActive(false);
  loop.CreateScene("Overlay").Attach(overlay);
  MoneyWidgets widgets;
  widgets.Gold.RegisterInstant(controller);

  struct Plain final : IMoneyWidget {
    eng::Transform* Attractor() const override { return nullptr; }
  } bar, shop;
  // The latest registered widget wins. Removing shop uncovers bar again, and removing shop a
  // second time throws because it is no longer registered.
  widgets.Gold.Register(bar);
  widgets.Gold.Register(shop);
  EXPECT_EQ(widgets.Gold.Peek(), &shop);
  widgets.Gold.Unregister(shop);
  EXPECT_EQ(widgets.Gold.Peek(), &bar);
  EXPECT_THROW(widgets.Gold.Unregister(shop), std::invalid_argument);
  widgets.Gold.Unregister(bar);

  bool isInstant = false;
  // With no widget registered, Peek turns to the instant controller: it returns the widget on the
  // controller's object and switches that object on.
  EXPECT_EQ(widgets.Gold.Peek(&isInstant), &instantWidget);
  EXPECT_TRUE(isInstant);
  EXPECT_TRUE(instant->ActiveSelf());
  for (int i = 0; i < 60; ++i) loop.Frame(1.0 / 60);
  widgets.Gold.Peek();  // a second look a second later moves the end, with one holder
  EXPECT_EQ(controller.Holders(), 1);
  // This ends 1.67 s after the second look and 2.67 s after the first. The last checks show the
  // widget put away 2.67 s after a look, so had the second look not moved the end, it would be
  // gone by now.
  for (int i = 0; i < 100; ++i) loop.Frame(1.0 / 60);
  EXPECT_TRUE(instant->ActiveSelf()) << "1.67 s after the second look it is still up";
  for (int i = 0; i < 40; ++i) loop.Frame(1.0 / 60);
  EXPECT_EQ(controller.Holders(), 0);
  for (int i = 0; i < 20; ++i) loop.Frame(1.0 / 60);
  EXPECT_FALSE(instant->ActiveSelf()) << "faded out and put away";
  EXPECT_THROW(widgets.Get(static_cast<CurrencyType>(7)), std::out_of_range);
  widgets.Gold.UnregisterInstant();
}

}  // namespace
}  // namespace zintra
