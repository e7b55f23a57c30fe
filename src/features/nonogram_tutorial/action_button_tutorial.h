// The one-off explanation of the level's action buttons: a message box types six lines one after
// another, the player presses "next" between them, a spotlight picks out each button explained, and
// the fill toggle is clicked for the player (four times, so it ends as it began). It closes itself
// after "done" and a round of applause.
#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_source.h"
#include "engine/templates/templates.h"
#include "engine/ui/canvas_group.h"
#include "lib/ui_canvas_kit/clickable.h"
#include "modules/game_ui_base/type_writer.h"
#include "modules/localization/text_key.h"

namespace wirra {
class Container;
}

namespace zintra::nonogram {

class NonogramGameContext;
class NonogramGame;

class ActionButtonTutorial final : public eng::Component {
 public:
  static constexpr const char* kAddress = "nonogram_tutorial/action_button_tutorial";
  static constexpr int kToggleClicks = 4;
  static void Describe(eng::TypeBuilder<ActionButtonTutorial>& t);
  // Placed over the level, invisible until its run begins; the container fills what its pieces ask.
  static ActionButtonTutorial& Open(wirra::Container& container, eng::Templates& templates,
                                    NonogramGameContext& level);

  // Waits `delay` seconds, then explains; ends when the player has pressed "done" and the popup has
  // gone. A cancellation ends it quietly.
  eng::Task<> RunAsync(float delay);
  // A press of the popup's buttons: the full-screen area finishes the line being typed; "next" and
  // "done" answer the wait for them, and only finish the typing outside it.
  void Submit(Clickable& sender);
  bool WaitsForButton() const { return _buttonWait != nullptr; }

 protected:
  void Awake() override;

 private:
  eng::Task<> RunSequenceAsync(float delay);
  eng::Task<> TypeTextAsync(loc::TextKey key);
  eng::Task<> WaitForButtonAsync(Clickable& button);
  void ShowGuide(int index);
  void HideGuide();

  eng::Ref<eng::CanvasGroup> _canvasGroup, _messageBox;
  eng::Ref<Clickable> _fullscreenButton, _nextButton, _doneButton;
  eng::Ref<eng::Object> _bg;
  eng::Ref<TypeWriter> _typeWriter;
  std::vector<eng::Ref<eng::Object>> _guides;
  NonogramGame* _game = nullptr;
  eng::Ref<NonogramGameContext> _level;
  std::unique_ptr<eng::TaskSource<>> _buttonWait;
  std::vector<eng::Scope> _subscriptions;
};

}  // namespace zintra::nonogram
