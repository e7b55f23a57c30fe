// Reveals the text on its object one character at a time. The text lays out the whole string as
// usual, and the typer only cuts its glyph quads down to those revealed so far, so line breaks and
// styling are the final text's from the first frame and nothing is laid out again while typing.
// The pace is set on the component: 0.018 s after an ordinary character or a blank, 0.144 s after a
// punctuation mark that is not the last character.
#pragma once
#include <memory>

#include "engine/core/scope.h"
#include "engine/scene/component.h"
#include "engine/tasks/task_source.h"
#include "engine/text/text.h"
#include "lib/core/cancel_token.h"
#include "lib/ui_canvas_kit/text/text_type_updater.h"

namespace zintra {

class ITextTyperEventListener {
 public:
  virtual ~ITextTyperEventListener() = default;
  virtual void OnPrintCharacter() = 0;
};

class TextTyper final : public eng::Component, public eng::IUpdate {
 public:
  static void Describe(eng::TypeBuilder<TextTyper>& t);

  // The text it reveals: the Text on its own object.
  eng::Text& TextComponent() const;

  // Sets the text, then starts revealing it after `initialDelay` seconds.
  void TypeText(std::string text, float initialDelay = 0);
  // The same; the task ends when the whole text shows (or the typer is skipped or cleaned up).
  eng::Task<> TypeTextAsync(std::string text, float initialDelay = 0);

  // Starts revealing what the text holds now; a reveal still pending ends as done.
  void InternalTypeText(float initialDelay);
  // The same, awaitable. Cancelling `ct` freezes the text where it is and ends the task cancelled.
  eng::Task<> InternalTypeTextAsync(float initialDelay, CancelToken ct = {});

  // The whole text at once; the pending reveal ends as done.
  void Skip();
  // Stops where it is: the text stays cut and a pending task stays pending until a new reveal.
  void Freeze();
  // Stops, ends the pending reveal as done and clears the text.
  void Cleanup();
  bool IsTyping() const { return _updater.IsValid() && !_freezed; }
  int QuadCount() const { return _updater.QuadCount(); }

  ITextTyperEventListener* EventListener = nullptr;
  float normalTypingDelay = 0.018f;
  float punctuationTypingDelay = 0.144f;

  void Update(const eng::FrameTime& time) override;

 protected:
  void OnDestroy() override;

 private:
  void SetResultDone();
  void ShowQuads();

  TextTypeUpdater _updater;
  bool _freezed = false;
  std::unique_ptr<eng::TaskSource<>> _done;
  eng::Scope _ctReg;
};

}  // namespace zintra
