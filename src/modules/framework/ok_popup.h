// The shared popups with a message and one button that closes it ("OkPopup", "NoticePopup"). The
// title is the form's, or the notice title.
#pragma once
#include "lib/ui_canvas_kit/clickable.h"
#include "modules/framework/popup_forms.h"
#include "modules/localization/localized_text.h"

namespace zintra {

class OkPopup final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<OkPopup>& t);

  void FillContent(const OkForm& form);

 protected:
  void Awake() override;

 private:
  eng::Ref<loc::LocalizedText> _content;
  eng::Ref<loc::LocalizedText> _title;
  eng::Ref<Clickable> _okButton;
  eng::Scope _okClicked;
};

}  // namespace zintra
