#include "engine/core/errors.h"
#include "engine/core/held_locks.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "framework_fixture.h"
#include "log_capture.h"
#include "modules/framework/activity_manager.h"
#include "modules/framework/back_key_receiver.h"
#include "modules/framework/exit_handlers.h"
#include "modules/framework/global_popup_opener.h"
#include "modules/framework/ok_popup.h"
#include "modules/framework/popup_opener.h"
#include "modules/framework/quit_prompt.h"
#include "modules/framework/touch_block_pool.h"

namespace zintra {
namespace {

struct Popups : test::FrameworkTest {
  std::shared_ptr<PopupStack> stack = std::make_shared<PopupStack>(canvas, backKeys, build);
  std::shared_ptr<InstanceProviderMap> providers = std::make_shared<InstanceProviderMap>(build);
  PopupOpener opener{stack, providers, spinner};
  eng::Object& stage = PopupPoolFactory::CreateStage(canvas);
  std::shared_ptr<PopupPoolFactory> pools = std::make_shared<PopupPoolFactory>(stack, spinner, stage);
  std::shared_ptr<GlobalPopupOpener> prompts = std::make_shared<GlobalPopupOpener>(pools);

  eng::Object& Open(const char* address) {
    auto task = opener.OpenAsync(address);
    EXPECT_TRUE(task.Done()) << "a baked template opens within the call";
    return *task.Result();
  }
  std::size_t Containers() const { return canvas.Children().size() - 1; }  // less the pool's stage
  loc::TextForm Title(eng::Object& popup) {
    return popup.Find("Panel/Ribbon/Title")->GetRequired<loc::LocalizedText>().Form();
  }
};

// An opened popup sits in its own container over a touch block; the back key closes only the top
// popup, and a closed container removes itself once its popup and its block have gone.
TEST_F(Popups, EachPopupHasItsContainerAndTheBackKeyClosesTheTopOne) {
  auto& first = Open("OkPopup");
  auto& second = Open("OkPopup");
  auto& container = *second.Parent();
  ASSERT_EQ(container.Children().size(), 2u);
  EXPECT_NE(container.Children()[0]->Get<TouchBlockCallback>(), nullptr) << "the touch block is child 0";
  EXPECT_EQ(stack->FindOpenedByName("OkPopup"), &second);
  Frame();
  Back();
  EXPECT_EQ(stack->OpenedCount(), 1u) << "its receiver left the stack as the close began";
  Seconds(0.4);
  EXPECT_TRUE(second.IsDestroyed());
  EXPECT_EQ(stack->FindOpenedByName("OkPopup"), &first);
  EXPECT_EQ(Containers(), 1u);
  Back();
  Seconds(0.4);
  EXPECT_EQ(Containers(), 0u);
}

// Ten popups one after another make one touch block and one container; two at once make two.
TEST_F(Popups, TouchBlocksAndContainersAreRentedAgain) {
  auto& pool = TouchBlockPool::Instance(shared);
  const std::size_t before = pool.Made();
  for (int i = 0; i < 10; ++i) {
    auto& popup = Open("OkPopup");
    Frame();
    ExitHandlerUtils::ExitNearest(popup);
    Seconds(0.4);
    EXPECT_EQ(Containers(), 0u);
  }
  EXPECT_EQ(pool.Made(), before + 1);
  EXPECT_EQ(stack->ContainersMade(), 1u);
  EXPECT_EQ(stack->ContainersParked(), 1u);
  auto& first = Open("OkPopup");
  auto& second = Open("OkPopup");
  EXPECT_EQ(pool.Made(), before + 2);
  EXPECT_EQ(stack->ContainersMade(), 2u);
  // A parked container comes back as it was made: on top, active, taking touches and the back key.
  EXPECT_EQ(canvas.Children().back().get(), second.Parent());
  EXPECT_TRUE(first.Parent()->ActiveInHierarchy());
  EXPECT_TRUE(first.Parent()->GetRequired<eng::CanvasGroup>().blocksRaycasts);
  EXPECT_EQ(stack->OpenedCount(), 2u);
  Back();
  Back();
  Seconds(0.4);
  EXPECT_EQ(stack->OpenedCount(), 0u);
  EXPECT_EQ(stack->ContainersParked(), 2u);
}

// A tap on the dim around a popup is its back action; with the back key locked it does nothing.
TEST_F(Popups, ATapOnTheDimIsThePopupsBackAction) {
  Open("OkPopup");
  Seconds(0.4);
  {
    auto locked = backKeyLock->Lock();
    TapCanvas({60, 1860});
    EXPECT_EQ(stack->OpenedCount(), 1u);
  }
  TapCanvas({60, 1860});
  EXPECT_EQ(stack->OpenedCount(), 0u);
}

// Bad input: an unknown address is a logged error and a failed open that leaves nothing behind and
// holds nothing; a back key pressed twenty times in one frame, or during the arrival, leaves one
// popup or none, never a dead one.
TEST_F(Popups, BadAddressesAndHurriedBackKeysLeaveNoDeadPopup) {
  eng::test::LogCapture errors;
  auto task = opener.OpenAsync("NoSuchPopup");
  ASSERT_TRUE(task.Done());
  EXPECT_THROW(task.Result(), eng::MissingAssetError);
  EXPECT_EQ(errors.lines.size(), 1u);
  EXPECT_EQ(Containers(), 0u);
  EXPECT_FALSE(spinner->IsHeld());
  EXPECT_TRUE(eng::HeldLocks::Names().empty());

  auto& first = Open("OkPopup");
  auto& second = Open("OkPopup");
  for (int i = 0; i < 20; ++i) input.PressKey(eng::Key::Back);
  Frame();  // the popups are still arriving
  EXPECT_EQ(stack->OpenedCount(), 1u) << "twenty presses in one frame are one press";
  EXPECT_EQ(stack->FindOpenedByName("OkPopup"), &first);
  Frame(3);
  Back();
  Back();
  Seconds(0.5);
  EXPECT_TRUE(first.IsDestroyed() && second.IsDestroyed());
  EXPECT_EQ(Containers(), 0u);
  EXPECT_EQ(backKeys->Count(), 0u);
}

// A pooled popup closed and opened again is the same instance, parked between uses and wired once.
TEST_F(Popups, PooledPromptsAreTheSameInstanceAgain) {
  auto first = prompts->OpenAsync(OkForm::Content("Saved."));
  ASSERT_TRUE(first.Done());
  eng::Ref<eng::Object> popup = first.Result();
  EXPECT_EQ(Title(*popup), CommonTexts::TitleNotice());
  Frame();
  ExitHandlerUtils::ExitNearest(*popup);
  Seconds(0.5);
  EXPECT_EQ(popup->Parent(), &stage);
  EXPECT_EQ(Containers(), 0u);
  auto again = prompts->OpenAsync(OkForm::Content("Again.").TitleAlert());
  EXPECT_EQ(again.Result().Get(), popup.Get());
  EXPECT_EQ(Title(*popup), CommonTexts::TitleAlert());
  Seconds(0.4);
  EXPECT_FLOAT_EQ(popup->GetTransform().LocalScale().x, 1) << "it arrives again, as the first time";
  EXPECT_FLOAT_EQ(popup->GetRequired<eng::CanvasGroup>().alpha, 1);
  std::size_t observers = 0;
  for (auto& c : popup->Components())
    observers += dynamic_cast<ExitObserverReturnToPool*>(c.get()) != nullptr;
  EXPECT_EQ(observers, 1u);
}

// The answer of a yes/no prompt: yes runs its action first; no, the back key, and any other close
// answer no, so an awaiting flow always ends; a price replaces the yes label.
TEST_F(Popups, AYesNoPromptAlwaysAnswers) {
  int yesRuns = 0;
  auto ask = [&](YesNoForm form) {
    auto answer = prompts->PromptAsync(std::move(form));
    Frame(2);
    return answer;
  };
  auto yesNo = [&]() -> YesNoPopup& {
    return stack->FindOpenedByName("YesNoPopup")->GetRequired<YesNoPopup>();
  };
  auto yes = ask(YesNoForm::Content("Buy it?").OnYes([&] { ++yesRuns; }));
  yesNo().HandleClickYes();
  ASSERT_TRUE(yes.Done());
  EXPECT_TRUE(yes.Result());
  EXPECT_EQ(yesRuns, 1);
  Seconds(0.4);

  auto back = ask(YesNoForm::Content("Leave?"));
  Back();
  ASSERT_TRUE(back.Done());
  EXPECT_FALSE(back.Result());
  Seconds(0.4);

  auto priced = ask(YesNoForm::Content("Buy?").Price(120, GlobalPopupIconType::Gold));
  auto* popup = stack->FindOpenedByName("YesNoPopup");
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->Find("Panel/Buttons/Yes/LabelGroup")->ActiveSelf());
  EXPECT_EQ(popup->Find("Panel/Buttons/Yes/Price")->GetRequired<eng::Text>().Value(), " 120");
  ExitHandlerUtils::ExitNearest(*popup);  // closed by neither button nor key
  Seconds(0.4);
  ASSERT_TRUE(priced.Done());
  EXPECT_FALSE(priced.Result());

