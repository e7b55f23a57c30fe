// The packaged interface fonts and one hidden window, shared by all tests of this folder.
#pragma once
#include <filesystem>

#include "engine/render/renderer.h"
#include "engine/text/font_stack.h"
#include "packaged_data.h"

namespace eng::test {

// A folder holding the Latin interface font as a file, for the tests that open a font by path.
inline std::filesystem::path FontFolder() {
  return PackagedFileCopy("Nunito_800ExtraBold", "Nunito_800ExtraBold.ttf").parent_path();
}

inline std::shared_ptr<Font> PackagedFont(const char* address, const char* file, int face = 0) {
  auto view = PackagedData()->Lend(address, file);
  if (!view) throw FontError(std::string("font file ") + file + " is not in the packaged data");
  return Font::FromBytes(view->owner, view->bytes, file, face);
}

inline const FontStack& InterfaceFonts() {
  static FontStack stack({PackagedFont("Nunito_800ExtraBold", "Nunito_800ExtraBold.ttf"),
                          PackagedFont("NotoSansCJK-Bold", "NotoSansCJK-Bold.ttc", 2)});
  return stack;
}

inline Renderer& SharedRenderer() {
  static Renderer* renderer =
      new Renderer(WindowOptions{.title = "test", .width = 540, .height = 960, .hidden = true});
  return *renderer;
}

}  // namespace eng::test
