/*
 * Cuts simple tags out of a text and can splice them back, which lets Questionize mask letters
 * without touching the tags. It works on UTF-16 units: strip, replace unit for unit, restore,
 * convert to UTF-8. The cuts fit only a text whose length is unchanged since Strip. ParseLastInt
 * stands apart and reads a trailing number.
 */
#include "lib/core/rich_text_strip.h"

#include <unicode/uchar.h>
#include <charconv>
#include <stdexcept>

#include "lib/core/djb2.h"

namespace zintra {
namespace {

// In the order of the Tag enum, because Strip casts an index into this table to a Tag and Restore
// casts it back.
constexpr std::u16string_view kTags[] = {u"<b>", u"</b>", u"<i>", u"</i>"};

std::string ToUtf8(std::u16string_view units) {
  std::string out;
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t c = units[i];
    // A high and a low surrogate join into one code point: D83D DE00 gives 0x10000 + 0xF400 +
    // 0x200 = 0x1F600.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000)
      c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
    if (c < 0x80) {
      out += char(c);
    } else if (c < 0x800) {
      out += char(0xC0 | c >> 6), out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += char(0xE0 | c >> 12), out += char(0x80 | (c >> 6 & 0x3F)), out += char(0x80 | (c & 0x3F));
    } else {
      out += char(0xF0 | c >> 18), out += char(0x80 | (c >> 12 & 0x3F)), out += char(0x80 | (c >> 6 & 0x3F));
      out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

}  // namespace

std::optional<std::vector<RichTextStripper::Cut>> RichTextStripper::Strip(std::u16string& text) {
  std::vector<Cut> cuts;
  std::u16string out;
  std::size_t from = 0;
  // The bound leaves a three-character tag at the very end in place, while a closing "</b>" there
  // is still cut.
  for (std::size_t at = text.find(u'<'); at != text.npos && at + 3 < text.size();
       at = text.find(u'<', at + 1)) {
    for (int t = 0; t < 4; ++t) {
      if (text.compare(at, kTags[t].size(), kTags[t]) != 0) continue;
      out.append(text, from, at - from);
      // The position counts only kept units: "<b>ab</b>c" gives cuts at 0 and 2 in "abc".
      cuts.push_back({Tag(t), std::uint16_t(out.size())});
      from = at + kTags[t].size();
      // The loop searches on from at + 1, which is then the first unit after the tag, so adjacent
      // tags are both found.
      at = from - 1;
      break;
    }
  }
  if (cuts.empty()) return std::nullopt;
  out.append(text, from);
  text = std::move(out);
  return cuts;
}

void RichTextStripper::Restore(const std::optional<std::vector<Cut>>& cuts, std::u16string& text) {
  if (!cuts) return;
  std::u16string out;
  std::size_t from = 0;
  for (const Cut& c : *cuts) {
    // Cuts are in ascending order; two with the same index append nothing between them, so
    // adjacent tags return in their old order.
    out.append(text, from, c.index - from);
    out += kTags[int(c.tag)];
    from = c.index;
  }
  out.append(text, from);
  text = std::move(out);
}

std::string RichTextStripper::StripNoRestore(std::string_view text) {
  std::string out;
  std::size_t from = 0;
  for (std::size_t at = text.find('<'); at != text.npos && at + 3 < text.size();
       at = text.find('<', at + 1)) {
    std::string_view rest = text.substr(at);
    std::size_t length = 0;
    for (std::string_view tag : {"<b>", "</b>", "<i>", "</i>"})
      if (rest.starts_with(tag)) length = tag.size();
    // Color tags vary in length, so each is measured to its '>': "<color=red>" gives 11.
    if (!length && (rest.starts_with("<color") || rest.starts_with("</color"))) {
      auto close = rest.find('>');
      if (close == rest.npos) break;  // left open: it stays with the rest of the text
      length = close + 1;
    }
    if (!length) continue;
    out.append(text, from, at - from);
    from = at + length;
    at = from - 1;
  }
  out.append(text, from);
  return out;
}

std::string TextUtils::Questionize(std::string_view utf8) {
  std::u16string units = ToUtf16Units(utf8);
  auto cuts = RichTextStripper::Strip(units);
  for (char16_t& u : units) {
    // Units are judged singly, so a surrogate pair becomes two question marks and the cut
    // positions still hold.
    bool keep = u == 0x200B || u_isUWhiteSpace(u) || u_ispunct(u) || u_charType(u) == U_DECIMAL_DIGIT_NUMBER;
    if (!keep) u = u'?';
  }
  RichTextStripper::Restore(cuts, units);
  return ToUtf8(units);
}

int TextUtils::ParseLastInt(std::string_view text, char separator) {
  auto cut = text.rfind(separator);
  std::string_view digits = cut == text.npos ? text : text.substr(cut + 1);
  int value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // from_chars accepts a leading number and stops, so the end check is what rejects "12a".
  if (error != std::errc() || end != digits.data() + digits.size())
    throw std::invalid_argument("not a number: " + std::string(digits));
  return value;
}

}  // namespace zintra
