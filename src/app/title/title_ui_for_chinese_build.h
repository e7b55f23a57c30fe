// The regional panel of this edition's title: an update button that lets the publisher's SDK update
// the app, and an age-rating button that opens the rating notice. It stays invisible until the title
// is ready.
#pragma once
#include <memory>
#include <string_view>

#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas_group.h"
#include "lib/sdk_bridge/sdk_manager.h"
#include "lib/ui_canvas_kit/clickable.h"
#include "modules/framework/back_key_dispatcher.h"
#include "modules/framework/popup_stack.h"
#include "modules/localization/text_key.h"

namespace wirra {
class Container;
}

namespace zintra {

class TitleUIForChineseBuild final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<TitleUIForChineseBuild>& t);

  // The age-rating button's and notice's title, and the notice itself: this edition's own texts.
  static constexpr loc::TextKey kTitleKey{loc::TextSetType::CN, 1};
  static constexpr loc::TextKey kNoticeKey{loc::TextSetType::CN, 2};

  void PlayReady();
  void PlayExit();
  // Each call opens one more notice, on a stack of its own with its own back-key handling.
  void OpenAgeRatingPopup();
  // Whether a notice opened here is still up.
  bool NoticeOpen() const { return _stack && _stack->OpenedCount() > 0; }
  eng::CanvasGroup& Group() const { return *_canvasGroup; }

 protected:
  void Awake() override;

 private:
  eng::Ref<eng::CanvasGroup> _canvasGroup;
  eng::Ref<Clickable> _updateButton;
  eng::Ref<Clickable> _ageRatingButton;
  eng::Ref<eng::RectTransform> _popupRoot;
  std::shared_ptr<SdkManager> _sdk;
  std::shared_ptr<BackKeyDispatcher> _backKeys;
  std::shared_ptr<wirra::Container> _container;
  std::shared_ptr<eng::Templates> _templates;
  std::shared_ptr<PopupStack> _stack;
  eng::Scope _updateClicked, _ageRatingClicked;
};

}  // namespace zintra
