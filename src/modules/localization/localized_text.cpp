/*
 * Keeps one text on screen in step with its form, the current language and that language's font
 * theme. Awake records the authored sizes and turns the authored key into a form. SetText,
 * SetTextWithVar, SetTextWithVars and ClearText change the form and then call Render, which
 * styles, resolves and modifies it. OnEnable renders as well and listens for language switches
 * until OnDisable. Render does nothing before Awake, so a form set that early waits for OnEnable.
 */
#include "modules/localization/localized_text.h"

#include <cmath>

#include "engine/reflect/type_builder.h"
#include "engine/scene/object.h"
#include "modules/localization/localization.h"
#include "modules/localization/text_modifiers.h"

namespace zintra::loc {

namespace {
const eng::RegisterEnum<TextRoleType> roles({{"Universal", TextRoleType::Universal},
                                             {"Header", TextRoleType::Header},
                                             {"MainText", TextRoleType::MainText}});
const eng::RegisterType<LocalizedText> registered;
}  // namespace

void LocalizedText::Describe(eng::TypeBuilder<LocalizedText>& t) {
  t.Base<eng::Text>()
      .Field<&LocalizedText::_key>("key")
      .Field<&LocalizedText::_var1Usage>("var1Usage")
      .Field<&LocalizedText::_var2Usage>("var2Usage")
      .Field<&LocalizedText::_role>("role")
      .Field<&LocalizedText::_baseFontSize>("baseFontSize")
      .Field<&LocalizedText::_baseLineSpacing>("baseLineSpacing");
}

// The base sizes must be taken before ApplyStyle first writes scaled ones; otherwise the theme's
// multiplier would be applied to its own result.
void LocalizedText::Awake() {
  if (_baseFontSize <= 0) _baseFontSize = FontSize();
  if (_baseLineSpacing <= 0) _baseLineSpacing = LineSpacing();
  _baseMinSize = MinSize();
  _baseMaxSize = MaxSize();
  // A form handed over before Awake wins over the authored key.
  if (_key.IsValid() && _form.IsEmpty()) {
    _form.Base = _key;
    _form.Var1Usage = _var1Usage;
    _form.Var2Usage = _var2Usage;
  }
  _awake = true;
}

void LocalizedText::OnEnable() {
  Text::OnEnable();
  if (auto* l = Localization::Current())
    _languageChanged = l->LanguageChanged().Connect([this] {
      if (_raw) {
        // A raw string has no form to render in the new language.
        _raw = false;
        _form = {};
      }
      Render();
    });
  // Catches up with a language switch missed while the text was disabled.
  Render();
}

void LocalizedText::OnDisable() {
  // The handler captures this, so the connection is given up before the text is disabled.
  _languageChanged = {};
  Text::OnDisable();
}

void LocalizedText::SetText(const TextForm& form) {
  _form = form;
  _raw = false;
  Render();
}

void LocalizedText::SetRawText(std::string text) {
  _form = {};
  _raw = true;
  // Goes around Render, so neither the modifiers nor the theme touch a raw string.
  SetValue(std::move(text));
}

void LocalizedText::SetTextWithVar(std::int32_t value) {
  _form.Var1Value = TextVar(value);
  _raw = false;
  Render();
}

void LocalizedText::SetTextWithVars(std::int32_t first, std::int32_t second) {
  _form.Var1Value = TextVar(first);
  _form.Var2Value = TextVar(second);
  _raw = false;
  Render();
}

void LocalizedText::ClearText() {
  _form = {};
  _raw = false;
  Render();
}

void LocalizedText::ApplyStyle(Localization& l) {
  try {
    const FontStyle& style = l.Theme()[_role];
    SetStyle(style.font);
    // Sizes round to the nearest whole size, halves to the even one.
    const float m = style.fontSizeMultiplier;
    // Always computed from the base, so repeated renders do not add up. At 1.25 a base of 18 gives
    // 22.5 and becomes 22, while 22 gives 27.5 and becomes 28.
    SetFontSize(std::nearbyint(_baseFontSize * m));
    // A best-fit text is drawn at most at its largest size, so the theme scales its range too.
    SetBestFitRange(std::nearbyint(_baseMinSize * m), std::nearbyint(_baseMaxSize * m));
    SetLineSpacing(_baseLineSpacing * style.lineSpacingMultiplier);
    SetGlyphRaise(style.yOffsetFactor);
  } catch (const std::out_of_range& e) {
    // Only the styling is given up: Render goes on to resolve the words.
    eng::LogError("LocalizedText: {} on {}", e.what(), GetObject().Path());
  }
}

void LocalizedText::Render() {
  if (!_awake || _raw) return;
  auto* l = Localization::Current();
  if (!l) return;  // no words in this run: the authored text stays
  ApplyStyle(*l);
  if (_form.IsEmpty() && !_key.IsValid()) return;  // an authored plain text (a number, a mark) stays
  auto text = l->Resolve(_form);
  // Looked up once, and a missing collection is remembered too, so one added after the first full
  // render is not seen.
  if (!_modifiersLooked) {
    _modifiers = GetObject().Get<TextModifierCollection>();
    _modifiersLooked = true;
  }
  if (_modifiers) text = _modifiers->Modify(std::move(text));
  if (text != Value()) SetValue(std::move(text));
}

}  // namespace zintra::loc
