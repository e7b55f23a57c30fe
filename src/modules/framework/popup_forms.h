// What a global prompt says: the ok form (a body and maybe a title) and the yes/no form (labels, a
// yes icon, a price, a yes action). Absent texts take the common defaults when the popup is filled.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace zintra {

// The common texts of the prompts (text keys Common.GlobalPopupTitle_Notice, _Alert,
// Common.Button_Confirm, Common.Button_Cancel, Common.Ask_Quit), in the words the player reads.
struct CommonTexts {
  static constexpr const char* kTitleNotice = "Notice";
  static constexpr const char* kTitleAlert = "Alert";
  static constexpr const char* kConfirm = "OK";
  static constexpr const char* kCancel = "Cancel";
  static constexpr const char* kAskQuit = "Do you want to quit the game?";
  static constexpr const char* kNotEnoughGoldTitle = "Not enough gold";
  static constexpr const char* kNotEnoughGoldGuide = "Solve puzzles to earn more gold.";
  static constexpr const char* kNotEnoughGoldAction = "Not enough gold. Solve a puzzle to earn some?";
  static constexpr const char* kNotEnoughGemTitle = "Not enough gems";
  static constexpr const char* kNotEnoughGemAction = "Not enough gems. Visit the gift shop?";
  static constexpr const char* kNotEnoughGemYes = "Gift shop";
};

enum class GlobalPopupIconType : std::uint8_t { Ad = 0, Gold = 1, Nonogram = 2, GiftShop = 3 };

struct OkForm {
  std::string content;
  std::optional<std::string> title;

  static OkForm Content(std::string content) { return {std::move(content), std::nullopt}; }
  OkForm Title(std::string text) && {
    title = std::move(text);
    return std::move(*this);
  }
  OkForm TitleNotice() && { return std::move(*this).Title(CommonTexts::kTitleNotice); }
  OkForm TitleAlert() && { return std::move(*this).Title(CommonTexts::kTitleAlert); }
};

struct YesNoForm {
  std::string content;
  std::optional<std::string> title, yes, no;
  std::optional<GlobalPopupIconType> yesIcon;
  std::optional<std::int32_t> price;
  std::function<void()> onYes;

  static YesNoForm Content(std::string content) {
    YesNoForm form;
    form.content = std::move(content);
    return form;
  }
  YesNoForm Title(std::string text) && { return Set(&YesNoForm::title, std::move(text)); }
  YesNoForm TitleNotice() && { return std::move(*this).Title(CommonTexts::kTitleNotice); }
  YesNoForm TitleAlert() && { return std::move(*this).Title(CommonTexts::kTitleAlert); }
  YesNoForm Yes(std::string text) && { return Set(&YesNoForm::yes, std::move(text)); }
  YesNoForm No(std::string text) && { return Set(&YesNoForm::no, std::move(text)); }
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
  YesNoForm Set(std::optional<std::string> YesNoForm::* field, std::string text) {
    this->*field = std::move(text);
    return std::move(*this);
  }
};

}  // namespace zintra
