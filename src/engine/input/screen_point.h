// Between the canvas (where fingers are) and a camera's world (where colliders are).
#pragma once
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace eng {

inline glm::vec2 CanvasToWorld(const Camera& camera, glm::vec2 canvas) {
  return camera.ViewToWorld(canvas / glm::vec2(LogicalScreen::kCanvasWidth, LogicalScreen::kCanvasHeight));
}
inline glm::vec2 WorldToCanvas(const Camera& camera, glm::vec2 world) {
  return camera.WorldToView(world) * glm::vec2(LogicalScreen::kCanvasWidth, LogicalScreen::kCanvasHeight);
}

}  // namespace eng
