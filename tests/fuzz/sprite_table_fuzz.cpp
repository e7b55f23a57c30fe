// The sprite table (aa/atlas/sprites.txt): read whole at start, so a damaged one must be a SpriteError
// naming the table and line.
#include <cstdlib>

#include "engine/render/sprite.h"
#include "fuzz.h"

namespace zintra::fuzz {

std::vector<std::string> Seeds() {
  std::string baked = Packaged("aa/atlas/sprites.txt");
  // The first lines of the real table keep the seed small.
  std::size_t cut = 0;
  for (int i = 0; i < 12 && cut != std::string::npos; ++i) cut = baked.find('\n', cut + 1);
  return {
      "zintra-sprites 1\npage ui_0.png 64 32\nsprite ui/button 0 0 0 32 16 16 8 4 4 4 4 0 0 0 0 100\n"
      "sprite ui/dot 0 40 10 8 8 4 4 0 0 0 0 1 1 1 1 100\n",
      baked.substr(0, cut), "zintra-sprites 1\nsprite x 0 0 0 1 1 0 0 0 0 0 0 0 0 0 0 100\n"};
}

}  // namespace zintra::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zintra::fuzz;
  WriteScratch(Scratch() / "aa" / "atlas" / "sprites.txt", Bytes(data, size));
  try {
    eng::SpriteAtlas atlas(Scratch());
    (void)atlas.Addresses();
  } catch (const eng::SpriteError&) {
  }
  return 0;
}