  auto plain = ask(YesNoForm::Content("Again?"));
  EXPECT_TRUE(stack->FindOpenedByName("YesNoPopup")->Find("Panel/Buttons/Yes/LabelGroup")->ActiveSelf());
  yesNo().HandleClickNo();
  EXPECT_FALSE(plain.Result());
  EXPECT_EQ(yesRuns, 1);
}

// The quit prompt sits below everything: an unused back press asks, yes quits, no only closes; the
// lock swallows the key; a back button never asks.
TEST_F(Popups, AnUnusedBackPressAsksToQuit) {
  int quits = 0;
  auto bound = QuitManager::Bind([&] { ++quits; });
  auto quitLock = std::make_shared<QuitPopupLock>();
  auto* type = eng::TypeDesc::Find("QuitPopupDaemon");
  ASSERT_NE(type, nullptr);
  auto& daemonObject = scene.CreateObject("QuitDaemon");
  auto& daemon = daemonObject.Add<QuitPopupDaemon>();
  for (const auto* inject : type->Injected()) {
    if (inject->name == "backKeyDispatcher") inject->assign(&daemon, backKeys);
    if (inject->name == "quitPopupLock") inject->assign(&daemon, quitLock);
    if (inject->name == "globalPopupOpener") inject->assign(&daemon, prompts);
  }
  Frame();
  daemon.InvokeFromIntention();
  EXPECT_EQ(stack->OpenedCount(), 0u);
  Back();
  auto* prompt = stack->FindOpenedByName("YesNoPopup");
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->Find("Panel/Content")->GetRequired<loc::LocalizedText>().Form(), CommonTexts::AskQuit());
  Frame();
  Back();
  Seconds(0.4);
  EXPECT_EQ(stack->OpenedCount(), 0u) << "the back key closes the prompt, not asks again";
  EXPECT_EQ(quits, 0);
  {
    auto locked = quitLock->Lock();
    Back();
    EXPECT_EQ(stack->OpenedCount(), 0u);
  }
  Back();
  Frame();
  stack->FindOpenedByName("YesNoPopup")->GetRequired<YesNoPopup>().HandleClickYes();
  EXPECT_EQ(quits, 1);
}

