/*
 * Plays lines of dialogue as coroutines. Both TypeTextAsync forms put the words on the typer's
 * text component and go on to RunLine, which awaits the typing, a short pause and then a task that
 * Proceed completes. The counter _token tells a resumed line whether it is still the current one:
 * a new line, a clean-up and a destruction each raise it, and a line that finds it changed leaves
 * the marks and the waiting task alone.
 */
#include "modules/game_ui_base/type_writer.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/object.h"
#include "modules/localization/localized_text.h"

namespace zintra {

void TypeWriter::Describe(eng::TypeBuilder<TypeWriter>& t) {
  t.Base<eng::Component>()
      .Field<&TypeWriter::_textTyper>("textTyper", eng::Required)
      .Field<&TypeWriter::_completeArrow>("completeArrow")
      .Field<&TypeWriter::_continueButton>("continueButton")
      .Field<&TypeWriter::_sfxTyping>("sfxTyping")
      .InjectOptional<&TypeWriter::_sound>("sound")
      .Method<&TypeWriter::Proceed>("Proceed");
}

void TypeWriterSubmitHandler::Describe(eng::TypeBuilder<TypeWriterSubmitHandler>& t) {
  t.Base<eng::Component>().Field<&TypeWriterSubmitHandler::_typeWriter>("typeWriter", eng::Required);
}

namespace {
const eng::RegisterType<TypeWriter> registered;
const eng::RegisterType<TypeWriterSubmitHandler> registeredSubmit;
}  // namespace

void TypeWriter::Awake() {
  if (_textTyper) _textTyper->EventListener = this;
  SetContinueButtonActive(false);
}

void TypeWriter::OnDestroy() {
  // Raised before the cancellation below, so the line that it wakes already finds itself outdated.
  ++_token;
  // Another listener set in the meantime is left in place.
  if (_textTyper && _textTyper->EventListener == this) _textTyper->EventListener = nullptr;
  // Moving the source to a local empties the member first and keeps the source alive during the
  // call, whatever the woken line does.
  if (auto finish = std::move(_finishTCS)) finish->TryCancel();
}

eng::Task<> TypeWriter::TypeTextAsync(loc::TextForm form, bool autoFinish, CancelToken ct) {
  eng::Text& text = _textTyper->TextComponent();
  // A text that is not localized cannot use the key, so it gets only the form's Var1Value as
  // words.
  if (auto* localized = dynamic_cast<loc::LocalizedText*>(&text))
    localized->SetText(form);
  else
    text.SetValue(form.Var1Value.ToString());
  return RunLine(autoFinish, std::move(ct));
}

eng::Task<> TypeWriter::TypeTextAsync(std::string value, bool autoFinish, CancelToken ct) {
  eng::Text& text = _textTyper->TextComponent();
  if (auto* localized = dynamic_cast<loc::LocalizedText*>(&text))
    localized->SetRawText(std::move(value));
  else
    text.SetValue(std::move(value));
  return RunLine(autoFinish, std::move(ct));
}

eng::Task<> TypeWriter::RunLine(bool autoFinish, CancelToken ct) {
  const int token = ++_token;
  // An earlier line still waiting for the player would otherwise wait for ever: its caller hears a
  // cancellation, and its later steps leave the marks to this line.
  if (auto earlier = std::move(_finishTCS)) earlier->TryCancel();
  SetContinueButtonActive(true);
  SetCompleteArrowActive(false);
  std::exception_ptr failure;
  try {
    co_await _textTyper->InternalTypeTextAsync(0, ct);
    if (_token == token && !autoFinish) {
      co_await DelayAsync(0.06, ct);
      // Checked again, since a newer line can also take over during the pause.
      if (_token == token) {
        SetCompleteArrowActive(true);
        _finishTCS = std::make_unique<eng::TaskSource<>>();
        auto finished = _finishTCS->GetTask();
        eng::Scope registration = ct.Register([this, token] {
          // The token test keeps an old line's cancellation away from a newer line's source.
          if (_token == token && _finishTCS) _finishTCS->TryCancel();
        });
        // The failure is held until the registration is released and the source and arrow are
        // cleared.
        std::exception_ptr waitFailure;
        try {
          co_await finished;
        } catch (...) {
          waitFailure = std::current_exception();
        }
        registration.Release();
        // Once overtaken, _finishTCS may belong to the newer line and must not be reset here.
        if (_token == token) {
          _finishTCS.reset();
          SetCompleteArrowActive(false);
        }
        if (waitFailure) std::rethrow_exception(waitFailure);
      }
    }
  } catch (...) {
    // Rethrown only after the button is hidden, so a cancelled or failed line does not leave it
    // on.
    failure = std::current_exception();
  }
  if (_token == token) {
    ++_token;
    SetContinueButtonActive(false);
  }
  if (failure) std::rethrow_exception(failure);
}

void TypeWriter::Proceed() {
  if (!_textTyper) return;
  // Typing is tested first, so one tap does one thing. With nothing typing and no wait open, the
  // tap has no effect.
  if (_textTyper->IsTyping())
    _textTyper->Skip();
  else if (_finishTCS)
    _finishTCS->TrySetResult();
}

void TypeWriter::Cleanup() {
  ++_token;
  if (auto finish = std::move(_finishTCS)) finish->TryCancel();
  if (_textTyper) {
    _textTyper->Cleanup();
    if (auto* localized = dynamic_cast<loc::LocalizedText*>(&_textTyper->TextComponent()))
      localized->SetRawText({});  // an authored key would otherwise come back
  }
  SetContinueButtonActive(false);
  SetCompleteArrowActive(false);
}

void TypeWriter::SetContinueButtonActive(bool active) {
  if (_continueButton) _continueButton->SetActive(active);
}

void TypeWriter::SetCompleteArrowActive(bool active) {
  if (_completeArrow) _completeArrow->SetActive(active);
}

void TypeWriter::OnPrintCharacter() {
  if (_sound && !_sfxTyping.empty()) _sound->PlayEffect(_sfxTyping);
}

void TypeWriterSubmitHandler::Submit(eng::Object&) {
  if (_typeWriter) _typeWriter->Proceed();
}

}  // namespace zintra
