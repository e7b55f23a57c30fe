#include <gtest/gtest.h>

#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "log_capture.h"
#include "modules/framework/exit_handlers.h"

namespace zintra {
namespace {

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// An observer that writes what it was told, and can be made to fail.
class Watcher final : public eng::Component, public IExitObserver {
 public:
  std::string name;
  bool failBefore = false, failAfter = false;
  void Before(eng::Object& target) override {
    Journal().push_back(name + ".before " + target.Name());
    if (failBefore) throw std::runtime_error("before failed");
  }
  void After(eng::Object& target) override {
    Journal().push_back(name + ".after " + target.Name());
    if (failAfter) throw std::runtime_error("after failed");
  }
};

class FailingHandler final : public eng::Component, public ExitHandlerBase {
 protected:
  void DoExit(eng::Object&) override {
    Journal().push_back("step");
    throw std::runtime_error("the step failed");
  }
};

class FailingAsyncHandler final : public eng::Component, public ExitHandlerAsync {
 protected:
  eng::Task<> DoExitAsync(eng::Ref<eng::Object>) override {
    co_await eng::Delay(0.1);
    throw std::runtime_error("the async step failed");
  }
};

struct Exit : ::testing::Test {
  eng::Loop loop;
  eng::Scene& scene = loop.CreateScene("Test");
  Exit() { Journal().clear(); }
  Watcher& Watch(eng::Object& o, std::string name) {
    auto& w = o.Add<Watcher>();
    w.name = std::move(name);
    return w;
  }
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) loop.Frame(1.0 / 60);
  }
};

// A close button deep inside closes the root that carries the handler; observers hear before and
// after, around a deactivation that comes before the end-of-frame destruction.
TEST_F(Exit, TheNearestHandlerClosesItsOwnObjectBetweenItsObservers) {
  auto& popup = scene.CreateObject("Popup");
  auto& button = scene.CreateObject("Button", &scene.CreateObject("Panel", &popup));
  popup.Add<ExitHandlerImmediate>();
  Watch(popup, "a");
  Watch(popup, "b");
  auto began = ExitObserverPromise::BeforeExit(popup);
  ExitHandlerUtils::ExitNearest(button);
  EXPECT_TRUE(began.Done()) << "the flow hears the close start within the call";
  EXPECT_EQ(Journal(),
            (std::vector<std::string>{"a.before Popup", "b.before Popup", "a.after Popup", "b.after Popup"}));
  EXPECT_FALSE(popup.ActiveSelf());
  EXPECT_FALSE(popup.IsDestroyed()) << "destroyed at the end of the frame";
  loop.Frame(1.0 / 60);
  EXPECT_TRUE(popup.IsDestroyed());
  EXPECT_THROW(ExitHandlerUtils::ExitNearest(scene.CreateObject("Bare")), std::logic_error);
}

// Failures: a before-observer that fails leaves the object open and untouched; one failing
// after-observer is logged and the next is still told; a failing step, sync or async, still tells the
// after-observers, so a container or a pool takes back what it lent instead of a dead screen staying.
TEST_F(Exit, AfterObserversRunOnEveryPath) {
  eng::test::LogCapture errors;
  auto& open = scene.CreateObject("Open");
  open.Add<ExitHandlerImmediate>();
  Watch(open, "a").failBefore = true;
  EXPECT_THROW(ExitHandlerUtils::ExitNearest(open), std::runtime_error);
  EXPECT_TRUE(open.ActiveSelf());

  Journal().clear();
  auto& logged = scene.CreateObject("Logged");
  logged.Add<ExitHandlerDoNothing>();
  Watch(logged, "a").failAfter = true;
  Watch(logged, "b");
  ExitHandlerUtils::ExitNearest(logged);
  EXPECT_EQ(Journal().back(), "b.after Logged");
  EXPECT_EQ(errors.lines.size(), 1u);

  Journal().clear();
  auto& failing = scene.CreateObject("Failing");
  failing.Add<FailingHandler>();
  Watch(failing, "a");
  EXPECT_THROW(ExitHandlerUtils::ExitNearest(failing), std::runtime_error);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"a.before Failing", "step", "a.after Failing"}));

  Journal().clear();
  auto& async = scene.CreateObject("Async");
  async.Add<FailingAsyncHandler>();
  Watch(async, "a");
  ExitHandlerUtils::ExitNearest(async);
  Seconds(0.2);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"a.before Async", "a.after Async"}));
  EXPECT_EQ(errors.lines.size(), 2u) << "the async failure is logged";
}

// A fading handler: before at once, the group faded over the duration, then destruction asked for and
// the after-observers told in that same frame while the object still exists.
TEST_F(Exit, AFadingExitTellsItsAfterObserversOnceTheFadeHasEnded) {
  auto& popup = scene.CreateObject("Popup", nullptr, true);
  auto& group = popup.Add<eng::CanvasGroup>();
  auto* type = eng::TypeDesc::Find("ExitHandlerFade");
  ASSERT_NE(type, nullptr);
  auto& fade = popup.Add(*type);
  *static_cast<eng::Ref<eng::CanvasGroup>*>(type->FindField("uiGroup")->address(&fade)) =
      eng::Ref<eng::CanvasGroup>(group);
  Watch(popup, "a");
  ExitHandlerUtils::ExitNearest(popup);
  EXPECT_EQ(Journal().size(), 1u);
  Seconds(0.2);
  EXPECT_EQ(Journal().size(), 1u);
  EXPECT_GT(group.alpha, 0);
  Seconds(0.12);
  EXPECT_EQ(Journal().back(), "a.after Popup");
  EXPECT_FLOAT_EQ(group.alpha, 0);
}

// Submit passes the object it started from; a back key submits only while its button can be pressed.
TEST_F(Exit, SubmitGoesToTheNearestHandlerWithItsSource) {
  struct Confirm final : eng::Component, ISubmitHandler {
    eng::Object* source = nullptr;
    void Submit(eng::Object& from) override { source = &from; }
  };
  auto& popup = scene.CreateObject("Popup", nullptr, true);
  auto& confirm = popup.Add<Confirm>();
  auto& button = scene.CreateObject("Button", &popup, true);
  SubmitHandlerUtils::SubmitNearest(button);
  EXPECT_EQ(confirm.source, &button);

  auto& onBack = popup.Add<SubmitOnBackKey>();
  confirm.source = nullptr;
  EXPECT_TRUE(onBack.Invoke()) << "with no button it always submits";
  EXPECT_EQ(confirm.source, &popup);
  onBack.SetEnabled(false);
  EXPECT_FALSE(onBack.Invoke());

  eng::test::LogCapture errors;
  SubmitHandlerUtils::SubmitNearest(scene.CreateObject("Alone"));
  ASSERT_EQ(errors.lines.size(), 1u);
  EXPECT_NE(errors.lines[0].find("No ISubmitHandler found in parent."), std::string::npos);
}

}  // namespace
}  // namespace zintra
