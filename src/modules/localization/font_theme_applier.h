// The current language's font theme put on plain texts (numbers, counters) once, when their object is
// made: each takes the font of its role's style and the style's size and line spacing factors. A text
// styled so keeps its style until it is made again.
#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/text/text.h"
#include "modules/localization/font_theme.h"

namespace zintra::loc {

// Styles a plain text: its font, its size and best-fit sizes times the size factor (rounded, halves to
// even) and its line spacing times the spacing factor. The factors work on the text's current values,
// so a text is styled once only.
void ApplyStyle(const FontStyle& style, eng::Text& text);

class FontThemeApplier final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<FontThemeApplier>& t);
  // Headers take the theme's header style, main texts its main style.
  void ForceApply(const FontTheme& theme);

 protected:
  void Awake() override;

 private:
  std::vector<eng::Ref<eng::Text>> _headers, _mainTexts;
};

class FontThemeSingleApplier final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<FontThemeSingleApplier>& t);

 protected:
  void Awake() override;

 private:
  eng::Ref<eng::Text> _text;
  TextRoleType _role = TextRoleType::MainText;
};

}  // namespace zintra::loc
