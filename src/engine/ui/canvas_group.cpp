/*
 * Works out what the groups at and above an object do to it, walking the parent chain afresh on
 * every call, so a changed field shows at the next query.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/object.h"

namespace eng {
namespace {
const RegisterType<CanvasGroup> registered;
}

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& t) {
  t.Base<Component>()
      .Field<&CanvasGroup::alpha>("alpha")
      .Field<&CanvasGroup::interactable>("interactable")
      .Field<&CanvasGroup::blocksRaycasts>("blocksRaycasts")
      .Field<&CanvasGroup::ignoreParentGroups>("ignoreParentGroups");
}

bool CanvasGroup::AllowsInteraction(const Object& object) {
  for (const Object* o = &object; o; o = o->Parent()) {
    auto* g = o->Get<CanvasGroup>();
    if (!g || !g->IsActiveAndEnabled()) continue;
    if (!g->interactable) return false;
    if (g->ignoreParentGroups) return true;
  }
  return true;
}

float CanvasGroup::AlphaOf(const Object& object) {
  float a = 1;
  for (const Object* o = &object; o; o = o->Parent()) {
    auto* g = o->Get<CanvasGroup>();
    if (!g || !g->IsActiveAndEnabled()) continue;
    // Multiplied before the break below, so a group that ignores its parents still counts itself:
    // 0.5 under a parent's 0.2 gives 0.5, not 0.1.
    a *= g->alpha;
    if (g->ignoreParentGroups) break;
  }
  return a;
}

}  // namespace eng
