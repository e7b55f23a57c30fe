#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/render/sprite.h"
#include "engine/render/sprite_mesh.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

fs::path Table(const std::string& text) {
  // A folder of this process: the tests of this file run side by side, as do other checkouts' runs.
  auto dir = fs::temp_directory_path() / ("zintra_sprite_test_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "aa" / "atlas");
  std::ofstream(dir / "aa" / "atlas" / "sprites.txt") << text;
  SavePng(Image(64, 32, {255, 0, 0, 255}), dir / "aa" / "atlas" / "ui_0.png");
  return dir;
}

TEST(SpriteAtlas, ReadsSpritesByAddress) {
  SpriteAtlas atlas(
      Table("zintra-sprites 1\npage ui_0.png 64 32\n"
            "sprite ui/panel 0 16 8 32 16 16 8 4 4 4 4 0 0 0 0 100\n"));
  auto s = atlas.Get("ui/panel");
  EXPECT_EQ(s->texture->Width(), 64);
  // 16 texels in from the left, 8 down from the top of a 32-high page: v from 8/32 to 24/32.
  EXPECT_FLOAT_EQ(s->uv.x, 0.25f);
  EXPECT_FLOAT_EQ(s->uv.y, 0.25f);
  EXPECT_FLOAT_EQ(s->uv.w, 0.75f);
  EXPECT_FLOAT_EQ(s->innerUv.x, 20.0f / 64);
  EXPECT_TRUE(s->Sliced());
  EXPECT_EQ(atlas.Find("ui/none"), nullptr);
  EXPECT_THROW(atlas.Get("ui/none"), SpriteError);
}

TEST(SpriteAtlas, RefusesBrokenTablesNamingTheLine) {
  for (const char* text :
       {"garbage\n", "zintra-sprites 1\nsprite ui/a 0 0 0 1 1 0 0 0 0 0 0 0 0 0 0 100\n",
        "zintra-sprites 1\npage ui_0.png 64 32\nsprite ui/a 0 60 0 8 8 0 0 0 0 0 0 0 0 0 0 100\n",
        // cut short mid-record: the last number still reads, but the line never ended
        "zintra-sprites 1\npage ui_0.png 64 32\nsprite ui/a 0 0 0 8 8 0 0 0 0 0 0 0 0 0 0 10"}) {
    EXPECT_THROW(SpriteAtlas{Table(text)}, SpriteError) << text;
  }
  try {
    SpriteAtlas atlas(fs::temp_directory_path() / "zintra_no_data");
    FAIL();
  } catch (const SpriteError& e) {
    EXPECT_NE(std::string(e.what()).find("sprites.txt"), std::string::npos);
  }
}

TEST(SpriteMesh, TilesCutTheLastTile) {
  auto sprite = Sprite::FromTexture(Texture::Create(10, 10), {0, 0}, {}, 10);  // a 1 x 1 unit tile
  Mesh mesh;
  BuildTiledSprite(mesh, *sprite, {2.5f, 1});
  ASSERT_EQ(mesh.vertices.size(), 12u);
  EXPECT_FLOAT_EQ(mesh.vertices[11].position.x, 2.5f);
  EXPECT_FLOAT_EQ(mesh.vertices[11].uv.x, 0.5f);
  BuildSimpleSprite(mesh, *sprite, {}, {2, 3});
  EXPECT_FLOAT_EQ(mesh.vertices[3].position.y, 3);
  // Borders wider than the size shrink to fit.
  auto framed = Sprite::FromTexture(Texture::Create(10, 10), {0, 0}, {4, 4, 4, 4}, 1);
  BuildSlicedSprite(mesh, *framed, {4, 20});
  for (const auto& v : mesh.vertices) EXPECT_LE(v.position.x, 4.0f);
}

}  // namespace
}  // namespace eng
