/*
 * Fills a message popup from a form and sends the button's click to the nearest exit handler.
 */
#include "modules/framework/ok_popup.h"

#include "modules/framework/exit_handler.h"

namespace zintra {

void OkPopup::Describe(eng::TypeBuilder<OkPopup>& t) {
  t.Base<eng::Component>()
      .Field<&OkPopup::_content>("content", eng::Required)
      .Field<&OkPopup::_title>("title", eng::Required)
      .Field<&OkPopup::_okButton>("okButton", eng::Required);
}

namespace {
const eng::RegisterType<OkPopup> registered;
}

void OkPopup::Awake() {
  // The lambda captures this popup, so the connection is kept in a member and ends with it.
  _okClicked = _okButton->clicked.Connect([this] { ExitHandlerUtils::ExitNearest(GetObject()); });
}

void OkPopup::FillContent(const OkForm& form) {
  _content->SetText(form.content);
  _title->SetText(form.title.value_or(CommonTexts::TitleNotice()));
}

}  // namespace zintra
