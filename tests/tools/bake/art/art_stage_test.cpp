/*
 * Bakes small SVG pictures from a temporary folder and checks the atlas left on disk, what a
 * rebuild changes and the faults reported. Put writes the input, Bake runs the art stage alone,
 * and the results are read back through the sprite atlas or from the page's PNG. Bakes in one test
 * share only the folder, so the data and cache one leaves behind are there for the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "bake/stage.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"

namespace bake {
namespace {

struct ArtBake : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("zintra_art_" + std::to_string(::getpid()));
  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir / "content" / "art" / "ui");
  }
  void TearDown() override { fs::remove_all(dir); }
  // The folder part of rel must already exist, because ofstream creates none and a failed open
  // goes unnoticed here. The temporary stream closes at the end of its statement, so the text is
  // on disk before Bake reads it.
  void Put(const std::string& rel, const std::string& text) {
    std::ofstream(dir / "content" / "art" / rel) << text;
  }
  static std::string Square(int size, const char* fill) {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(size) + "' height='" +
           std::to_string(size) + "'><rect width='100%' height='100%' fill='" + fill + "'/></svg>";
  }
  std::vector<Fault> Bake() {
    Context context(dir / "content", dir / "data", dir / "cache", dir / "packs");
    for (auto make : Stages()) {
      auto stage = make();
      if (stage->Name() == "art") stage->Run(context);
    }
    return context.Faults();
  }
};

TEST_F(ArtBake, PacksPicturesTheRendererFindsByAddress) {
  Put("ui/panel.svg", Square(10, "#FEFAF0"));
  Put("ui/coin.svg", Square(8, "#FFC857"));
  Put("ui/art.yaml",
      "scale: 2\npixels_per_unit: 50\nsprites:\n  panel: {border: [2, 2, 2, 3], pivot: [0, 0]}\n");
  ASSERT_TRUE(Bake().empty());
  eng::SpriteAtlas atlas(dir / "data");
  auto panel = atlas.Get("ui/panel");
  // Scale 2 turns 10 x 10 into 20 x 20 and the border 2, 2, 2, 3 into 4, 4, 4, 6; pivot and
  // pixels_per_unit stay unscaled.
  EXPECT_EQ(panel->size, glm::vec2(20, 20));
  EXPECT_EQ(panel->border, glm::vec4(4, 4, 4, 6));
  EXPECT_EQ(panel->pivot, glm::vec2(0, 0));
  EXPECT_EQ(panel->pixelsPerUnit, 50);
  auto coin = atlas.Get("ui/coin");
  EXPECT_EQ(coin->texture, panel->texture);  // one atlas, one page
  // The coin's pixels are where its uvs say, with its edge copied around it.
  eng::Image page = eng::LoadPng(dir / "data" / "aa" / "atlas" / "ui_0.png");
  // uv.x is the left edge and uv.w the top, with v rising from the bottom while rows count from
  // the top, hence the subtraction. Rounding keeps a value like 11.9999 from landing one pixel
  // short.
  int x = static_cast<int>(std::lround(coin->uv.x * page.width));
  int y = page.height - static_cast<int>(std::lround(coin->uv.w * page.height));
  EXPECT_EQ(page.At(x, y), (eng::Color32{0xFF, 0xC8, 0x57, 255}));
  EXPECT_EQ(page.At(x - 1, y), (eng::Color32{0xFF, 0xC8, 0x57, 255}));
}

TEST_F(ArtBake, SameBytesEveryTimeAndOnlyChangedFilesWritten) {
  Put("ui/a.svg", Square(12, "#F4846F"));
  Put("ui/b.svg", Square(6, "#6CC5A1"));
  ASSERT_TRUE(Bake().empty());
  const fs::path page = dir / "data" / "aa" / "atlas" / "ui_0.png";
  std::string first = ReadFile(page);
  auto stamp = fs::last_write_time(page);
  // With the cache gone the second bake cannot lean on it, so equal bytes come from repeatable
  // work.
  fs::remove_all(dir / "cache");
  ASSERT_TRUE(Bake().empty());
  EXPECT_EQ(ReadFile(page), first);
  EXPECT_EQ(fs::last_write_time(page), stamp);
  fs::remove(dir / "content" / "art" / "ui" / "a.svg");
  fs::create_directories(dir / "content" / "art" / "icons");
  fs::rename(dir / "content" / "art" / "ui" / "b.svg", dir / "content" / "art" / "icons" / "b.svg");
  ASSERT_TRUE(Bake().empty());
  EXPECT_FALSE(fs::exists(page));  // the emptied atlas leaves no page behind
  EXPECT_NE(eng::SpriteAtlas(dir / "data").Find("icons/b"), nullptr);
}

TEST_F(ArtBake, RefusesBadPicturesAndSettingsNamingFileAndLine) {
  struct Case {
    const char* yaml;
    // Null means a sound 10 x 10 square, for which the side borders 6 + 6 = 12 are too wide.
    const char* svg;
    const char* file;
    int line;
    const char* says;
  } cases[] = {
      {"scale: 2\ncolour: red\n", nullptr, "art.yaml", 2, "unknown art setting"},
      {"sprites:\n  p: {border: [1, 1]}\n", nullptr, "art.yaml", 2, "bad value for border"},
      {"sprites:\n  ghost: {pivot: [0, 0]}\n", nullptr, "art.yaml", 2, "no ghost.svg"},
      {"sprites:\n  p: {border: [6, 0, 6, 0]}\n", nullptr, "art.yaml", 2, "wider than the picture"},
      {"scale: -1\n", nullptr, "art.yaml", 1, "positive"},
      {"", "<svg", "p.svg", 0, "cannot read"},
  };
  for (const auto& c : cases) {
    // Run again by hand so that no picture, setting or cache entry of the previous case remains.
    SetUp();
    Put("ui/p.svg", c.svg ? c.svg : Square(10, "#000000"));
    Put("ui/art.yaml", c.yaml);
    auto faults = Bake();
    ASSERT_FALSE(faults.empty()) << c.says;
    EXPECT_EQ(fs::path(faults[0].file).filename(), c.file) << c.says;
    EXPECT_EQ(faults[0].line, c.line) << c.says;
    EXPECT_NE(faults[0].message.find(c.says), std::string::npos) << faults[0].message;
  }
}

}  // namespace
}  // namespace bake
