/*
 * Fills items such as {0} or {0,5:D2} in a text with arguments that are strings or 32-bit
 * integers. Format finds the items and passes each valid one to FormatItem, which offers the part
 * after the colon to the language's DoFormat and otherwise writes the argument plainly or
 * zero-padded. FormatterFor picks the language's rules: plurals for English, Turkish and the
 * default, ordinals for English, and endings chosen by how the word ends for Korean and Turkish.
 */
#include "modules/localization/formatter.h"

#include <array>
#include <charconv>
#include <vector>

#include "engine/core/log.h"

namespace zintra::loc {

namespace {

// The characters of UTF-8 text, decoded.
std::vector<char32_t> Decode(std::string_view s) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits give n, the number of bytes that follow: 가 is EA B0 80, so n is 2
    // and the value is U+AC00. A character cut off at the end of the text gives a partial value,
    // and nothing is read past the end.
    int n = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : 3;
    char32_t v = n == 0 ? c : n == 1 ? (c & 0x1F) : n == 2 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k <= n && i + static_cast<std::size_t>(k) < s.size(); ++k)
      v = (v << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
    out.push_back(v);
    i += static_cast<std::size_t>(n) + 1;
  }
  return out;
}

// Integers below 2 are singular, so 0 and negative numbers are too; a string is singular only when
// it is exactly "0" or "1".
bool IsSingular(const FormatArg& arg) {
  if (auto* s = std::get_if<std::string>(&arg)) return *s == "0" || *s == "1";
  return std::get<std::int32_t>(arg) < 2;
}

class DefaultFormatter final : public FormatterBase {
 protected:
  bool DoFormat(std::string_view f, const FormatArg& a, std::string& out) const override {
    return FormatterUtils::TryProcessPlural(f, a, out);
  }
};

class EnglishFormatter final : public FormatterBase {
 protected:
  bool DoFormat(std::string_view f, const FormatArg& a, std::string& out) const override {
    if (FormatterUtils::TryProcessPlural(f, a, out)) return true;
    if (f != "ordinal") return false;
    // By the last digit alone, as written: the teens read 11st, 12nd, 13rd.
    out = ArgText(a);
    char last = out.empty() ? '\0' : out.back();
    out += last == '1' ? "st" : last == '2' ? "nd" : last == '3' ? "rd" : "th";
    return true;
  }
};

class KoreanFormatter final : public FormatterBase {
 protected:
  bool DoFormat(std::string_view f, const FormatArg& a, std::string& out) const override {
    // Other formats, plurals included, are declined, and FormatItem then writes the argument
    // itself.
    if (!f.starts_with("josa~")) return false;
    out = FormatterKorean::SelectJosa(ArgText(a), f.substr(5));
    return true;
  }
};

class TurkishFormatter final : public FormatterBase {
 protected:
  bool DoFormat(std::string_view f, const FormatArg& a, std::string& out) const override {
    if (FormatterUtils::TryProcessPlural(f, a, out)) return true;
    if (!f.starts_with("sh~")) return false;
    out = FormatterTurkish::SelectSuffix(ArgText(a), f.substr(3));
    return true;
  }
};

}  // namespace

std::string ArgText(const FormatArg& arg) {
  if (auto* s = std::get_if<std::string>(&arg)) return *s;
  return std::to_string(std::get<std::int32_t>(arg));
}

// Empty text gives 0, which CheckJongsung treats as having no final consonant.
char32_t LastChar(std::string_view utf8) {
  auto chars = Decode(utf8);
  return chars.empty() ? 0 : chars.back();
}

