// The reveal cursor of a typewriter over one text (tags already taken out): how many glyph quads are
// shown, and when the next character comes. At most one character is revealed a frame, so a slow
// frame slows the text down rather than letting it burst out.
#pragma once
#include <optional>
#include <string>

namespace zintra {

class TextTypeUpdater {
 public:
  TextTypeUpdater() = default;  // idle
  TextTypeUpdater(std::u16string text, float normalDelay, float punctuationDelay, float initialDelay);

  bool IsValid() const { return _text.has_value(); }
  bool IsDone() const { return _charIndex == _textLen; }
  int QuadCount() const { return _quadCount; }
  // Advances by the frame time; true when a character was revealed this frame.
  bool Update(float dt);

  static bool IsPunctuation(char16_t c);
  // Taken with the normal delay, but nothing new shows.
  static bool IsBlank(char16_t c) { return c == u' ' || c == u'\n' || c == u'\u00A0'; }

 private:
  std::optional<std::u16string> _text;
  int _textLen = 0;
  float _normalDelay = 0, _punctuationDelay = 0;
  float _timer = 0;
  int _charIndex = 0;
  int _quadCount = 0;
};

}  // namespace zintra
