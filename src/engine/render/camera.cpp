/*
 * Turns a camera's position and half size into its projection matrix and into two mappings between
 * world points and 0..1 view points, each undoing the other.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/screen.h"

namespace eng {

float Camera::Aspect() const {
  if (target) return static_cast<float>(target->Width()) / static_cast<float>(target->Height());
  return LogicalScreen::kCanvasWidth / LogicalScreen::kCanvasHeight;
}

glm::mat4 Camera::ViewProjection() const {
  glm::vec2 h = HalfSize();
  return glm::ortho(position.x - h.x, position.x + h.x, position.y - h.y, position.y + h.y, -1000.0f,
                    1000.0f);
}

glm::vec2 Camera::WorldToView(glm::vec2 world) const {
  glm::vec2 h = HalfSize();
  // With h.x = 9 and position.x = 0, world x 9 gives (9 + 9) / 18 = 1.
  return (world - position + h) / (2.0f * h);
}

glm::vec2 Camera::ViewToWorld(glm::vec2 view) const {
  glm::vec2 h = HalfSize();
  return position - h + view * 2.0f * h;
}

}  // namespace eng
