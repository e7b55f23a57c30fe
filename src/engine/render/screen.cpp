/*
 * Fits the fixed canvas into the window and converts points both ways, with Viewport as the shared
 * basis and a y flip between the window's top-left origin and the canvas's lower-left one.
 */
#include "engine/render/screen.h"

#include <cmath>

namespace eng {

LogicalScreen::Rect LogicalScreen::Viewport() const {
  // The largest 9:16 rectangle that fits, centred; the rest are bars.
  const double aspect = kCanvasWidth / kCanvasHeight;
  int w = windowWidth, h = windowHeight;
  if (w <= 0 || h <= 0) return {0, 0, 0, 0};
  if (static_cast<double>(w) / h > aspect) {
    // Too wide, so the bars go left and right: a 1000 x 960 window gives width 540 at x 230.
    w = static_cast<int>(std::lround(h * aspect));
  } else {
    h = static_cast<int>(std::lround(w / aspect));
  }
  return {(windowWidth - w) / 2, (windowHeight - h) / 2, w, h};
}

glm::vec2 LogicalScreen::WindowToCanvas(glm::vec2 pixel) const {
  Rect v = Viewport();
  // An empty viewport would mean dividing by zero below.
  if (v.width == 0) return {0, 0};
  float fromBottom = static_cast<float>(windowHeight) - pixel.y;
  return {(pixel.x - v.x) * kCanvasWidth / v.width, (fromBottom - v.y) * kCanvasHeight / v.height};
}

glm::vec2 LogicalScreen::CanvasToWindow(glm::vec2 canvas) const {
  Rect v = Viewport();
  float x = v.x + canvas.x * v.width / kCanvasWidth;
  float fromBottom = v.y + canvas.y * v.height / kCanvasHeight;
  return {x, static_cast<float>(windowHeight) - fromBottom};
}

}  // namespace eng
