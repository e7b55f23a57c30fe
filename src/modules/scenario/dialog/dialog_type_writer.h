// A dialog line typed out on the Text beside it, one character a step (0.018 s, 0.144 s after a
// punctuation mark that is not the last), then the "complete" arrow and a wait for the player's
// tap. Proceed shows the rest of a line at once, and on a shown line goes on.
#pragma once
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tasks/task_source.h"
#include "engine/text/text.h"
#include "lib/core/cancel_token.h"

namespace zintra::scenario {

class DialogTypeWriter final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<DialogTypeWriter>& t);

  // Cancelling `ct` leaves the text where it is and ends the task cancelled; so does a clean-up
  // while the line waits for the player. A clean-up during the typing ends it normally.
  eng::Task<> TypeTextAsync(std::string text, bool autoFinish = false, CancelToken ct = {});
  void Proceed();
  void Cleanup();
  bool IsTyping() const { return _typing; }
  bool WaitsForPlayer() const { return _finish != nullptr; }

  float normalTypingDelay = 0.018f;
  float punctuationTypingDelay = 0.144f;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  eng::Task<> Reveal(int line, CancelToken ct);
  void SetArrow(bool on);

  eng::Ref<eng::Text> _text;
  eng::Ref<eng::Object> _completeArrow;
  std::unique_ptr<eng::TaskSource<>> _finish;
  bool _typing = false;
  bool _skip = false;
  int _line = 0;  // every line and clean-up counts one: an overtaken line ends quietly
};

}  // namespace zintra::scenario
