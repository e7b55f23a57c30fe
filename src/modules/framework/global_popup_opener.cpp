/*
 * Opens the shared OK and yes-no popups from pools and, for prompts, waits for the player's
 * answer. Every opening takes the same path: create the pool on first use, get a deactivated
 * popup, fill it, then activate it. The returned task ends when the popup is active, not when it
 * is closed, so callers that need the answer go on to await WaitForInputAsync. The utilities at
 * the end build ready-made forms on top of this.
 */
#include "modules/framework/global_popup_opener.h"

#include "engine/device/device.h"
#include "modules/framework/ok_popup.h"

namespace zintra {

namespace {
// A prompt the player must notice: the device's warning buzz.
void WarningHaptic() {
  eng::TheDevice().haptics.Notification(eng::HapticNotification::Warning);
}
}  // namespace

eng::Task<eng::Ref<eng::Object>> GlobalPopupOpener::OpenDeactivated(PopupPool& pool, const char* address) {
  // The pool is passed by reference so that the one created here is stored in the opener's member
  // and reused by later calls.
  if (pool.IsInvalid()) pool = _pf->CreatePool(address);
  return pool.OpenDeactivatedAsync();
}

eng::Task<eng::Ref<eng::Object>> GlobalPopupOpener::OpenOk(PopupPool& pool, const char* address,
                                                           OkForm form) {
  auto popup = co_await OpenDeactivated(pool, address);
  // Filled while still inactive, so a reused popup does not appear with the content of its last
  // showing. The form is a by-value parameter because it must last through the wait above.
  popup->GetRequired<OkPopup>().FillContent(form);
  popup->SetActive(true);
  co_return popup;
}

eng::Task<eng::Ref<eng::Object>> GlobalPopupOpener::OpenAsync(OkForm form) {
  return OpenOk(_okPopupPool, kOkPopup, std::move(form));
}

void GlobalPopupOpener::Notice(OkForm form) {
  // The task is dropped: the caller learns neither when the notice appears nor when it is closed.
  [[maybe_unused]] auto task = OpenOk(_noticePopupPool, kNoticePopup, std::move(form));
}

eng::Task<eng::Ref<YesNoPopup>> GlobalPopupOpener::OpenYesNo(PopupPool& pool, const char* address,
                                                             YesNoForm form,
                                                             eng::Ref<eng::Object> contentInst) {
  auto popup = co_await OpenDeactivated(pool, address);
  auto& yesNo = popup->GetRequired<YesNoPopup>();
  yesNo.FillContent(form);
  // An empty reference means a plain popup. With content given, the popup must carry a
  // YesNoPopupContent, which is why that variant has its own address and pool.
  if (contentInst) popup->GetRequired<YesNoPopupContent>().SetContent(*contentInst);
  popup->SetActive(true);
  co_return eng::Ref<YesNoPopup>(yesNo);
}

eng::Task<eng::Ref<YesNoPopup>> GlobalPopupOpener::OpenAsync(YesNoForm form) {
  return OpenYesNo(_yesNoPopupPool, kYesNoPopup, std::move(form), nullptr);
}

eng::Task<bool> GlobalPopupOpener::PromptAsync(YesNoForm form) {
  auto popup = co_await OpenYesNo(_yesNoPopupPool, kYesNoPopup, std::move(form), nullptr);
  co_return co_await popup->WaitForInputAsync();
}

eng::Task<bool> GlobalPopupOpener::PromptAsync(YesNoForm form, eng::Ref<eng::Object> contentInst) {
  auto popup = co_await OpenYesNo(_yesNoPopupContentPool, kYesNoPopupContent, std::move(form), contentInst);
  co_return co_await popup->WaitForInputAsync();
}

namespace {
// The opener is shared by value so that the coroutine keeps it alive during the wait, as the
// caller drops the task.
eng::Task<> GuideWithWarning(std::shared_ptr<GlobalPopupOpener> opener, OkForm form) {
  co_await opener->OpenAsync(std::move(form));
  // Reached once the popup is active, so the buzz goes with its appearance and not with the
  // request.
  WarningHaptic();
}
}  // namespace

void GlobalPopupOpenerUtils::Alert(GlobalPopupOpener& opener, std::string content) {
  [[maybe_unused]] auto task = opener.OpenAsync(OkForm::Content(std::move(content)).TitleAlert());
}

void GlobalPopupOpenerUtils::NotEnoughGoldGuide(std::shared_ptr<GlobalPopupOpener> opener) {
  [[maybe_unused]] auto task =
      GuideWithWarning(std::move(opener), OkForm::Content(loc::TK(loc::Common::Modal_NotEnoughGold_Guide))
                                              .Title(loc::TK(loc::Common::Modal_NotEnoughGold_Title)));
}

eng::Task<bool> GlobalPopupOpenerUtils::NotEnoughGoldAction(std::shared_ptr<GlobalPopupOpener> opener) {
  auto popup = co_await opener->OpenAsync(YesNoForm::Content(loc::TK(loc::Common::Modal_NotEnoughGold_Action))
                                              .Title(loc::TK(loc::Common::Modal_NotEnoughGold_Title))
                                              .Yes(CommonTexts::Confirm())
                                              .YesIcon(GlobalPopupIconType::Nonogram));
  // PromptAsync would not return until the answer; opening and waiting separately leaves room for
  // the buzz in between.
  WarningHaptic();
  co_return co_await popup->WaitForInputAsync();
}

eng::Task<bool> GlobalPopupOpenerUtils::NotEnoughGemAction(std::shared_ptr<GlobalPopupOpener> opener) {
  auto popup = co_await opener->OpenAsync(YesNoForm::Content(loc::TK(loc::Common::Modal_NotEnoughGem_Action))
                                              .Title(loc::TK(loc::Common::Modal_NotEnoughGem_Title))
                                              .Yes(loc::TK(loc::Common::Modal_NotEnoughGem_Yes))
                                              .YesIcon(GlobalPopupIconType::GiftShop));
  WarningHaptic();
  // The result is the popup's answer alone; acting on a yes is left to the caller.
  co_return co_await popup->WaitForInputAsync();
}

}  // namespace zintra
