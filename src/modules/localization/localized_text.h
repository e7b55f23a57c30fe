// The one text of the game's screens: shows a form, a key or a raw string in the current language,
// styled by the language's font theme for its role, passed through the modifiers on its object. It
// renders again by itself when the language changes.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/scope.h"
#include "engine/text/text.h"
#include "modules/localization/font_theme.h"
#include "modules/localization/text_form.h"

namespace zintra::loc {

class Localization;
class TextModifierCollection;

class LocalizedText final : public eng::Text {
 public:
  static void Describe(eng::TypeBuilder<LocalizedText>& t);

  void SetText(const TextForm& form);
  void SetText(TextKey key) { SetText(TextForm(key)); }
  // A string with no form behind it: after a language switch it shows nothing until set again.
  void SetRawText(std::string text);
  // The first variable's value, keeping its usage; the text is resolved again even when equal.
  void SetTextWithVar(std::int32_t value);
  void SetTextWithVars(std::int32_t first, std::int32_t second);
  void ClearText();
  const TextForm& Form() const { return _form; }
  TextRoleType Role() const { return _role; }
  // Resolves, modifies and styles now (otherwise done when the text is enabled or changed).
  void Render();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ApplyStyle(Localization& localization);

  TextKey _key;  // authored: the form's base
  std::uint32_t _var1Usage = 0, _var2Usage = 0;
  TextRoleType _role = TextRoleType::MainText;
  float _baseFontSize = 0;                   // 0: the authored font size
  float _baseLineSpacing = 0;                // 0: the authored line spacing
  float _baseMinSize = 0, _baseMaxSize = 0;  // the authored best-fit range
  TextForm _form;
  bool _raw = false;
  bool _awake = false;
  eng::Scope _languageChanged;
  const TextModifierCollection* _modifiers = nullptr;
  bool _modifiersLooked = false;
};

}  // namespace zintra::loc
