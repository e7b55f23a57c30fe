/*
 * Styles texts in the current language's fonts when their component awakes. One component takes
 * two lists of texts, the other a single text with a role; both go through ApplyStyle and do
 * nothing when there is no current Localization.
 */
#include "modules/localization/font_theme_applier.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/object.h"
#include "modules/localization/localization.h"

namespace zintra::loc {

namespace {
const eng::RegisterType<FontThemeApplier> applier;
const eng::RegisterType<FontThemeSingleApplier> singleApplier;
}  // namespace

void ApplyStyle(const FontStyle& style, eng::Text& text) {
  text.SetStyle(style.font);
  // A factor of 1 leaves the sizes unrounded as well. With 1.25 a size of 18 becomes 22.5 and
  // rounds to 22; a second pass would make it 28.
  if (const float m = style.fontSizeMultiplier; m != 1) {
    text.SetFontSize(std::nearbyint(text.FontSize() * m));
    text.SetBestFitRange(std::nearbyint(text.MinSize() * m), std::nearbyint(text.MaxSize() * m));
  }
  if (style.lineSpacingMultiplier != 1) text.SetLineSpacing(text.LineSpacing() * style.lineSpacingMultiplier);
}

void FontThemeApplier::Describe(eng::TypeBuilder<FontThemeApplier>& t) {
  t.Base<eng::Component>().Field<&FontThemeApplier::_headers>("headers").Field<&FontThemeApplier::_mainTexts>(
      "mainTexts");
}

// Multiplies what the texts have now, so a call after Awake has applied a theme adds its factors
// on top.
void FontThemeApplier::ForceApply(const FontTheme& theme) {
  for (auto& text : _headers)
    if (text) ApplyStyle(theme.header, *text);
  for (auto& text : _mainTexts)
    if (text) ApplyStyle(theme.mainText, *text);
}

void FontThemeApplier::Awake() {
  if (auto* words = Localization::Current()) ForceApply(words->Theme());
}

void FontThemeSingleApplier::Describe(eng::TypeBuilder<FontThemeSingleApplier>& t) {
  t.Base<eng::Component>()
      .Field<&FontThemeSingleApplier::_text>("text", eng::Required)
      .Field<&FontThemeSingleApplier::_role>("role");
}

void FontThemeSingleApplier::Awake() {
  auto* words = Localization::Current();
  if (!words || !_text) return;
  try {
    // The theme throws for Universal before ApplyStyle starts, so that text keeps its own look.
    ApplyStyle(words->Theme()[_role], *_text);
  } catch (const std::out_of_range& e) {
    eng::LogError("FontThemeSingleApplier: {} on {}", e.what(), GetObject().Path());
  }
}

}  // namespace zintra::loc
