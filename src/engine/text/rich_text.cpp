/*
 * Turns UTF-8 with tags into plain UTF-16 and a list of style runs over it, in one pass from left
 * to right. At a '<' the parser first tries to read a tag: a known one changes the bold or italic
 * depth or the colour stack, and the run list is brought up to date. Everything else is decoded
 * one code point at a time and lengthens the last run. Run bounds count UTF-16 units, so they
 * index the output and not the input.
 */
#include "engine/text/rich_text.h"

namespace eng {
namespace {

// Appends one code point from s at i (advancing i) as UTF-16.
void DecodeOne(std::string_view s, std::size_t& i, std::u16string& out) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = byte(i);
  // Stays the replacement character unless the whole sequence proves valid. On failure only the
  // lead byte is consumed, so decoding resumes at the very next byte.
  char32_t cp = 0xFFFD;
  int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
  if (extra == 0) {
    cp = c;
  } else if (extra > 0 && i + static_cast<std::size_t>(extra) < s.size()) {
    char32_t v = c & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra && ok; ++k) {
      unsigned char n = byte(i + static_cast<std::size_t>(k));
      ok = (n & 0xC0) == 0x80;
      v = (v << 6) | (n & 0x3F);
    }
    // The smallest value each length may encode; this rejects overlong forms, such as C0 80 for
    // zero. Surrogate values are refused as well.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (ok && v >= kMin[extra] && v <= 0x10FFFF && (v < 0xD800 || v > 0xDFFF)) {
      cp = v;
      i += static_cast<std::size_t>(extra);
    }
  }
  ++i;
  if (cp >= 0x10000) {
    // U+1F600 leaves 0xF600 here, which splits into D83D and DE00.
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  } else {
    out.push_back(static_cast<char16_t>(cp));
  }
}

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RRGGBB" or "#RRGGBBAA".
bool ParseColor(std::string_view v, glm::vec4& color) {
  if ((v.size() != 7 && v.size() != 9) || v[0] != '#') return false;
  float parts[4] = {1, 1, 1, 1};
  for (std::size_t k = 0; k * 2 + 1 < v.size(); ++k) {
    int hi = Hex(v[1 + k * 2]), lo = Hex(v[2 + k * 2]);
    if (hi < 0 || lo < 0) return false;
    parts[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  color = {parts[0], parts[1], parts[2], parts[3]};
  return true;
}

}  // namespace

void ParseRichText(std::string_view utf8, bool rich, glm::vec4 color, bool bold, bool italic,
                   StyledText& out) {
  out.plain.clear();
  out.runs.clear();
  int boldDepth = 0, italicDepth = 0;
  std::vector<glm::vec4> colors;  // small and short-lived: nesting of colour tags
  auto current = [&] {
    StyleRun r;
    // Only the innermost colour counts: nested tags do not multiply each other's alpha.
    r.color = colors.empty() ? color : glm::vec4(glm::vec3(colors.back()), colors.back().a * color.a);
    r.tinted = !colors.empty();
    r.bold = bold || boldDepth > 0;
    r.italic = italic || italicDepth > 0;
    return r;
  };
  // Drops a last run that covers nothing, then opens a new one only if the style differs from the
  // run now last. "a<b>b" gives [0,1) and a bold [1,2), while "a<b></b>b" stays one run.
  auto restyle = [&] {
    StyleRun r = current();
    int at = static_cast<int>(out.plain.size());
    if (!out.runs.empty() && out.runs.back().end == out.runs.back().begin) out.runs.pop_back();
    if (!out.runs.empty()) {
      auto& last = out.runs.back();
      if (last.color == r.color && last.tinted == r.tinted && last.bold == r.bold && last.italic == r.italic)
        return;
    }
    r.begin = r.end = at;
    out.runs.push_back(r);
  };
  // Opens the first run, since the loop extends runs.back() without checking; empty input
  // therefore still yields one empty run.
  restyle();
  std::size_t i = 0;
  while (i < utf8.size()) {
    if (rich && utf8[i] == '<') {
      std::size_t close = utf8.find('>', i + 1);
      if (close != std::string_view::npos) {
        std::string_view tag = utf8.substr(i + 1, close - i - 1);
        bool known = true;
        glm::vec4 c;
        if (tag == "b") {
          ++boldDepth;
        } else if (tag == "/b" && boldDepth > 0) {
          --boldDepth;
        } else if (tag == "i") {
          ++italicDepth;
        } else if (tag == "/i" && italicDepth > 0) {
          --italicDepth;
        } else if (tag.substr(0, 6) == "color=" && ParseColor(tag.substr(6), c)) {
          colors.push_back(c);
        } else if (tag == "/color" && !colors.empty()) {
          colors.pop_back();
        } else {
          // Only the '<' is then written out, so a real tag further on, as in "<x<b>", is still
          // found.
          known = false;
        }
        if (known) {
          i = close + 1;
          restyle();
          continue;
        }
      }
    }
    DecodeOne(utf8, i, out.plain);
    out.runs.back().end = static_cast<int>(out.plain.size());
  }
}

}  // namespace eng
