/*
 * Fills a popup with two buttons and turns a press or the back action into one answer. FillContent
 * sets the texts and the one-shot onYes, WaitForInputAsync opens the task, and a click completes
 * it and then leaves through the nearest exit handler. The click handlers move their callbacks out
 * and clean up before they call anything, so the popup holds no old state by then.
 * YesNoPopupContent holds an object given to it and destroys it when hidden.
 */
#include "modules/framework/yes_no_popup.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/render/sprite_field.h"
#include "engine/scene/rect_transform.h"

namespace zintra {

void YesNoPopup::Describe(eng::TypeBuilder<YesNoPopup>& t) {
  t.Base<eng::Component>()
      .Field<&YesNoPopup::_titleText>("titleText", eng::Required)
      .Field<&YesNoPopup::_contentText>("contentText", eng::Required)
      .Field<&YesNoPopup::_yesTextUI>("yesTextUI", eng::Required)
      .Field<&YesNoPopup::_noTextUI>("noTextUI", eng::Required)
      .Field<&YesNoPopup::_yesButton>("yesButton", eng::Required)
      .Field<&YesNoPopup::_noButton>("noButton", eng::Required)
      .Field<&YesNoPopup::_yesIcon>("yesIcon", eng::Required)
      .Field<&YesNoPopup::_priceText>("priceText", eng::Required);
}
void YesNoPopupContent::Describe(eng::TypeBuilder<YesNoPopupContent>& t) {
  t.Base<eng::Component>().Field<&YesNoPopupContent::_container>("container", eng::Required);
}

namespace {
constexpr float kIconRoom = 110;  // canvas units the yes icon takes at the button's left
const eng::RegisterType<YesNoPopup> popup;
const eng::RegisterType<YesNoPopupContent> content;
}  // namespace

void YesNoPopup::Awake() {
  _yesClicked = _yesButton->clicked.Connect([this] { HandleClickYes(); });
  _noClicked = _noButton->clicked.Connect([this] { HandleClickNo(); });
}

void YesNoPopup::FillContent(const YesNoForm& form) {
  _titleText->SetText(form.title.value_or(CommonTexts::TitleNotice()));
  _contentText->SetText(form.content);
  _noTextUI->SetText(form.no.value_or(CommonTexts::Cancel()));
  _onYesOneshot = form.onYes;
  // The label's parent is switched as a whole; a label without a parent stands in for its own
  // group.
  eng::Object& labelGroup =
      _yesTextUI->GetObject().Parent() ? *_yesTextUI->GetObject().Parent() : _yesTextUI->GetObject();
  // A price takes the place of the yes label: 50 shows as " 50", and form.yes is not read.
  if (form.price) {
    _priceText->GetObject().SetActive(true);
    _priceText->SetValue(" " + std::to_string(*form.price));
    labelGroup.SetActive(false);
  } else {
    labelGroup.SetActive(true);
    _yesTextUI->SetText(form.yes.value_or(CommonTexts::Confirm()));
    _priceText->GetObject().SetActive(false);
  }
  if (form.yesIcon) {
    _yesIcon->SetSprite(GlobalPopupIconCatalog::Get(*form.yesIcon));
    _yesIcon->GetObject().SetActive(true);
  } else {
    _yesIcon->GetObject().SetActive(false);
  }
  // A label beside an icon moves over to leave the icon its room.
  if (auto* rect = dynamic_cast<eng::RectTransform*>(&labelGroup.GetTransform())) {
    // With a centred pivot, a width 110 smaller and a centre 55 further right move the left edge
    // in by 110 and keep the right edge in place. The zeros in the other case undo the shift of an
    // earlier filling.
    const bool beside = form.yesIcon && !form.price;
    rect->anchoredPosition.x = beside ? kIconRoom / 2 : 0;
    rect->sizeDelta.x = beside ? -kIconRoom : 0;
    rect->SetDirty();
  }
}

eng::Task<bool> YesNoPopup::WaitForInputAsync() {
  // A wait still open from before is answered with false, so its caller is not left hanging when
  // the source is replaced.
  Answer(false);
  _tcs = std::make_unique<eng::TaskSource<bool>>();
  return _tcs->GetTask();
}

void YesNoPopup::Answer(bool yes) {
  // Emptying _tcs before the result is set means that a waiter resumed by it can start a new wait
  // without losing the new source.
  if (auto tcs = std::move(_tcs)) tcs->TrySetResult(yes);
}

void YesNoPopup::CleanUp() {
  _onYesOneshot = nullptr;
  // Drops the source without a result, so whoever still owes an answer must move it out before
  // calling this, as both click handlers do.
  _tcs.reset();
  if (_yesTextUI && _yesTextUI->GetObject().Parent()) _yesTextUI->GetObject().Parent()->SetActive(false);
  if (_yesIcon) _yesIcon->GetObject().SetActive(false);
  if (_priceText) _priceText->GetObject().SetActive(false);
}

void YesNoPopup::HandleClickYes() {
  // Both are taken before CleanUp, which would clear them. The callback runs before the waiter
  // gets true, and the exit comes last.
  auto onYes = std::move(_onYesOneshot);
  auto tcs = std::move(_tcs);
  CleanUp();
  if (onYes) onYes();
  if (tcs) tcs->TrySetResult(true);
  ExitHandlerUtils::ExitNearest(GetObject());
}

void YesNoPopup::HandleClickNo() {
  auto tcs = std::move(_tcs);
  CleanUp();
  if (tcs) tcs->TrySetResult(false);
  ExitHandlerUtils::ExitNearest(GetObject());
}

bool YesNoPopup::Invoke() {
  // The back action takes the same path as the No button, so a waiter gets false.
  HandleClickNo();
  return true;
}

void YesNoPopupContent::SetContent(eng::Object& content) {
  content.SetParent(&*_container);
  // Marks that there is something to destroy; OnDisable does nothing until this is set.
  _filled = true;
}

void YesNoPopupContent::OnDisable() {
  if (!_filled) return;  // the first disable is the pool's, before it was ever shown
  if (!_container || _container->Children().empty()) {
    eng::LogError("[YesNoPopup_Content] Content is empty.");
    return;
  }
  for (auto& child : _container->Children()) child->Destroy();
  _filled = false;
}

const char* GlobalPopupIconCatalog::GetResourcesPath(GlobalPopupIconType type) {
  switch (type) {
    case GlobalPopupIconType::Ad:
      return "ui/gp_icon_ad";
    case GlobalPopupIconType::Gold:
      return "ui/gp_icon_gold";
    case GlobalPopupIconType::Nonogram:
      return "ui/gp_icon_nonogram";
    case GlobalPopupIconType::GiftShop:
      return "ui/gp_icon_gift_shop";
  }
  // Reached only by a value outside the cases above, such as one cast from a number.
  throw std::out_of_range("type");
}

eng::SpritePtr GlobalPopupIconCatalog::Get(GlobalPopupIconType type) {
  // The atlas keeps its sprites by address for the run; a lookup is the whole cost.
  const char* path = GetResourcesPath(type);
  auto* sprites = eng::SharedSprites();
  // With no shared sprites or an unknown address the result is null; it is logged and returned,
  // and FillContent passes it on to SetSprite.
  eng::SpritePtr sprite = sprites ? sprites->Find(path) : nullptr;
  if (!sprite) eng::LogError("[R] Load: Failed to load Sprite from {}", path);
  return sprite;
}

}  // namespace zintra
