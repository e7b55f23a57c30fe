#include "app/title/title_ui_for_chinese_build.h"

#include "engine/tween/tweens.h"
#include "lib/sdk_bridge/sdk_manager.h"
#include "modules/framework/ok_popup.h"

namespace zintra {

const std::string_view TitleUIForChineseBuild::kContent =
    "1、本游戏是一款益智类游戏，适用于年满8岁及以上的用户，建议未成年在家长监护下使用游戏产品，"
    "并鼓励家长根据未成年人的实际情况管理其游戏行为。\n\n"
    "2、本游戏以数织为主题，涉及的情节、环境、场景均为虚构，不会与现实生活相混淆。"
    "游戏玩法基于较为简单的逻辑推理和填色，鼓励玩家在游戏中放松身心，佛系游玩。\n\n"
    "3、游戏中有用户实名认证系统，认证为未成年人的用户将接受一下管理：本游戏仅在周五、六、日和法定"
    "节假日每日20时至21时，向未成年人提供1小时游戏服务。其余时间将禁止未成年人进入。";

namespace {
constexpr std::string_view kNoticePopup = "title/notice_popup";
}

void TitleUIForChineseBuild::Describe(eng::TypeBuilder<TitleUIForChineseBuild>& t) {
  t.Base<eng::Component>()
      .Field<&TitleUIForChineseBuild::_canvasGroup>("canvasGroup", eng::Required)
      .Field<&TitleUIForChineseBuild::_updateButton>("updateButton", eng::Required)
      .Field<&TitleUIForChineseBuild::_ageRatingButton>("ageRatingButton", eng::Required)
      .Field<&TitleUIForChineseBuild::_popupRoot>("popupRoot", eng::Required)
      .Method<&TitleUIForChineseBuild::OpenAgeRatingPopup>("OpenAgeRatingPopup");
}

namespace {
const eng::RegisterType<TitleUIForChineseBuild> registered;
}

void TitleUIForChineseBuild::Awake() {
  _canvasGroup->alpha = 0;
  _updateClicked = _updateButton->clicked.Connect([] { SdkManager::UpdateApk(); });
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
  auto stack = PopupStack::Create(*_popupRoot, BackKeyDispatcher::Project());
  _stacks.push_back(stack);
  auto& popup = stack->OpenPrefab(kNoticePopup);
  popup.GetRequired<OkPopup>().FillContent(OkForm::Content(std::string(kContent)).Title(std::string(kTitle)));
}

}  // namespace zintra
