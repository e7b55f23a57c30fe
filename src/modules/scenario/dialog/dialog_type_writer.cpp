/*
 * Types a line out by raising the number of visible quads, then waits for the player. Each line
 * and each clean-up takes a new line number, and a coroutine that resumes under an old number
 * leaves the shared state alone. Proceed either skips the typing or completes the wait, depending
 * on which is under way.
 */
#include "modules/scenario/dialog/dialog_type_writer.h"

#include "engine/core/errors.h"
#include "engine/scene/object.h"
#include "engine/tasks/scheduler.h"

namespace zintra::scenario {

namespace {
const eng::RegisterType<DialogTypeWriter> registered;

// The code points of a UTF-8 text.
std::u32string Decode(const std::string& s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length, and the shift below keeps its payload bits. For E2 80 A6 the
    // length is 3, E2 leaves 2, and the two following bytes build it up to U+2026.
    const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = n == 1 ? b : b & (0x7F >> n);
    // The size test keeps a sequence cut off at the end of the text from reading past it.
    for (int k = 1; k < n && i + static_cast<std::size_t>(k) < s.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
    out.push_back(c);
    i += static_cast<std::size_t>(n);
  }
  return out;
}
bool IsPunctuation(char32_t c) {
  switch (c) {
    case U'!': case U',': case U'.': case U'?': case U'\u2026': case U'\u3001': case U'\u3002':
    case U'\uFF01': case U'\uFF0C': case U'\uFF1F':
      return true;
    default:
      return false;
  }
}
bool IsBlank(char32_t c) { return c == U' ' || c == U'\n' || c == U'\u00A0'; }
}  // namespace

void DialogTypeWriter::Describe(eng::TypeBuilder<DialogTypeWriter>& t) {
  t.Base<eng::Component>()
      .Field<&DialogTypeWriter::_completeArrow>("completeArrow")
      .Field<&DialogTypeWriter::normalTypingDelay>("normalTypingDelay")
      .Field<&DialogTypeWriter::punctuationTypingDelay>("punctuationTypingDelay");
}

void DialogTypeWriter::Awake() {
  _text = eng::Ref<eng::Text>(GetObject().Get<eng::Text>());
  SetArrow(false);
}

void DialogTypeWriter::OnDestroy() {
  // Makes a coroutine still under way see itself as overtaken.
  ++_line;
  if (_finish) _finish->TryCancel();
  _finish.reset();
}

void DialogTypeWriter::SetArrow(bool on) {
  if (auto* arrow = _completeArrow.Get()) arrow->SetActive(on);
}

eng::Task<> DialogTypeWriter::TypeTextAsync(std::string text, bool autoFinish, CancelToken ct) {
  if (!_text) throw std::logic_error("a dialog type writer needs a Text on " + GetObject().Path());
  const int line = ++_line;
  if (_finish) _finish->TryCancel();
  _finish.reset();
  SetArrow(false);
  _text->SetValue(std::move(text));
  _text->SetVisibleQuads(0);
  co_await Reveal(line, ct);
  // An overtaken line ends without an error, just like one that finishes by itself.
  if (line != _line || autoFinish) co_return;
  // In this short gap the line is neither typing nor waiting, so a second quick tap does nothing.
  co_await DelayAsync(0.06, ct);
  if (line != _line) co_return;
  SetArrow(true);
  _finish = std::make_unique<eng::TaskSource<>>();
  eng::Task<> proceeded = _finish->GetTask();
  eng::Scope registration = ct.Register([this, line] {
    if (line == _line && _finish) _finish->TryCancel();
  });
  std::exception_ptr failure;
  try {
    co_await proceeded;
  } catch (...) {
    failure = std::current_exception();
  }
  // After a clean-up or a newer line, the source and the arrow belong to someone else.
  if (line == _line) {
    _finish.reset();
    SetArrow(false);
  }
  if (failure) std::rethrow_exception(failure);
}

eng::Task<> DialogTypeWriter::Reveal(int line, CancelToken ct) {
  const std::u32string chars = Decode(_text->Value());
  _typing = true;
  _skip = false;
  int quads = 0;
  double wait = 0;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    if (wait > 0) {
      // One character at most a frame: a slow frame slows the text rather than bursting it.
      while (wait > 0 && !_skip && line == _line) {
        // The overshoot is not carried over. At 60 frames a second, 0.018 s takes two frames and
        // 0.144 s takes nine.
        co_await eng::NextFrame();
        if (IsDestroyed()) throw eng::CancelledError();
        if (ct.IsCancelled()) {
          if (line == _line) _typing = false;
          throw eng::CancelledError();
        }
        wait -= eng::Scheduler::Current()->Time().deltaTime;
      }
      wait = 0;
    }
    if (_skip || line != _line) break;
    const char32_t c = chars[i];
    // A blank costs time but draws no quad, so the count stays: in "a b" the letter b is quad 2.
    if (IsBlank(c)) {
      wait = normalTypingDelay;
      continue;
    }
    _text->SetVisibleQuads(++quads);
    wait = IsPunctuation(c) && i + 1 < chars.size() ? punctuationTypingDelay : normalTypingDelay;
  }
  if (line == _line) {
    // Shows the whole text, also when a skip left the loop early.
    _text->SetVisibleQuads(-1);
    _typing = false;
  }
}

void DialogTypeWriter::Proceed() {
  if (_typing) {
    _skip = true;
    if (_text) _text->SetVisibleQuads(-1);
  } else if (_finish) {
    _finish->TrySetResult();
  }
}

void DialogTypeWriter::Cleanup() {
  // Raised before the cancel, so the waiting line already counts as overtaken when it resumes.
  ++_line;
  _typing = false;
  if (_finish) _finish->TryCancel();
  _finish.reset();
  if (_text) {
    _text->SetValue("");
    _text->SetVisibleQuads(-1);
  }
  SetArrow(false);
}

}  // namespace zintra::scenario
