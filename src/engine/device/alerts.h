// Native alert dialogs: a title, a message and one to three buttons; the answer is the index of the
// button pressed, or -1 when the dialog was closed without one.
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct Alert {
  std::string title, message;
  std::vector<std::string> buttons;
};

class Alerts {
 public:
  using Answered = std::function<void(int button)>;
  virtual ~Alerts() = default;
  virtual void Show(Alert alert, Answered answered) = 0;
};

// SDL's message box: modal, so the answer comes before Show returns.
std::shared_ptr<Alerts> MakeSdlAlerts();

// Dialogs wait until someone answers them: the driver (and tests) read the open one and press a button.
class ScriptedAlerts : public Alerts {
 public:
  void Show(Alert alert, Answered answered) override;
  // The oldest unanswered dialog.
  const Alert* Open() const { return _open.empty() ? nullptr : &_open.front().alert; }
  // Presses a button of the oldest dialog (-1 closes it); false when none is open or no such button.
  bool Answer(int button);

 private:
  struct Pending {
    Alert alert;
    Answered answered;
  };
  std::deque<Pending> _open;
};

}  // namespace eng
