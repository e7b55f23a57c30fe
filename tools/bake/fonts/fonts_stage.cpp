// Packages the interface's fonts: the game's Latin face from the npm packs and the CJK face behind it
// from the system's fonts. Each is opened with the engine's own loader, so a file the game could not
// use refuses the bake here rather than at start.
#include <filesystem>

#include "bake/stage.h"
#include "engine/text/font.h"

namespace bake {
namespace {

struct Source {
  fs::path path;
  bool inPacks;
  const char* whereFrom;
};

class FontsStage : public Stage {
 public:
  std::string_view Name() const override { return "fonts"; }
  int Order() const override { return 10; }

  void Run(Context& context) override {
    const Source sources[] = {
        {"@expo-google-fonts/nunito/800ExtraBold/Nunito_800ExtraBold.ttf", true,
         "the npm package @expo-google-fonts/nunito (npm ci)"},
        {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", false, "the Debian package fonts-noto-cjk"},
    };
    for (const auto& source : sources) {
      fs::path path = source.inPacks ? context.packs / source.path : source.path;
      std::error_code ec;
      if (!fs::is_regular_file(path, ec)) {
        context.Refuse(
            path, 0,
            fmt::format("font {} is missing; it comes from {}", path.filename().string(), source.whereFrom));
        continue;
      }
      try {
        eng::Font::Load(path);
      } catch (const eng::FontError& e) {
        context.Refuse(path, 0, e.what());
        continue;
      }
      context.Write(fs::path("aa/fonts") / path.filename(), ReadFile(path));
    }
  }
};

RegisterStage<FontsStage> registered;

}  // namespace
}  // namespace bake