// An activity opens in a container named after it and closes through the exit protocol; one that
// cannot start leaves no container behind and releases the spinner.
TEST_F(Popups, ActivitiesOpenInContainersAndLeaveNoneWhenTheyFail) {
  auto& root = scene.CreateObject("ActivityRoot", &canvas, true);
  ActivityManager activities(build, providers, &root, spinner, backKeys);
  auto started = activities.StartAsync("OkPopup");
  ASSERT_TRUE(started.Done());
  auto activity = started.Result();
  EXPECT_EQ(activity->Parent()->Name(), "OkPopup");
  EXPECT_EQ(activities.FindByName("OkPopup"), activity.Get());
  EXPECT_NE(activity->Get<ActivityExitObserver>(), nullptr);
  Frame();
  ExitHandlerUtils::ExitNearest(*activity);
  EXPECT_EQ(root.Children()[0]->Name(), "WILL_BE_DESTROYED");
  Seconds(0.4);
  EXPECT_TRUE(root.Children().empty());

  eng::test::LogCapture errors;
  auto failed = activities.StartAsync("NoSuchActivity");
  ASSERT_TRUE(failed.Done());
  EXPECT_TRUE(failed.Failed());
  Frame();
  EXPECT_TRUE(root.Children().empty()) << "no empty container named after the address";
  EXPECT_FALSE(spinner->IsHeld());
  (void)failed.GetState();
  EXPECT_THROW(failed.Result(), eng::MissingAssetError);
}

}  // namespace
}  // namespace zintra
