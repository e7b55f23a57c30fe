// The logical screen: a portrait canvas of 1080 x 1920 units, letterboxed into whatever the window is.
#pragma once
#include <glm/glm.hpp>

namespace eng {

struct LogicalScreen {
  static constexpr float kCanvasWidth = 1080, kCanvasHeight = 1920;

  int windowWidth = 540, windowHeight = 960;  // drawable pixels

  // The canvas's rectangle in window pixels, from the lower-left corner (as GL counts).
  struct Rect {
    int x, y, width, height;
  };
  Rect Viewport() const;
  float PixelsPerUnit() const { return Viewport().width / kCanvasWidth; }
  // Window pixels from the top left (as the mouse and the driver count) <-> canvas units, y up.
  glm::vec2 WindowToCanvas(glm::vec2 pixel) const;
  glm::vec2 CanvasToWindow(glm::vec2 canvas) const;
};

}  // namespace eng
