/*
 * Divides 9, half the fixed world width, by the width-to-height ratio: a ratio of 0.5 gives 18.
 */
#include "modules/framework/camera_ortho_size.h"

#include "engine/render/screen.h"

namespace zintra {

float CameraOrthoSizeCalculator::Calculate(float widthOverHeight) {
  return 9.0f / widthOverHeight;
}

float CameraOrthoSizeCalculator::Calculate() {
  return Calculate(eng::LogicalScreen::kCanvasWidth / eng::LogicalScreen::kCanvasHeight);
}

}  // namespace zintra
