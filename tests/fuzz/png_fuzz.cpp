// PNG: level pictures and atlas pages are packaged files a damaged install can spoil. Every picture
// is decoded or refused with ImageError naming it.
#include <cstdlib>

#include "engine/render/image.h"
#include "fuzz.h"

namespace zintra::fuzz {

std::vector<std::string> Seeds() {
  eng::Image small(5, 3, {200, 40, 90, 255});
  small.Set(1, 1, {0, 0, 0, 0});
  eng::Image level(15, 15, {255, 255, 255, 0});
  for (int i = 0; i < 15; ++i) level.Set(i, i, {20, 120, 200, 255});
  return {eng::EncodePng(small), eng::EncodePng(level), Packaged("Resources/NonogramLevels/001/01.png"),
          Packaged("Resources/NonogramLevels/002/05.png")};
}

}  // namespace zintra::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    auto image = eng::DecodePng({data, size}, "Resources/NonogramLevels/001/01.png");
    if (image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) std::abort();
  } catch (const eng::ImageError&) {
  }
  return 0;
}
