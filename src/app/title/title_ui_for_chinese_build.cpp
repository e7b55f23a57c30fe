/*
 * Runs the regional panel of the title: an update button wired to the SDK manager and an age
 * rating button that opens a notice. The panel wakes invisible and is faded in once the title is
 * ready. The notice opens on a popup stack made at the first tap and kept for later ones.
 */
#include "app/title/title_ui_for_chinese_build.h"

#include "engine/tween/tweens.h"
#include "lib/container/container.h"
#include "modules/framework/ok_popup.h"

namespace zintra {

namespace {
constexpr std::string_view kNoticePopup = "title/notice_popup";
}

void TitleUIForChineseBuild::Describe(eng::TypeBuilder<TitleUIForChineseBuild>& t) {
  t.Base<eng::Component>()
      .Field<&TitleUIForChineseBuild::_canvasGroup>("canvasGroup", eng::Required)
      .Field<&TitleUIForChineseBuild::_updateButton>("updateButton", eng::Required)
      .Field<&TitleUIForChineseBuild::_ageRatingButton>("ageRatingButton", eng::Required)
      .Field<&TitleUIForChineseBuild::_popupRoot>("popupRoot", eng::Required)
      .Inject<&TitleUIForChineseBuild::_sdk>("sdk")
      .Inject<&TitleUIForChineseBuild::_backKeys>("backKeys")
      .Inject<&TitleUIForChineseBuild::_container>("container")
      .Inject<&TitleUIForChineseBuild::_templates>("templates")
      .Method<&TitleUIForChineseBuild::OpenAgeRatingPopup>("OpenAgeRatingPopup");
}

namespace {
const eng::RegisterType<TitleUIForChineseBuild> registered;
}

void TitleUIForChineseBuild::Awake() {
  _canvasGroup->alpha = 0;
  // With no app or publisher SDK bound, UpdateApk logs a warning and sends nothing.
  _updateClicked = _updateButton->clicked.Connect([this] { _sdk->UpdateApk(); });
  _ageRatingClicked = _ageRatingButton->clicked.Connect([this] { OpenAgeRatingPopup(); });
}

void TitleUIForChineseBuild::PlayReady() {
  eng::Tweens::Fade(*_canvasGroup, 1, 0.3f);
}

void TitleUIForChineseBuild::PlayExit() {
  eng::Tweens::Kill(*_canvasGroup);
  eng::Tweens::Fade(*_canvasGroup, 0, 0.3f);
}

void TitleUIForChineseBuild::OpenAgeRatingPopup() {
  // The notice has a stack of its own over the panel's popup root, on the app's back key.
  if (!_stack) {
    // The lambda holds a plain pointer, which does not keep the container alive, so the container
    // must outlive the stack's use of it.
    wirra::Container* container = _container.get();
    // The builder injects the components it makes through the container, so a popup's services
    // must be bound there before it opens.
    _stack = std::make_shared<PopupStack>(
        _popupRoot->GetObject(), _backKeys,
        ScreenBuilder(_templates, [container](eng::Component& c) { container->Inject(c); }));
  }
  auto& popup = PopupStackUtils::OpenTemplate(*_stack, kNoticePopup);
  // In the player's language, and again in the next one after a switch.
  popup.GetRequired<OkPopup>().FillContent(
      OkForm::Content(loc::TextForm(kNoticeKey)).Title(loc::TextForm(kTitleKey)));
}

}  // namespace zintra
