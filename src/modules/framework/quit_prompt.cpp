/*
 * Offers a back-key receiver that opens a yes/no popup, whose yes action calls QuitManager::Quit.
 * What quitting means is a callback set through Bind and cleared when the returned scope ends;
 * without one, Quit only logs a warning.
 */
#include "modules/framework/quit_prompt.h"

#include "engine/core/log.h"
#include "modules/framework/global_popup_opener.h"

namespace zintra {

namespace {
std::function<void()>& Quitter() {
  // A function-local static is made on first use, so it is ready whichever static initialisers run
  // first.
  static std::function<void()> quit;
  return quit;
}
const eng::RegisterType<QuitPopupDaemon> registered;
}  // namespace

void QuitManager::Quit() {
  if (auto& quit = Quitter()) {
    quit();
  } else {
    eng::LogWarning("[QuitManager] nothing to quit");
  }
}

eng::Scope QuitManager::Bind(std::function<void()> quit) {
  Quitter() = std::move(quit);
  return eng::Scope([] { Quitter() = nullptr; });
}

void QuitPopupDaemon::Describe(eng::TypeBuilder<QuitPopupDaemon>& t) {
  t.Base<eng::Component>()
      .Inject<&QuitPopupDaemon::_backKeyDispatcher>("backKeyDispatcher")
      .Inject<&QuitPopupDaemon::_quitPopupLock>("quitPopupLock")
      .Inject<&QuitPopupDaemon::_globalPopupOpener>("globalPopupOpener");
}

void QuitPopupDaemon::Start() {
  if (!_backKeyDispatcher) return;
  _backKeyDispatcher->AddLast(*this);
  // Records that the dispatcher knows this object, so OnDestroy removes it only if Start added it.
  _added = true;
}

void QuitPopupDaemon::OnDestroy() {
  if (_added && _backKeyDispatcher) _backKeyDispatcher->Remove(*this);
  _added = false;
}

bool QuitPopupDaemon::InvokeFromKeyInput() {
  if (_quitPopupLock && _quitPopupLock->IsLocked()) return true;
  // With no opener the press is reported as unused, unlike the locked case above.
  if (!_globalPopupOpener) return false;
  [[maybe_unused]] auto task = _globalPopupOpener->OpenAsync(
      YesNoForm::Content(CommonTexts::AskQuit()).TitleAlert().OnYes([] { QuitManager::Quit(); }));
  return true;
}

}  // namespace zintra
