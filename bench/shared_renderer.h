// One hidden 1080 x 1920 window for every drawing benchmark of the program: a second GL context
// would fight the first for being current.
#pragma once
#include "engine/render/renderer.h"

namespace bench {

inline eng::Renderer& SharedRenderer() {
  static eng::Renderer renderer(
      eng::WindowOptions{.title = "bench", .width = 1080, .height = 1920, .hidden = true});
  return renderer;
}

}  // namespace bench
