// The rich-text tags the game's texts use: <b>, <i> and <color=#RRGGBB> or <color=#RRGGBBAA>, each with
// its closing tag. Anything else that looks like a tag, and any tag when rich text is off, is shown as
// written, as is a closing tag without its opening one.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

namespace eng {

struct StyleRun {
  int begin = 0, end = 0;  // UTF-16 indices into the plain text
  glm::vec4 color{1};
  bool tinted = false;  // under a colour tag, whose colour this is (the base colour's otherwise)
  bool bold = false;
  bool italic = false;
};

struct StyledText {
  std::u16string plain;        // the text without its tags, as the typewriter counts it
  std::vector<StyleRun> runs;  // cover the plain text in order, without gaps
};

// Decodes UTF-8 (a bad byte becomes U+FFFD) and, when `rich`, takes the tags out into runs. A colour
// tag replaces the base colour and multiplies its alpha.
void ParseRichText(std::string_view utf8, bool rich, glm::vec4 color, bool bold, bool italic,
                   StyledText& out);

}  // namespace eng
