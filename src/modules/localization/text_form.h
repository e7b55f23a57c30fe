// What a screen hands to a text instead of a finished string: a template's key and up to two
// variables, each a usage (what kind of value) and a value. It stays language-neutral, so a language
// switch renders it again without the screen's help.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "modules/localization/text_key.h"

namespace zintra::loc {

// The built-in usages; the game's own (cats, interiors, themes ...) must not collide with them.
struct GlobalTextUsage {
  static constexpr std::uint32_t String = 1131214659;
  static constexpr std::uint32_t Integer = 2606865028u;
  static constexpr std::uint32_t ShortDate = 4098107459u;
  static constexpr std::uint32_t ShortTimeSpan = 3679516597u;
  static constexpr std::uint32_t ShortTimeSpan_IncludeHours = 262547768;
};

struct TextVar {
  std::int32_t Int = 0;
  std::optional<std::string> Str;

  TextVar() = default;
  TextVar(std::int32_t value) : Int(value) {}
  TextVar(std::string value) : Str(std::move(value)) {}
  TextVar(const char* value) : Str(value) {}
  std::string ToString() const { return Str ? *Str : std::to_string(Int); }
  bool operator==(const TextVar&) const = default;
};

struct TextForm {
  TextKey Base;
  std::uint32_t Var1Usage = 0, Var2Usage = 0;
  TextVar Var1Value, Var2Value;

  TextForm() = default;
  TextForm(TextKey base) : Base(base) {}
  explicit TextForm(std::int32_t number) : Var1Usage(GlobalTextUsage::Integer), Var1Value(number) {}
  explicit TextForm(std::string text) : Var1Usage(GlobalTextUsage::String), Var1Value(std::move(text)) {}

  static TextForm Build(TextKey base, std::int32_t value) {
    return TextForm(base).SetVar1(GlobalTextUsage::Integer, value);
  }
  static TextForm Build(std::uint32_t usage, std::int32_t value) { return TextForm().SetVar1(usage, value); }
  TextForm& SetVar1(std::uint32_t usage, std::int32_t value) {
    Var1Usage = usage;
    Var1Value = TextVar(value);
    return *this;
  }
  bool IsEmpty() const { return *this == TextForm(); }
  bool operator==(const TextForm&) const = default;
  // "(Common:145515825, 0=0, 0=0)": for logs.
  std::string ToString() const;
};

// Assembles a form one variable at a time: TextFormBuilder(key).Var(usage, value).Var(...).
class TextFormBuilder {
 public:
  explicit TextFormBuilder(TextKey base) { _form.Base = base; }
  TextFormBuilder& Base(TextKey base) {
    _form.Base = base;
    return *this;
  }
  // A third variable throws std::logic_error.
  TextFormBuilder& Var(std::uint32_t usage, TextVar value);
  TextFormBuilder& Var(std::string value) { return Var(GlobalTextUsage::String, TextVar(std::move(value))); }
  TextFormBuilder& Var(std::int32_t value) { return Var(GlobalTextUsage::Integer, TextVar(value)); }
  TextFormBuilder& VarShortDate(std::int32_t days) { return Var(GlobalTextUsage::ShortDate, TextVar(days)); }
  TextFormBuilder& VarShortTimeSpan(std::int32_t seconds) {
    return Var(GlobalTextUsage::ShortTimeSpan, TextVar(seconds));
  }
  operator TextForm() const { return _form; }
  TextForm Form() const { return _form; }

 private:
  TextForm _form;
  int _varIndex = 0;
};

}  // namespace zintra::loc
