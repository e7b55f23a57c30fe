/*
 * Two ways to ask the player something behind one interface. The SDL version blocks in Show and
 * calls back before returning. The scripted version only queues the dialog, and the callback runs
 * later, inside Answer, oldest dialog first. Both pass on a button index or -1, and both accept an
 * empty callback.
 */
#include "engine/device/alerts.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace eng {
namespace {

class SdlAlerts : public Alerts {
 public:
  void Show(Alert alert, Answered answered) override {
    std::vector<SDL_MessageBoxButtonData> buttons;
    // The index serves as SDL's button id, so the id reported back is already the answer. The text
    // pointers borrow from alert, which lives until Show returns.
    for (std::size_t i = 0; i < alert.buttons.size(); ++i)
      buttons.push_back({0, static_cast<int>(i), alert.buttons[i].c_str()});
    // Return presses the first button and Escape the last: with three buttons, Escape answers 2. A
    // single button gets both flags, hence the |=.
    if (!buttons.empty()) {
      buttons.front().flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
      buttons.back().flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    }
    SDL_MessageBoxData data{SDL_MESSAGEBOX_INFORMATION,
                            SDL_GL_GetCurrentWindow(),
                            alert.title.c_str(),
                            alert.message.c_str(),
                            static_cast<int>(buttons.size()),
                            buttons.data(),
                            nullptr};
    int pressed = -1;
    if (SDL_ShowMessageBox(&data, &pressed) != 0) {
      LogWarning("alerts: no dialog could be shown ({}); taken as closed", SDL_GetError());
      pressed = -1;
    }
    if (answered) answered(pressed);
  }
};

}  // namespace

std::shared_ptr<Alerts> MakeSdlAlerts() {
  return std::make_shared<SdlAlerts>();
}

void ScriptedAlerts::Show(Alert alert, Answered answered) {
  LogInfo("alerts: \"{}\" waits for an answer", alert.title);
  _open.push_back({std::move(alert), std::move(answered)});
}

bool ScriptedAlerts::Answer(int button) {
  // With two buttons, -1, 0 and 1 are accepted; a refused answer leaves the dialog open.
  if (_open.empty() || button < -1 || button >= static_cast<int>(_open.front().alert.buttons.size()))
    return false;
  // Taken off the queue before the callback runs, so the callback may show or answer another
  // dialog.
  auto pending = std::move(_open.front());
  _open.pop_front();
  if (pending.answered) pending.answered(button);
  return true;
}

}  // namespace eng
