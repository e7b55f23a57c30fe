// The bake's theme files (content/levels/*/*.yaml): what a designer writes. A mistake is a fault with
// a line number, never a crash of the bake.
#include "bake/levels/theme_source.h"
#include "fuzz.h"

#include <fstream>

namespace zintra::fuzz {

// Gives the theme reader whatever bytes arrive by way of a scratch file, since ReadTheme takes a
// path. The seeds are a few real themes, when ZINTRA_CONTENT names their folder, and one small
// theme written here.
std::vector<std::string> Seeds() {
  std::vector<std::string> seeds;
  const char* content = std::getenv("ZINTRA_CONTENT");
  for (const char* kind : {"normal", "hard"}) {
    // Passing an error code makes a folder that cannot be opened an empty loop instead of an
    // exception.
    std::error_code error;
    if (!content) break;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(content) / "levels" / kind, error)) {
      std::ifstream in(entry.path(), std::ios::binary);
      seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      // The count spans both folders: normal stops at 2 seeds and hard at 4, but hard stops after
      // one file if normal gave just one.
      if (seeds.size() % 2 == 0) break;
    }
  }
  seeds.push_back(
      "key: 9\ntheme: Test\nname: {en: \"T\", zh-Hans: \"T\"}\nlevels:\n  - name: {en: \"A\", zh-Hans: "
      "\"A\"}\n"
      "    size: 5\n    pixels: [\"#....\", \".#...\", \"..#..\", \"...#.\", \"....#\"]\n"
      "    colours: {\"#\": \"#5FB98A\"}\n    change: [[0, 0]]\n    cross: [[1, 0]]\n");
  return seeds;
}

}  // namespace zintra::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zintra::fuzz;
  auto file = Scratch() / "levels" / "normal" / "009_Test.yaml";
  WriteScratch(file, Bytes(data, size));
  std::vector<bake::levels::SourceFault> faults;
  (void)bake::levels::ReadTheme(file, faults);
  return 0;
}
