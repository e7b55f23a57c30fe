#include "modules/localization/line_breaking.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include <unicode/uchar.h>

namespace zintra::loc {

float TextLengthCalculator::ToEn(GameLanguage language) {
  switch (language) {
    case GameLanguage::ChineseSimplified:
    case GameLanguage::Japanese:
    case GameLanguage::Korean:
    case GameLanguage::ChineseTraditional:
      return 1.2f;
    case GameLanguage::Indonesian:
      return 0.92f;
    default:
      if (!GameLanguageUtils::IsValid(language)) throw std::out_of_range("language");
      return 1.0f;
  }
}

bool TextLineBreaker::IsWhitespace(char32_t c) {
  return c == U' ' || c == U'\u200B';
}

bool IsPunctuation(char32_t c) {
  switch (u_charType(static_cast<UChar32>(c))) {
    case U_CONNECTOR_PUNCTUATION:
    case U_DASH_PUNCTUATION:
    case U_START_PUNCTUATION:
    case U_END_PUNCTUATION:
    case U_INITIAL_PUNCTUATION:
    case U_FINAL_PUNCTUATION:
    case U_OTHER_PUNCTUATION:
      return true;
    default:
      return false;
  }
}

void TextLineBreaker::Break(std::u32string& text, float ideal, int lineCount) {
  if (lineCount < 2) return;
  // Token ends: the index of the whitespace closing each token but the last.
  thread_local std::vector<std::size_t> ends;
  ends.clear();
  for (std::size_t i = 0; i < text.size(); ++i)
    if (IsWhitespace(text[i])) ends.push_back(i);
  if (ends.empty()) return;
  const double tokens = static_cast<double>(ends.size() + 1);
  const double threshold = std::nearbyint(ideal - 0.5 * (static_cast<double>(text.size()) / tokens));
  std::size_t start = 0;
  double sum = 0;
  int breaks = 0;
  for (std::size_t end : ends) {
    sum += static_cast<double>(end + 1 - start);
    start = end + 1;
    if (sum > threshold) {
      text[end] = U'\n';
      sum = 0;
      if (++breaks >= lineCount - 1) return;
    }
  }
}

void TextLineBreaker::Wrap(std::u32string& text, float ideal, int maxLines) {
  float n = static_cast<float>(text.size());
  Break(text, std::max(ideal, maxLines > 0 ? n / static_cast<float>(maxLines) : ideal), maxLines);
}

void TextLineBreaker::Balance(std::u32string& text, int lineCount) {
  if (lineCount <= 0) return;
  Break(text, static_cast<float>(text.size()) / static_cast<float>(lineCount), lineCount);
}

bool TextMiddleBreaker::TryBreak(std::u32string& text) {
  constexpr int kDistance = 6, kMinLine = 6;
  (void)kDistance;
  const int n = static_cast<int>(text.size());
  const int last = n - 1, mid = last / 2;
  auto ws = [&](int p) { return TextLineBreaker::IsWhitespace(text[static_cast<std::size_t>(p)]); };
  auto punct = [&](int p) { return IsPunctuation(text[static_cast<std::size_t>(p)]); };
  int left = -1, right = -1;
  if (last >= 2)
    for (int p = mid; p >= mid - 4 && p >= 2; --p)
      if (ws(p) && punct(p - 1)) {
        left = p;
        break;
      }
  if (mid < last)
    for (int q = mid + 1; q <= mid + 5 && q <= last - 1; ++q)
      if (q >= 1 && ws(q) && punct(q - 1)) {
        right = q;
        break;
      }
  int chosen = -1;
  if (left >= 0 && right >= 0)
    chosen = (mid - left) < (right - mid) ? left : right;
  else if (left >= 0)
    chosen = left;
  else if (right >= 0)
    chosen = right;
  else if (last >= 2) {
    int reach = mid <= 5 ? mid - 1 : 5;
    for (int k = 0; k <= reach && chosen < 0; ++k) {
      if (mid - 1 - k >= 0 && ws(mid - 1 - k))
        chosen = mid - 1 - k;
      else if (mid + k < n && ws(mid + k))
        chosen = mid + k;
    }
  }
  if (chosen < 0 || chosen < kMinLine || n - chosen < kMinLine) return false;
  text[static_cast<std::size_t>(chosen)] = U'\n';
  return true;
}

std::u32string ToU32(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    int n = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : 3;
    char32_t v = n == 0 ? c : n == 1 ? (c & 0x1F) : n == 2 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k <= n && i + static_cast<std::size_t>(k) < s.size(); ++k)
      v = (v << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
    out.push_back(v);
    i += static_cast<std::size_t>(n) + 1;
  }
  return out;
}

std::string ToUtf8(std::u32string_view text) {
  std::string s;
  s.reserve(text.size());
  for (char32_t c : text) {
    if (c < 0x80) {
      s += static_cast<char>(c);
    } else if (c < 0x800) {
      s += static_cast<char>(0xC0 | (c >> 6));
      s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      s += static_cast<char>(0xE0 | (c >> 12));
      s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      s += static_cast<char>(0xF0 | (c >> 18));
      s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      s += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return s;
}

}  // namespace zintra::loc
