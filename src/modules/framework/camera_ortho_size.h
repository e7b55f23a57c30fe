// The world camera's orthographic size for the screen: the world is 18 units wide whatever the
// screen's shape, so the half height follows the width-to-height ratio.
#pragma once

namespace zintra {

struct CameraOrthoSizeCalculator {
  // 9 divided by the width-to-height ratio; the portrait canvas gives 16.
  static float Calculate(float widthOverHeight);
  // For the logical screen the game draws into.
  static float Calculate();
};

}  // namespace zintra
