// What a global prompt says: the ok form (a body and maybe a title) and the yes/no form (labels, a
// yes icon, a price, a yes action), in text forms of the player's language; a plain string is shown
// as it stands. Absent texts take the common defaults when the popup is filled.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "modules/localization/text_form.h"
#include "modules/localization/text_sets.h"

namespace zintra {

// The common texts of the prompts.
struct CommonTexts {
  static loc::TextForm TitleNotice() { return loc::TK(loc::Common::GlobalPopupTitle_Notice); }
  static loc::TextForm TitleAlert() { return loc::TK(loc::Common::GlobalPopupTitle_Alert); }
  static loc::TextForm Confirm() { return loc::TK(loc::Common::Button_Confirm); }
  static loc::TextForm Cancel() { return loc::TK(loc::Common::Button_Cancel); }
  static loc::TextForm AskQuit() { return loc::TK(loc::Common::Ask_Quit); }
};

enum class GlobalPopupIconType : std::uint8_t { Ad = 0, Gold = 1, Nonogram = 2, GiftShop = 3 };

struct OkForm {
  loc::TextForm content;
  std::optional<loc::TextForm> title;

  static OkForm Content(loc::TextForm content) { return {std::move(content), std::nullopt}; }
  static OkForm Content(std::string text) { return Content(loc::TextForm(std::move(text))); }
  OkForm Title(loc::TextForm text) && {
    title = std::move(text);
    return std::move(*this);
  }
  OkForm Title(std::string text) && { return std::move(*this).Title(loc::TextForm(std::move(text))); }
  OkForm TitleNotice() && { return std::move(*this).Title(CommonTexts::TitleNotice()); }
  OkForm TitleAlert() && { return std::move(*this).Title(CommonTexts::TitleAlert()); }
};

struct YesNoForm {
  loc::TextForm content;
  std::optional<loc::TextForm> title, yes, no;
  std::optional<GlobalPopupIconType> yesIcon;
  std::optional<std::int32_t> price;
  std::function<void()> onYes;

  static YesNoForm Content(loc::TextForm content) {
    YesNoForm form;
    form.content = std::move(content);
    return form;
  }
  static YesNoForm Content(std::string text) { return Content(loc::TextForm(std::move(text))); }
  YesNoForm Title(loc::TextForm text) && { return Set(&YesNoForm::title, std::move(text)); }
  YesNoForm Title(std::string text) && { return Set(&YesNoForm::title, loc::TextForm(std::move(text))); }
  YesNoForm TitleNotice() && { return std::move(*this).Title(CommonTexts::TitleNotice()); }
  YesNoForm TitleAlert() && { return std::move(*this).Title(CommonTexts::TitleAlert()); }
  YesNoForm Yes(loc::TextForm text) && { return Set(&YesNoForm::yes, std::move(text)); }
  YesNoForm Yes(std::string text) && { return Set(&YesNoForm::yes, loc::TextForm(std::move(text))); }
  YesNoForm No(loc::TextForm text) && { return Set(&YesNoForm::no, std::move(text)); }
  YesNoForm No(std::string text) && { return Set(&YesNoForm::no, loc::TextForm(std::move(text))); }
  YesNoForm YesIcon(GlobalPopupIconType icon) && {
    yesIcon = icon;
    return std::move(*this);
  }
  YesNoForm Price(std::int32_t value, GlobalPopupIconType icon) && {
    price = value;
    yesIcon = icon;
    return std::move(*this);
  }
  YesNoForm OnYes(std::function<void()> action) && {
    onYes = std::move(action);
    return std::move(*this);
  }

 private:
  YesNoForm Set(std::optional<loc::TextForm> YesNoForm::* field, loc::TextForm text) {
    this->*field = std::move(text);
    return std::move(*this);
  }
};

}  // namespace zintra
