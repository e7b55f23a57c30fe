// The one service behind the game's simple prompts: ok and notice popups, and yes/no questions whose
// answer a flow can await. Each form opens on a popup pool of its own, made on first use.
#pragma once
#include <memory>

#include "engine/core/ref.h"
#include "engine/tasks/task.h"
#include "modules/framework/popup_forms.h"
#include "modules/framework/popup_opener.h"
#include "modules/framework/yes_no_popup.h"

namespace zintra {

class GlobalPopupOpener {
 public:
  static constexpr const char* kOkPopup = "OkPopup";
  static constexpr const char* kNoticePopup = "NoticePopup";
  static constexpr const char* kYesNoPopup = "YesNoPopup";
  static constexpr const char* kYesNoPopupContent = "YesNoPopup_Content";

  explicit GlobalPopupOpener(std::shared_ptr<PopupPoolFactory> pf) : _pf(std::move(pf)) {}

  // Completes once the popup is filled and shown.
  eng::Task<eng::Ref<eng::Object>> OpenAsync(OkForm form);
  void Notice(OkForm form);
  eng::Task<eng::Ref<YesNoPopup>> OpenAsync(YesNoForm form);
  // True for yes; false for no, the back key, or a close by any other way.
  eng::Task<bool> PromptAsync(YesNoForm form);
  eng::Task<bool> PromptAsync(YesNoForm form, eng::Ref<eng::Object> contentInst);

 private:
  eng::Task<eng::Ref<eng::Object>> OpenDeactivated(PopupPool& pool, const char* address);
  eng::Task<eng::Ref<eng::Object>> OpenOk(PopupPool& pool, const char* address, OkForm form);
  eng::Task<eng::Ref<YesNoPopup>> OpenYesNo(PopupPool& pool, const char* address, YesNoForm form,
                                            eng::Ref<eng::Object> contentInst);

  std::shared_ptr<PopupPoolFactory> _pf;
  PopupPool _okPopupPool, _yesNoPopupPool, _yesNoPopupContentPool, _noticePopupPool;
};

// The ready-made prompts.
struct GlobalPopupOpenerUtils {
  static void Alert(GlobalPopupOpener& opener, std::string content);
  static void NotEnoughGoldGuide(std::shared_ptr<GlobalPopupOpener> opener);
  static eng::Task<bool> NotEnoughGoldAction(std::shared_ptr<GlobalPopupOpener> opener);
  static eng::Task<bool> NotEnoughGemAction(std::shared_ptr<GlobalPopupOpener> opener);
};

}  // namespace zintra
