// Pixels in memory and PNG files. An Image holds straight-alpha RGBA8, rows top first (as PNG does).
#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/color.h"

namespace eng {

// A missing or corrupt picture; the message names the file.
struct ImageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4

  Image() = default;
  Image(int w, int h, Color32 fill = {0, 0, 0, 0});
  Color32 At(int x, int y) const;  // y from the top
  void Set(int x, int y, Color32 c);
};

Image DecodePng(std::span<const std::uint8_t> bytes, const std::string& name);
Image LoadPng(const std::filesystem::path& path);
// The same image gives the same bytes on every run and machine.
std::string EncodePng(const Image& image);
// The same without the alpha channel: 24-bit RGB pixels, for pictures that are always opaque.
std::string EncodePngRgb(const Image& image);
void SavePng(const Image& image, const std::filesystem::path& path);

}  // namespace eng
