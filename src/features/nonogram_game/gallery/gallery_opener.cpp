/*
 * Opens the gallery popup, or moves the one already on the stack to the place asked for, and
 * drives the HUD button that leads to it. Both async entry points go through Open and await
 * nothing themselves, so their end tells that the popup is up, not that the player has left it.
 * The widget listens for taps between OnEnable and OnDisable and looks at the pending rewards on
 * each update to keep its dot right.
 */
#include "features/nonogram_game/gallery/gallery_opener.h"

#include "engine/core/log.h"
#include "features/nonogram_game/gallery/gallery_popup.h"
#include "modules/framework/popup_stack.h"
#include "modules/game_models/user_data.h"

namespace zintra::nonogram {

namespace {
const eng::RegisterType<NonogramGalleryWidget> registered;
}

eng::Object& NonogramGalleryPopupOpener::Open(std::optional<NonogramThemeLevelKey> level) {
  if (auto* open = _stack->FindOpenedByType<NonogramGalleryPresenter>()) {
    auto& presenter = open->GetRequired<NonogramGalleryPresenter>();
    if (level)
      presenter.ShowThemeLevels(level->theme, level->level);
    else if (!presenter.IsShowingLobby())
      presenter.BackToLobby();
    return *open;
  }
  // The popup is made deactivated so the level can be stored before it wakes. Its Start reads
  // InitialThemeLevelKey to choose between the theme's levels and the lobby, and a key set after
  // that would change nothing.
  auto& popup = PopupStackUtils::OpenTemplateDeactivated(*_stack, NonogramGalleryPresenter::kAddress);
  popup.GetRequired<NonogramGalleryPresenter>().InitialThemeLevelKey = level;
  popup.SetActive(true);
  return popup;
}

eng::Task<> NonogramGalleryPopupOpener::OpenAsync(NonogramThemeLevelKey level) {
  Open(level);
  co_return;
}

eng::Task<> NonogramGalleryPopupOpener::OpenLobbyAsync() {
  Open(std::nullopt);
  co_return;
}

void NonogramGalleryWidget::Describe(eng::TypeBuilder<NonogramGalleryWidget>& t) {
  t.Base<eng::Component>()
      .Field<&NonogramGalleryWidget::_button>("button", eng::Required)
      .Field<&NonogramGalleryWidget::_badge>("badge", eng::Required)
      .Inject<&NonogramGalleryWidget::_userData>("userData")
      .InjectOptional<&NonogramGalleryWidget::_opener>("opener");
}

void NonogramGalleryWidget::OnEnable() {
  ShowBadge();
  _click = _button->clicked.Connect([this] {
    if (!_opener) {
      eng::LogError("NonogramGalleryWidget: no gallery in this scene");
      return;
    }
    eng::Forget(_opener->OpenLobbyAsync());
  });
}

void NonogramGalleryWidget::OnDisable() {
  _click.Release();
}

void NonogramGalleryWidget::ShowBadge() {
  const bool pending = _userData->NonogramThemeRewards.Any();
  // This runs on each update, so the object is touched only when the state really changes.
  if (_badge->ActiveSelf() != pending) _badge->SetActive(pending);
}

void NonogramGalleryWidget::Update(const eng::FrameTime&) {
  // A reward collected in the gallery takes the dot away when the tower shows again.
  ShowBadge();
}

}  // namespace zintra::nonogram
