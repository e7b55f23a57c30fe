/*
 * Moves a transform to a world point.
 */
#include "modules/framework/placement.h"

#include "engine/scene/rect_transform.h"

namespace zintra {

void SetWorldPosition(eng::Transform& t, glm::vec3 world) {
  auto* rect = dynamic_cast<eng::RectTransform*>(&t);
  if (!rect) {
    t.SetPosition(world);
    return;
  }
  const auto* parent = t.Parent();
  const glm::mat4 toParent = parent ? parent->WorldToLocal() : glm::mat4(1);
  // Taking the difference of two converted points cancels the parent's translation: under a parent
  // scaled by 2, a world move of 10 becomes 5.
  const glm::vec3 delta =
      glm::vec3(toParent * glm::vec4(world, 1)) - glm::vec3(toParent * glm::vec4(t.Position(), 1));
  rect->anchoredPosition += glm::vec2(delta);
  rect->SetDirty();
}

}  // namespace zintra