std::string FormatterBase::FormatItem(std::string_view format, const FormatArg& arg) const {
  std::string out;
  // The language's own formats come before the numeric ones; a format it declines falls through to
  // the code below.
  if (!format.empty() && DoFormat(format, arg, out)) return out;
  if (auto* n = std::get_if<std::int32_t>(&arg)) {
    // The numeric formats we write: plain, and zero-padded ("D2", "00").
    int width = 0;
    // "D3" turns 7 into 007 and -7 into -007, as the sign is not part of the width. A D without a
    // number after it leaves the width at 0, so nothing is padded.
    if (format.size() >= 2 && (format[0] == 'D' || format[0] == 'd'))
      std::from_chars(format.data() + 1, format.data() + format.size(), width);
    else if (!format.empty() && format.find_first_not_of('0') == std::string_view::npos)
      width = static_cast<int>(format.size());
    // Widened to 64 bits before negating, because the smallest 32-bit value has no positive
    // counterpart in 32 bits.
    auto digits = std::to_string(*n < 0 ? -static_cast<std::int64_t>(*n) : *n);
    if (static_cast<int>(digits.size()) < width)
      digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return (*n < 0 ? "-" : "") + digits;
  }
  return std::get<std::string>(arg);
}

std::string FormatterBase::Format(std::string_view text, std::span<const FormatArg> args) const {
  std::string out;
  out.reserve(text.size() + 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '}') {
      // A doubled brace stands for one; a single closing brace outside an item is written as it
      // is.
      if (i + 1 < text.size() && text[i + 1] == '}') ++i;
      out += '}';
      continue;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (i + 1 < text.size() && text[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    auto close = text.find('}', i);
    // An item that is never closed ends the scan, with the rest of the text copied unchanged.
    if (close == std::string_view::npos) {
      out.append(text.substr(i));
      break;
    }
    // "0,5:D2" splits into the head "0,5" and the format "D2". The first colon splits, so a format
    // may hold more colons, but no closing brace, since the first one ends the item.
    auto item = text.substr(i + 1, close - i - 1);
    auto colon = item.find(':');
    auto head = item.substr(0, colon);
    auto format = colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
    auto comma = head.find(',');
    int index = -1, align = 0;
    auto indexText = head.substr(0, comma);
    auto [p, ec] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    // The number must use up the whole index text, so "1a" and " 1" both fail, and it must name an
    // argument that was given.
    bool ok = ec == std::errc() && p == indexText.data() + indexText.size() && index >= 0 &&
              static_cast<std::size_t>(index) < args.size();
    if (ok && comma != std::string_view::npos) {
      auto alignText = head.substr(comma + 1);
      while (!alignText.empty() && alignText.front() == ' ') alignText.remove_prefix(1);
      auto [q, ec2] = std::from_chars(alignText.data(), alignText.data() + alignText.size(), align);
      ok = ec2 == std::errc() && q == alignText.data() + alignText.size();
    }
    if (!ok) {
      // A malformed item or a missing argument stays in the text where it can be seen and mended.
      out.append(text.substr(i, close - i + 1));
      i = close;
      continue;
    }
    auto piece = FormatItem(format, args[static_cast<std::size_t>(index)]);
    // Width counts characters, not bytes, so Korean text pads by its letters. Positive pads on the
    // left, negative on the right: with 5, "42" gets three spaces before it. A longer piece is not
    // cut.
    auto width = static_cast<std::size_t>(align < 0 ? -align : align);
    auto length = Decode(piece).size();
    if (align > 0 && length < width) out.append(width - length, ' ');
    out += piece;
    if (align < 0 && length < width) out.append(width - length, ' ');
    i = close;
  }
  return out;
}

// Languages not listed share the plural-only formatter. The instances last until the program ends,
// so the returned reference can be kept.
const FormatterBase& FormatterFor(GameLanguage language) {
  static const DefaultFormatter defaults;
  static const EnglishFormatter english;
  static const KoreanFormatter korean;
  static const TurkishFormatter turkish;
  switch (language) {
    case GameLanguage::English:
      return english;
    case GameLanguage::Korean:
      return korean;
    case GameLanguage::Turkish:
      return turkish;
    default:
      return defaults;
  }
}

bool FormatterUtils::TryProcessPlural(std::string_view f, const FormatArg& arg, std::string& out) {
  if (!f.starts_with("plural~")) return false;
  auto words = f.substr(7);
  // Splits at the last bar: "plural~day|days" gives "day" for 1 and "days" for 2. The number
  // itself is not written, so the text needs another item for it.
  auto bar = words.rfind('|');
  if (bar == std::string_view::npos) return false;  // not a plural item: written plainly
  out = IsSingular(arg) ? words.substr(0, bar) : words.substr(bar + 1);
  return true;
}

namespace {
struct Josa {
  std::string_view consonant, vowel;
};
// No form occurs twice, so either form of a pair is enough to find it.
constexpr std::array<Josa, 9> kJosa{{{"은", "는"},
                                     {"을", "를"},
                                     {"이", "가"},
                                     {"으로", "로"},
                                     {"과", "와"},
                                     {"이나", "나"},
                                     {"이라도", "라도"},
                                     {"으로서", "로서"},
                                     {"이나마", "나마"}}};
}  // namespace

// Hangul syllables start at U+AC00 in groups of 28 that share all but the final consonant, and the
// first of each group has none: 가 leaves 0, 각 leaves 1.
bool FormatterKorean::CheckJongsung(char16_t c) {
  return c >= 0xAC00 && c < 0xAC00 + 11172 && (c - 0xAC00) % 28 != 0;
}

// `particle` may be either form of its pair; the word decides which comes back, so 책 with 는 gives
// 은. A word that does not end in a Hangul syllable takes the vowel form, and an unknown particle
// is logged and returned unchanged.
std::string FormatterKorean::SelectJosa(std::string_view word, std::string_view particle) {
  for (const auto& j : kJosa) {
    if (j.consonant != particle && j.vowel != particle) continue;
    char32_t last = LastChar(word);
    // The range is tested before the cast, which would otherwise cut a larger code point down to
    // 16 bits and might land among the syllables.
    bool final = last <= 0xFFFF && CheckJongsung(static_cast<char16_t>(last));
    return std::string(final ? j.consonant : j.vowel);
  }
  eng::LogError("Formatter_Korean: 주어진 조사를 탐색하는데 실패했습니다: {}", particle);
  return std::string(particle);
}

namespace {
// The harmony vowel of a Turkish vowel, or 0 for every other character.
char32_t Harmony(char32_t c) {
  switch (c) {
    case U'a':
    case U'A':
    case U'I':
    case U'ı':
      return U'ı';
    case U'e':
    case U'E':
    case U'i':
    case U'İ':
      return U'i';
    case U'o':
    case U'O':
    case U'u':
    case U'U':
      return U'u';
    case U'ö':
    case U'Ö':
    case U'ü':
    case U'Ü':
      return U'ü';
    default:
      return 0;
  }
}

// Handles code points up to U+FFFF, enough for the four harmony vowels it is given: ı, U+0131,
// becomes C4 B1.
std::string Utf8(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}
}  // namespace

std::string FormatterTurkish::SelectSuffix(std::string_view word, std::string_view name) {
  if (name == "n") return GetPossessiveSuffix(word);
  eng::LogError("Formatter_Turkish: 주어진 조사를 탐색하는데 실패했습니다: {}", name);
  return std::string(name);
}

std::string FormatterTurkish::GetPossessiveSuffix(std::string_view word) {
  auto chars = Decode(word);
  if (chars.empty()) {
    eng::LogError("Formatter_Turkish: 주어진 문자열의 길이가 0 입니다.");
    return {};
  }
  // A final vowel gives n, its harmony vowel and n, so "araba" gives "nın"; a vowel just before
  // the last character gives the vowel and n, so "ev" gives "in".
  if (char32_t v = Harmony(chars.back())) return "n" + Utf8(v) + "n";
  // Guards the step below, which needs a second-last character.
  if (chars.size() == 1) return "nin";
  if (char32_t v = Harmony(chars[chars.size() - 2])) return Utf8(v) + "n";
  return "ın";
}

}  // namespace zintra::loc
