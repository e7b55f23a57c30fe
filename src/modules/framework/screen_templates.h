// The templates that the app-wide views are built from by address (the spinner, toasts, tooltips,
// touch blocks, popup and activity containers). Bound once by the app while it runs.
#pragma once
#include "engine/core/scope.h"
#include "engine/templates/templates.h"

namespace zintra {

// Throws when the app has bound none.
eng::Templates& ScreenTemplates();
bool HasScreenTemplates();
[[nodiscard]] eng::Scope BindScreenTemplates(eng::Templates& templates);

}  // namespace zintra
