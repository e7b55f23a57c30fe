/*
 * Keeps one process-wide pointer to the templates, which a scope sets and later puts back.
 */
#include "modules/framework/screen_templates.h"

#include <stdexcept>

namespace zintra {

namespace {
eng::Templates*& Bound() {
  static eng::Templates* templates = nullptr;
  return templates;
}
}  // namespace

eng::Templates& ScreenTemplates() {
  if (!Bound()) throw std::logic_error("screens are built before the app has bound its templates");
  return *Bound();
}

bool HasScreenTemplates() {
  return Bound() != nullptr;
}

// The templates are not owned and must outlive the scope. Nested scopes must end in reverse order,
// as each restores the pointer it found.
eng::Scope BindScreenTemplates(eng::Templates& templates) {
  eng::Templates* previous = Bound();
  Bound() = &templates;
  return eng::Scope([previous] { Bound() = previous; });
}

}  // namespace zintra
