// Modifiers rewrite a localized text's resolved string just before it is laid out: a prefix or
// suffix, another text, bold as colour, question marks, joined lines, or balanced line breaks. They
// sit beside the text on its object, and run in the order their collection lists them.
#pragma once
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "lib/core/game_language.h"
#include "modules/localization/text_key.h"

namespace zintra::loc {

class TextModifierBase : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<TextModifierBase>& t);
  virtual void DoModify(std::string& text) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class TextModifierCollection final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<TextModifierCollection>& t);
  // A modifier that throws is logged and skipped; the others still run.
  std::string Modify(std::string text) const;

 private:
  std::vector<eng::Ref<TextModifierBase>> _modifiers;
};

class TextModifierAddText final : public TextModifierBase {
 public:
  static void Describe(eng::TypeBuilder<TextModifierAddText>& t);
  void DoModify(std::string& text) override { text = _prefix + text + _suffix; }

 private:
  std::string _prefix, _suffix;
};

class TextModifierAddTextWithTextKey final : public TextModifierBase {
 public:
  static void Describe(eng::TypeBuilder<TextModifierAddTextWithTextKey>& t);
  void DoModify(std::string& text) override;

 private:
  TextKey _suffix;
  std::string _joiner;
};

class TextModifierBalance final : public TextModifierBase {
 public:
  static void Describe(eng::TypeBuilder<TextModifierBalance>& t);
  void DoModify(std::string& text) override;

 private:
  int _maxLines = 2, _lineCharEn = 35;
  bool _breakSingleLongLine = true;
};

class TextModifierWrap final : public TextModifierBase {
 public:
  static void Describe(eng::TypeBuilder<TextModifierWrap>& t);
  void DoModify(std::string& text) override;

 private:
  int _lineCharEn = 35, _maxLines = 2;
};

class TextModifierConcatLines final : public TextModifierBase {
 public:
  static void Describe(eng::TypeBuilder<TextModifierConcatLines>& t);
  void DoModify(std::string& text) override;

 private:
  int _concatThresholdEn = 0;
};

class TextModifierBoldToColor final : public TextModifierBase {
 public:
  static void Describe(eng::TypeBuilder<TextModifierBoldToColor>& t);
  void DoModify(std::string& text) override;

 private:
  eng::Color _color;
};

class TextModifierQuestionize final : public TextModifierBase {
 public:
  static void Describe(eng::TypeBuilder<TextModifierQuestionize>& t);
  void DoModify(std::string& text) override;
};

// The balancing rule alone, for a language: what TextModifierBalance does to a text.
void BalanceText(std::string& text, GameLanguage language, int lineChar_En, int maxLines,
                 bool breakSingleLongLine);
void WrapText(std::string& text, GameLanguage language, int lineChar_En, int maxLines);
std::string BoldToColor(std::string_view text, eng::Color color);

}  // namespace zintra::loc
