// A group over a UI subtree: its alpha multiplies down the tree (a group that ignores its parents
// starts afresh), and it can make the subtree non-interactable or let hits pass through it.
#pragma once
#include "engine/scene/component.h"

namespace eng {

class CanvasGroup final : public Component {
 public:
  static void Describe(TypeBuilder<CanvasGroup>& t);

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The group rule, walking up from the object: a live group that is not interactable forbids; one
  // that ignores its parents ends the walk.
  static bool AllowsInteraction(const Object& object);
  // The product of the live groups' alphas at and above the object, by the same walk.
  static float AlphaOf(const Object& object);
};

}  // namespace eng
