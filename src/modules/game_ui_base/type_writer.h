// A dialog's line of text: typed out by the TextTyper beside it with a typing sound for every
// character, the continue button shown while the line is in play and the "complete" arrow once it
// is all shown. The player's tap (the screen's submit, through TypeWriterSubmitHandler) first shows
// the rest of the line at once, and a second tap goes on.
#pragma once
#include <memory>
#include <string>

#include "engine/audio/sound.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tasks/task_source.h"
#include "lib/core/cancel_token.h"
#include "lib/ui_canvas_kit/text/text_typer.h"
#include "modules/framework/exit_handler.h"
#include "modules/localization/text_form.h"

namespace zintra {

class TypeWriter final : public eng::Component, public ITextTyperEventListener {
 public:
  static void Describe(eng::TypeBuilder<TypeWriter>& t);

  // Types the line, then (unless `autoFinish`) waits 0.06 s, shows the complete arrow and waits for
  // Proceed. Cancelling `ct` leaves the text where it is and ends the task cancelled; so does a
  // clean-up, a destruction, or a newer line while this one waits for the player. A clean-up or a
  // newer line during the typing ends it normally.
  eng::Task<> TypeTextAsync(loc::TextForm form, bool autoFinish = false, CancelToken ct = {});
  eng::Task<> TypeTextAsync(std::string text, bool autoFinish = false, CancelToken ct = {});

  // While typing, the whole line at once; while waiting for the player, goes on.
  void Proceed();
  // Ends the line: a wait for the player ends cancelled, the text is cleared, both marks hidden.
  void Cleanup();
  void SetContinueButtonActive(bool active);
  void SetCompleteArrowActive(bool active);
  bool WaitsForPlayer() const { return _finishTCS != nullptr; }
  TextTyper& Typer() const { return *_textTyper; }

  void OnPrintCharacter() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  eng::Task<> RunLine(bool autoFinish, CancelToken ct);

  eng::Ref<TextTyper> _textTyper;
  eng::Ref<eng::Object> _completeArrow, _continueButton;
  std::string _sfxTyping = "Sfx_Typing";
  std::shared_ptr<eng::Sound> _sound;
  std::unique_ptr<eng::TaskSource<>> _finishTCS;
  int _token = 0;
};

// The dialog's submit: a tap anywhere on it reaches the type writer's Proceed.
class TypeWriterSubmitHandler final : public eng::Component, public ISubmitHandler {
 public:
  static void Describe(eng::TypeBuilder<TypeWriterSubmitHandler>& t);
  void Submit(eng::Object& source) override;

 private:
  eng::Ref<TypeWriter> _typeWriter;
};

}  // namespace zintra
