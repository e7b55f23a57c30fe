#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>

#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace eng {
namespace {

TEST(Texture, WritesRowsInEitherOrderAndRefusesBlocksOutside) {
  auto t = Texture::Create(3, 2, TextureFormat::Alpha8);
  const std::uint8_t rows[] = {1, 2, 3, 4};  // 2 x 2, row 0 first
  t->Write(1, 0, 2, 2, rows, 0, RowOrder::TopFirst);
  EXPECT_EQ(t->Texels()[1], 3);  // bottom row takes the last source row
  EXPECT_EQ(t->Texels()[3 + 2], 2);
  EXPECT_THROW(t->Write(2, 0, 2, 1, rows), std::out_of_range);
  EXPECT_THROW(t->Write(0, 0, 3, 2, rows), std::out_of_range);  // too few texels
}

TEST(Texture, PngRoundTripsThroughPremultipliedTexels) {
  Image image(2, 2, {10, 20, 30, 255});
  image.Set(1, 0, {200, 100, 50, 128});
  auto t = Texture::FromImage(image);
  EXPECT_EQ(t->Texels()[(1 * 2 + 1) * 4 + 0], 100);  // top-right, premultiplied, now in the upper row
  Image back = DecodePng(std::span(reinterpret_cast<const std::uint8_t*>(EncodePng(t->ToImage()).data()),
                                   EncodePng(t->ToImage()).size()),
                         "round trip");
  EXPECT_EQ(back.At(0, 0), (Color32{10, 20, 30, 255}));
  Color32 c = back.At(1, 0);
  EXPECT_NEAR(c.r, 200, 2);
  EXPECT_EQ(c.a, 128);
  EXPECT_EQ(EncodePng(image), EncodePng(image));
}

TEST(Texture, MissingOrCorruptPngNamesTheFile) {
  auto dir = std::filesystem::temp_directory_path() / ("zintra_texture_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "bad.png") << "not a png";
  for (auto name : {"bad.png", "absent.png"}) {
    try {
      Texture::Load(dir / name);
      FAIL() << name;
    } catch (const ImageError& e) {
      EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
    }
  }
}

// A header claiming 30000 x 30000 pixels is refused before room is made for them (3.6 GB).
TEST(Texture, APngLargerThanAnyPictureIsRefusedFromItsHeader) {
  std::string png = EncodePng(Image(1, 1));
  // The header chunk's data follows the signature, its length and its type: width, then height.
  for (std::size_t at : {16u, 20u})
    for (std::size_t i = 0; i < 4; ++i) png[at + i] = "\x00\x00\x75\x30"[i];
  auto crc = crc32(0, reinterpret_cast<const Bytef*>(png.data() + 12), 17);
  for (std::size_t i = 0; i < 4; ++i) png[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
  try {
    DecodePng(std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()), "01.png");
    FAIL();
  } catch (const ImageError& e) {
    EXPECT_NE(std::string(e.what()).find("01.png: 30000 x 30000 pixels"), std::string::npos) << e.what();
  }
}

TEST(LogicalScreen, LetterboxesThePortraitCanvas) {
  struct Case {
    int w, h;
    LogicalScreen::Rect view;
  } cases[] = {
      {540, 960, {0, 0, 540, 960}},
      {1000, 960, {230, 0, 540, 960}},  // bars left and right
      {540, 1200, {0, 120, 540, 960}},  // bars above and below
  };
  for (const auto& c : cases) {
    LogicalScreen s{c.w, c.h};
    auto v = s.Viewport();
    EXPECT_EQ(std::tie(v.x, v.y, v.width, v.height),
              std::tie(c.view.x, c.view.y, c.view.width, c.view.height));
  }
  LogicalScreen wide{1000, 960};
  glm::vec2 canvas = wide.WindowToCanvas({230, 0});  // top-left of the canvas
  EXPECT_NEAR(canvas.x, 0, 1e-3);
  EXPECT_NEAR(canvas.y, 1920, 1e-3);
  glm::vec2 back = wide.CanvasToWindow({540, 960});
  EXPECT_NEAR(back.x, 500, 1e-3);
  EXPECT_NEAR(back.y, 480, 1e-3);
}

}  // namespace
}  // namespace eng
