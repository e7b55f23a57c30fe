// The packaged interface fonts and one hidden window, shared by all tests of this folder.
#pragma once
#include <cstdlib>
#include <filesystem>

#include "engine/render/renderer.h"
#include "engine/text/font_stack.h"

namespace eng::test {

inline std::filesystem::path FontFolder() {
  const char* data = std::getenv("ZINTRA_DATA");
  return std::filesystem::path(data ? data : "build/data") / "aa/fonts";
}

inline const FontStack& InterfaceFonts() {
  static FontStack stack({Font::Load(FontFolder() / "Nunito_800ExtraBold.ttf"),
                          Font::Load(FontFolder() / "NotoSansCJK-Bold.ttc", 2)});
  return stack;
}

inline Renderer& SharedRenderer() {
  static Renderer* renderer =
      new Renderer(WindowOptions{.title = "test", .width = 540, .height = 960, .hidden = true});
  return *renderer;
}

}  // namespace eng::test
