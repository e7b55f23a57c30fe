// The shared yes/no prompt ("YesNoPopup", and "YesNoPopup_Content" with a custom content object).
// A flow awaits its answer: yes or no by the buttons, no by the back key, and no as well when the
// popup is closed or taken away any other way, so that an awaiting flow always ends.
#pragma once
#include <memory>

#include "engine/tasks/task_source.h"
#include "engine/text/text.h"
#include "engine/ui/sprite_image.h"
#include "lib/ui_canvas_kit/clickable.h"
#include "modules/framework/back_key_dispatcher.h"
#include "modules/framework/exit_handler.h"
#include "modules/framework/popup_forms.h"
#include "modules/localization/localized_text.h"

namespace zintra {

class YesNoPopup final : public eng::Component, public IBackKeyDelegate, public IExitObserver {
 public:
  static void Describe(eng::TypeBuilder<YesNoPopup>& t);

  void FillContent(const YesNoForm& form);
  // A new wait; an earlier unanswered one is answered no.
  eng::Task<bool> WaitForInputAsync();
  void HandleClickYes();
  void HandleClickNo();
  bool Invoke() override;  // the back key: no
  void After(eng::Object&) override { Answer(false); }

 protected:
  void Awake() override;
  void OnDisable() override { Answer(false); }
  void OnDestroy() override { Answer(false); }

 private:
  void Answer(bool yes);
  void CleanUp();

  eng::Ref<loc::LocalizedText> _titleText, _contentText, _yesTextUI, _noTextUI;
  eng::Ref<eng::Text> _priceText;
  eng::Ref<Clickable> _yesButton, _noButton;
  eng::Ref<eng::SpriteImage> _yesIcon;
  std::function<void()> _onYesOneshot;
  std::unique_ptr<eng::TaskSource<bool>> _tcs;
  eng::Scope _yesClicked, _noClicked;
};

// The content variant's holder of the custom object; what it held is destroyed when it closes.
class YesNoPopupContent final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<YesNoPopupContent>& t);
  void SetContent(eng::Object& content);

 protected:
  void OnDisable() override;

 private:
  eng::Ref<eng::Object> _container;
  bool _filled = false;
};

struct GlobalPopupIconCatalog {
  static const char* GetResourcesPath(GlobalPopupIconType type);
  static eng::SpritePtr Get(GlobalPopupIconType type);
};

}  // namespace zintra
