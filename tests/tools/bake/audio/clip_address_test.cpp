#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "bake/stage.h"
#include "engine/reflect/type.h"
#include "engine/scene/component.h"
#include "temp_dir.h"

namespace bake {
namespace {

// A component that names a clip, as a popup names its opening sound.
class Chime final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<Chime>& t) {
    t.Base<eng::Component>().Field<&Chime::clip>("clip", eng::AssetAddress);
  }
  std::string clip;
};
const eng::RegisterType<Chime> registered;

// The sound stage writes its clips before the templates are checked, so a template that names a
// clip nobody wrote is refused on its line, and one that names a written clip bakes.
TEST(ClipAddresses, ATemplateNamingAnUnknownClipIsRefusedOnItsLine) {
  auto dir = eng::testing::FreshTempDir("clip-addresses");
  auto write = [&](const fs::path& path, const std::string& text) {
    fs::create_directories((dir / "content" / path).parent_path());
    std::ofstream(dir / "content" / path) << text;
  };
  write("audio/sfx/Sfx_Ding.notes", "tempo 120\ntail 0.2\nvoice bell celesta\n\nsection A\nbell c6:s\n");
  write("templates/good.yaml", "components:\n  - {type: Chime, clip: Sfx_Ding}\n");
  write("templates/bad.yaml", "components:\n  - {type: Chime, clip: Sfx_Dong}\n");

  Context context(dir / "content", dir / "out", dir / "cache", dir / "packs");
  std::vector<std::unique_ptr<Stage>> stages;
  for (auto make : Stages()) {
    auto stage = make();
    if (stage->Name() == "audio" || stage->Name() == "templates") stages.push_back(std::move(stage));
  }
  ASSERT_EQ(stages.size(), 2u);
  std::sort(stages.begin(), stages.end(), [](auto& a, auto& b) { return a->Order() < b->Order(); });
  for (auto& stage : stages) stage->Run(context);

  std::string all;
  for (auto& f : context.Faults()) all += f.file + ":" + std::to_string(f.line) + ": " + f.message + "\n";
  ASSERT_EQ(context.Faults().size(), 1u) << all;
  const Fault& fault = context.Faults()[0];
  EXPECT_EQ(fs::path(fault.file).filename(), "bad.yaml");
  EXPECT_EQ(fault.line, 2);
  EXPECT_NE(fault.message.find("Sfx_Dong"), std::string::npos) << fault.message;
  EXPECT_TRUE(fs::exists(dir / "out/aa/audio/Sfx_Ding.ogg"));
  EXPECT_TRUE(fs::exists(dir / "out/aa/templates/good.flex"));
}

}  // namespace
}  // namespace bake
