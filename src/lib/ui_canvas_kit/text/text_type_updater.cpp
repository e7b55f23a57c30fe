#include "lib/ui_canvas_kit/text/text_type_updater.h"

namespace zintra {

TextTypeUpdater::TextTypeUpdater(std::u16string text, float normalDelay, float punctuationDelay,
                                 float initialDelay)
    : _text(std::move(text)),
      _textLen(static_cast<int>(_text->size())),
      _normalDelay(normalDelay),
      _punctuationDelay(punctuationDelay),
      _timer(initialDelay) {}

bool TextTypeUpdater::IsPunctuation(char16_t c) {
  switch (c) {
    case u'!':
    case u',':
    case u'.':
    case u'?':
    case u'\u2026':  // ellipsis
    case u'\u3001':  // ideographic comma
    case u'\u3002':  // ideographic full stop
    case u'\uFF01':  // fullwidth exclamation mark
    case u'\uFF0C':  // fullwidth comma
    case u'\uFF1F':  // fullwidth question mark
      return true;
    default:
      return false;
  }
}

bool TextTypeUpdater::Update(float dt) {
  if (!_text) return false;
  _timer -= dt;
  if (_timer > 0) return false;
  _timer = 0;  // the overshoot is dropped: one character a frame at most
  const std::u16string& text = *_text;
  while (_charIndex < _textLen && text[_charIndex] == u'\u200B') {  // zero-width spaces take no time
    ++_charIndex;
    ++_quadCount;
  }
  if (_charIndex >= _textLen) return false;
  char16_t c = text[_charIndex++];
  if (IsPunctuation(c)) {
    ++_quadCount;
    _timer += _charIndex < _textLen ? _punctuationDelay : _normalDelay;
    return true;
  }
  if (IsBlank(c)) {
    _timer += _normalDelay;
    return false;
  }
  // A character outside the basic plane is one glyph in two units: both go at once.
  if (c >= 0xD800 && c < 0xDC00 && _charIndex < _textLen && text[_charIndex] >= 0xDC00 &&
      text[_charIndex] < 0xE000)
    ++_charIndex;
  ++_quadCount;
  _timer += _normalDelay;
  return true;
}

}  // namespace zintra
