/*
 * Builds the pause menu from its template, wires its buttons to the game and the player's options,
 * and passes the chosen way out to the opener's callback. Open builds the tree, binds it and only
 * then activates it. Bind stores the context and game pointers that the button handlers and both
 * Show methods read, so it has to come before any of them. Every way of dismissing the menu ends
 * in Close, with _exitGame set first when the player picked reset or exit.
 */
#include "features/nonogram_game/menu/menu_popup.h"

#include "engine/audio/sound.h"
#include "engine/core/address_uses.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "features/nonogram_game/level/nonogram_game.h"
#include "features/nonogram_game/menu/tips_popup.h"

namespace zintra::nonogram {

namespace {
const eng::RegisterType<NonogramMenuPopup> registered;
const eng::UsesAddresses uses("the nonogram menu",
                              [] { return std::vector<std::string>{NonogramMenuPopup::kAddress}; });

void SetOn(eng::Ref<eng::Object>& look, bool on) {
  if (look) look->SetActive(on);
}
}  // namespace

void NonogramMenuPopup::Describe(eng::TypeBuilder<NonogramMenuPopup>& t) {
  t.Base<eng::Component>()
      .Field<&NonogramMenuPopup::_dim>("dim", eng::Required)
      .Field<&NonogramMenuPopup::_touch>("touch", eng::Required)
      .Field<&NonogramMenuPopup::_cross>("cross", eng::Required)
      .Field<&NonogramMenuPopup::_touchOn>("touchOn", eng::Required)
      .Field<&NonogramMenuPopup::_crossOn>("crossOn", eng::Required)
      .Field<&NonogramMenuPopup::_autoX>("autoX", eng::Required)
      .Field<&NonogramMenuPopup::_autoXOn>("autoXOn", eng::Required)
      .Field<&NonogramMenuPopup::_smart>("smart", eng::Required)
      .Field<&NonogramMenuPopup::_smartOn>("smartOn", eng::Required)
      .Field<&NonogramMenuPopup::_reset>("reset", eng::Required)
      .Field<&NonogramMenuPopup::_exit>("exit", eng::Required)
      .Field<&NonogramMenuPopup::_continue>("continue", eng::Required)
      .Field<&NonogramMenuPopup::_askReset>("askReset", eng::Required)
      .Field<&NonogramMenuPopup::_resetYes>("resetYes", eng::Required)
      .Field<&NonogramMenuPopup::_resetNo>("resetNo", eng::Required)
      .Field<&NonogramMenuPopup::_tips>("tips");
}

NonogramMenuPopup& NonogramMenuPopup::Open(
    eng::Templates& templates, NonogramGameContext& context, NonogramGame& game,
    std::function<void(std::optional<NonogramMenuGameExitType>)> closed) {
  auto tree = templates.Build(kAddress, /*underRect=*/true);
  auto& menu = tree->GetRequired<NonogramMenuPopup>();
  menu._closed = std::move(closed);
  // Placed inactive so that Bind can set the highlights and hide the reset question before the
  // menu is first seen.
  auto& placed = eng::Place(std::move(tree), &context.GetObject(), nullptr, {}, eng::Activation::Inactive);
  menu.Bind(context, game);
  placed.SetActive(true);
  // The fade-in needs a canvas group on the template's root; without one the menu simply appears
  // at once.
  if (auto* group = placed.Get<eng::CanvasGroup>()) {
    group->alpha = 0;
    eng::Tweens::Fade(*group, 1, 0.15f);
  }
  if (auto* sound = eng::SharedSound()) sound->PlayEffect("Sfx_Open");
  return menu;
}

// The scope returned by the signal is kept in _subscriptions, so the handlers, which capture this,
// are dropped in OnDestroy.
void NonogramMenuPopup::Connect(eng::Ref<Clickable>& button, std::function<void()> onClick) {
  _subscriptions.push_back(button->clicked.Connect(std::move(onClick)));
}

void NonogramMenuPopup::Bind(NonogramGameContext& context, NonogramGame& game) {
  _context = &context;
  _game = &game;
  _askReset->SetActive(false);
  ShowControl();
  ShowOptions();
  auto& prefs = context.services.prefs;
  Connect(_touch, [this] {
    _game->ChangeControlType(NonogramControlType::Touch);
    ShowControl();
  });
  Connect(_cross, [this] {
    _game->ChangeControlType(NonogramControlType::Cross);
    ShowControl();
  });
  // Flips the stored option, then redraws from the stored value instead of tracking its own state.
  // Without prefs nothing is written and the mark stays off.
  Connect(_autoX, [this, prefs] {
    if (prefs) prefs->SetAutoLaneX(!prefs->AutoLaneX());
    ShowOptions();
  });
  Connect(_smart, [this, prefs] {
    if (prefs) prefs->SetSmartClueCompletion(!prefs->SmartClueCompletion());
    ShowOptions();
  });
  Connect(_reset, [this] { _askReset->SetActive(true); });
  Connect(_resetNo, [this] { _askReset->SetActive(false); });
  // The choice has to be recorded before Close, which copies _exitGame for the callback. Continue
  // and the dim leave it empty, so the callback then receives no value.
  Connect(_resetYes, [this] {
    _exitGame = NonogramMenuGameExitType::Reset;
    Close();
  });
  Connect(_exit, [this] {
    _exitGame = NonogramMenuGameExitType::Exit;
    Close();
  });
  Connect(_continue, [this] { Close(); });
  // _backKeys is read when the button is clicked, not when it is wired, so assigning it a few
  // lines further down is early enough.
  if (_tips && context.services.templates)
    Connect(_tips, [this] { NonogramTips::Open(*_context->services.templates, GetObject(), _backKeys); });
  Connect(_dim, [this] { Close(); });
  _backKeys = context.services.backKeys;
  if (_backKeys) _backKeys->Push(*this);
}

void NonogramMenuPopup::ShowControl() {
  const bool cross = _game->ControlType() == NonogramControlType::Cross;
  SetOn(_touchOn, !cross);
  SetOn(_crossOn, cross);
}

void NonogramMenuPopup::ShowOptions() {
  auto& prefs = _context->services.prefs;
  SetOn(_autoXOn, prefs && prefs->AutoLaneX());
  SetOn(_smartOn, prefs && prefs->SmartClueCompletion());
}

bool NonogramMenuPopup::InvokeFromKeyInput() {
  // The reset question answers no first; then the menu closes.
  if (_askReset->ActiveSelf())
    _askReset->SetActive(false);
  else
    Close();
  return true;
}

// The first call wins and later ones return at once, so the callback runs at most once. It and the
// choice are moved to locals because the object is destroyed before the callback is called, and
// members must not be touched after that.
void NonogramMenuPopup::Close() {
  if (_closing) return;
  _closing = true;
  if (_backKeys) _backKeys->Remove(*this);
  _backKeys.reset();
  auto closed = std::move(_closed);
  auto exitGame = _exitGame;
  GetObject().Destroy();
  if (closed) closed(exitGame);
}

// Also covers a menu destroyed without Close, for example along with its parent; the callback is
// not called then. After Close, _backKeys is already null and the removal is skipped.
void NonogramMenuPopup::OnDestroy() {
  if (_backKeys) _backKeys->Remove(*this);
  _subscriptions.clear();
}

}  // namespace zintra::nonogram
