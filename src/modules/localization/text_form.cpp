/*
 * Prints a form for logs and fills a form's two variable slots in the order of the Var calls.
 */
#include "modules/localization/text_form.h"

#include <stdexcept>

namespace zintra::loc {

std::string TextForm::ToString() const {
  return "(" + Base.ToString() + ", " + std::to_string(Var1Usage) + "=" + Var1Value.ToString() + ", " +
         std::to_string(Var2Usage) + "=" + Var2Value.ToString() + ")";
}

// The index moves on only after a value is stored, so a refused third variable leaves the form as
// it was.
TextFormBuilder& TextFormBuilder::Var(std::uint32_t usage, TextVar value) {
  if (_varIndex == 0) {
    _form.Var1Usage = usage;
    _form.Var1Value = std::move(value);
  } else if (_varIndex == 1) {
    _form.Var2Usage = usage;
    _form.Var2Value = std::move(value);
  } else {
    throw std::logic_error("a text form holds two variables at most");
  }
  ++_varIndex;
  return *this;
}

}  // namespace zintra::loc
