/*
 * Rewrites resolved strings for display, by itself through free functions or through components
 * that a collection runs. The collection hands one string by reference to each enabled modifier,
 * so a modifier sees what the ones before it left. The balance and wrap components only limit
 * their settings and look up the current language, then call BalanceText or WrapText, which need
 * no component. Steps that count or replace characters decode UTF-8 to UTF-32 first and encode
 * again at the end, so one element is one code point. Enabling or disabling a modifier makes the
 * text beside it render anew.
 */
#include "modules/localization/text_modifiers.h"

#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/object.h"
#include "engine/text/text.h"
#include "modules/localization/line_breaking.h"
#include "modules/localization/localization.h"
#include "modules/localization/localized_text.h"

namespace zintra::loc {

namespace {

GameLanguage CurrentLanguage() {
  auto* l = Localization::Current();
  return l ? l->Language() : GameLanguage::English;
}

// Bold and italic tags are taken out while a text is balanced and put back where they were.
struct StrippedTags {
  std::vector<std::pair<std::size_t, std::u32string>> tags;  // position in the stripped text, tag
};

// Each tag is recorded with the length of the plain text so far: "a<b>bc</b>" gives "abc" with <b>
// at 1 and </b> at 3. Positions therefore never decrease, which Restore relies on. Only these
// exact lower-case spellings match; a colour tag stays in the text and counts towards its length.
std::u32string Strip(const std::u32string& text, StrippedTags& out) {
  static const std::u32string kTags[] = {U"<b>", U"</b>", U"<i>", U"</i>"};
  std::u32string plain;
  for (std::size_t i = 0; i < text.size();) {
    bool matched = false;
    for (const auto& tag : kTags)
      if (text.compare(i, tag.size(), tag) == 0) {
        out.tags.emplace_back(plain.size(), tag);
        i += tag.size();
        matched = true;
        break;
      }
    if (!matched) plain += text[i++];
  }
  return plain;
}

// Walks text and tags together in one pass. Tags return to the same characters only if the plain
// text kept its length between Strip and here, as when a blank is exchanged for a line break.
std::u32string Restore(const std::u32string& plain, const StrippedTags& stripped) {
  std::u32string out;
  std::size_t t = 0;
  // Runs one step past the last character so that tags recorded at the very end, such as a closing
  // </b>, are put back too.
  for (std::size_t i = 0; i <= plain.size(); ++i) {
    while (t < stripped.tags.size() && stripped.tags[t].first == i) out += stripped.tags[t++].second;
    if (i < plain.size()) out += plain[i];
  }
  return out;
}

const eng::RegisterType<TextModifierCollection> r0;
const eng::RegisterType<TextModifierAddText> r1;
const eng::RegisterType<TextModifierAddTextWithTextKey> r2;
const eng::RegisterType<TextModifierBalance> r3;
const eng::RegisterType<TextModifierWrap> r4;
const eng::RegisterType<TextModifierConcatLines> r5;
const eng::RegisterType<TextModifierBoldToColor> r6;
const eng::RegisterType<TextModifierQuestionize> r7;

}  // namespace

// The line count is estimated against 80 percent of the line width, plus a quarter, then rounded.
// With a factor of 1 and a width of 35, 60 characters give 60 / 28 + 0.25 = 2.39, so two lines; 90
// give 3.46, so three; 30 give 1.32, so one. Tags are taken out first and don't count.
void BalanceText(std::string& text, GameLanguage language, int lineChar_En, int maxLines,
                 bool breakSingleLongLine) {
  // A text that already has a line break keeps its own layout; WrapText has the same rule.
  if (text.find('\n') != std::string::npos) return;
  StrippedTags tags;
  auto plain = Strip(ToU32(text), tags);
  const double f = TextLengthCalculator::ToEn(language);
  const double n = static_cast<double>(plain.size());
  const double L = lineChar_En;
  const int lines = static_cast<int>(std::nearbyint(f * n / (L * 0.8) + 0.25));
  if (lines == 2) {
    // The middle break is tried first; Balance is the fallback when TryBreak answers false.
    if (!TextMiddleBreaker::TryBreak(plain)) TextLineBreaker::Balance(plain, std::min(2, maxLines));
  } else if (lines < 2) {
    // A single line is split only above 70 percent of the width: at 35 that is more than 24.5, so
    // 30 characters are tried and 20 stay whole.
    if (f * n > L * 0.7 && breakSingleLongLine) TextMiddleBreaker::TryBreak(plain);
  } else {
    TextLineBreaker::Balance(plain, std::min(lines, maxLines));
  }
  text = ToUtf8(Restore(plain, tags));
}

// The width is turned from English units into characters of the language: 35 with a factor of 2
// allows 17.5 characters a line. Bold and italic tags are not taken out here, unlike in
// BalanceText.
void WrapText(std::string& text, GameLanguage language, int lineChar_En, int maxLines) {
  if (text.find('\n') != std::string::npos) return;
  auto chars = ToU32(text);
  TextLineBreaker::Wrap(chars, static_cast<float>(lineChar_En) / TextLengthCalculator::ToEn(language),
                        maxLines);
  text = ToUtf8(chars);
}

// Each <b> is paired with the next </b>: with pure red, "a<b>x</b>" becomes
// "a<color=#FF0000>x</color>". Alpha is not written, and a </b> with no <b> before it is copied as
// it stands.
std::string BoldToColor(std::string_view text, eng::Color color) {
  if (text.find("<b>") == std::string_view::npos) return std::string(text);
  // The clamp keeps each channel within 0 to 255, hence two hex digits, so the opening tag is 15
  // characters and fits the buffer with its terminator.
  auto channel = [](float v) { return static_cast<int>(std::nearbyint(std::clamp(v, 0.f, 1.f) * 255)); };
  char open[24];
  std::snprintf(open, sizeof open, "<color=#%02X%02X%02X>", channel(color.r), channel(color.g),
                channel(color.b));
  std::string out;
  std::size_t at = 0;
  for (;;) {
    auto b = text.find("<b>", at);
    if (b == std::string_view::npos) break;
    out.append(text.substr(at, b - at));
    out += open;
    auto start = b + 3;
    auto e = text.find("</b>", start);
    if (e == std::string_view::npos) {  // unclosed: the colour runs to the end
      at = start;
      break;
    }
    out.append(text.substr(start, e - start));
    out += "</color>";
    at = e + 4;
  }
  out.append(text.substr(at));
  return out;
}

void TextModifierBase::Describe(eng::TypeBuilder<TextModifierBase>& t) {
  t.Base<eng::Component>();
}

// The text is drawn again with or without this modifier.
void TextModifierBase::OnEnable() {
  if (auto* text = GetObject().Get<LocalizedText>()) text->Render();
}

void TextModifierBase::OnDisable() {
  if (auto* text = GetObject().Get<LocalizedText>()) text->Render();
}

void TextModifierCollection::Describe(eng::TypeBuilder<TextModifierCollection>& t) {
  t.Base<eng::Component>().Field<&TextModifierCollection::_modifiers>("modifiers");
}

// Empty references and disabled modifiers are passed over. Only exceptions derived from
// std::exception are caught; others leave this method.
std::string TextModifierCollection::Modify(std::string text) const {
  for (const auto& ref : _modifiers) {
    auto* m = ref.Get();
    if (!m || !m->Enabled()) continue;
    // DoModify edits the string in place, so the log needs this copy to show what the modifier was
    // given.
    std::string before = text;
    try {
      m->DoModify(text);
    } catch (const std::exception& e) {
      eng::LogError("Exception occurred while modifying text: {}", before);
      eng::LogError("{}", e.what());
    }
  }
  return text;
}

void TextModifierAddText::Describe(eng::TypeBuilder<TextModifierAddText>& t) {
  t.Base<TextModifierBase>()
      .Field<&TextModifierAddText::_prefix>("prefix")
      .Field<&TextModifierAddText::_suffix>("suffix");
}

void TextModifierAddTextWithTextKey::Describe(eng::TypeBuilder<TextModifierAddTextWithTextKey>& t) {
  t.Base<TextModifierBase>()
      .Field<&TextModifierAddTextWithTextKey::_suffix>("suffix")
      .Field<&TextModifierAddTextWithTextKey::_joiner>("joiner");
}

// The joiner is added even when there is no current localization; only the looked-up text is then
// left out.
void TextModifierAddTextWithTextKey::DoModify(std::string& text) {
  text += _joiner;
  if (auto* l = Localization::Current()) text += l->Get(_suffix);
}

void TextModifierBalance::Describe(eng::TypeBuilder<TextModifierBalance>& t) {
  t.Base<TextModifierBase>()
      .Field<&TextModifierBalance::_maxLines>("maxLines")
      .Field<&TextModifierBalance::_lineCharEn>("lineChar_En")
      .Field<&TextModifierBalance::_breakSingleLongLine>("breakSingleLongLine");
}

void TextModifierBalance::DoModify(std::string& text) {
  BalanceText(text, CurrentLanguage(), std::clamp(_lineCharEn, 10, 60), _maxLines, _breakSingleLongLine);
}

void TextModifierWrap::Describe(eng::TypeBuilder<TextModifierWrap>& t) {
  t.Base<TextModifierBase>()
      .Field<&TextModifierWrap::_lineCharEn>("lineChar_En")
      .Field<&TextModifierWrap::_maxLines>("maxLines");
}

void TextModifierWrap::DoModify(std::string& text) {
  WrapText(text, CurrentLanguage(), std::clamp(_lineCharEn, 10, 60), _maxLines);
}

void TextModifierConcatLines::Describe(eng::TypeBuilder<TextModifierConcatLines>& t) {
  t.Base<TextModifierBase>().Field<&TextModifierConcatLines::_concatThresholdEn>("concatThreshold_En");
}

// Joins all lines or none: a single line that reaches the threshold is enough. With a threshold of
// 20 and a factor of 2, a line of 10 characters joins the whole text. A threshold of 0 joins every
// text that has a line break.
void TextModifierConcatLines::DoModify(std::string& text) {
  if (text.find('\n') == std::string::npos) return;
  auto language = CurrentLanguage();
  const double threshold = _concatThresholdEn / TextLengthCalculator::ToEn(language);
  auto chars = ToU32(text);
  std::size_t start = 0;
  bool longLine = false;
  // The step at the end of the text closes the last line, which has no line break after it.
  for (std::size_t i = 0; i <= chars.size(); ++i)
    if (i == chars.size() || chars[i] == U'\n') {
      if (static_cast<double>(i - start) >= threshold) longLine = true;
      start = i + 1;
    }
  if (!longLine) return;
  const char32_t blank = GameLanguageUtils::DefaultWhitespace(language);
  for (auto& c : chars)
    if (c == U'\n') c = blank;
  text = ToUtf8(chars);
}

void TextModifierBoldToColor::Describe(eng::TypeBuilder<TextModifierBoldToColor>& t) {
  t.Base<TextModifierBase>().Field<&TextModifierBoldToColor::_color>("color");
}

void TextModifierBoldToColor::DoModify(std::string& text) {
  text = BoldToColor(text, _color);
}

void TextModifierQuestionize::Describe(eng::TypeBuilder<TextModifierQuestionize>& t) {
  t.Base<TextModifierBase>();
}

void TextModifierQuestionize::DoModify(std::string& text) {
  auto chars = ToU32(text);
  bool inTag = false;
  for (auto& c : chars) {
    if (c == U'<') inTag = true;
    if (inTag) {
      if (c == U'>') inTag = false;
      continue;
    }
    bool digit = c >= U'0' && c <= U'9';
    if (!digit && !TextLineBreaker::IsWhitespace(c) && c != U'\n' && !IsPunctuation(c)) c = U'?';
  }
  text = ToUtf8(chars);
}

}  // namespace zintra::loc
