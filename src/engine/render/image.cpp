/*
 * Converts between PNG data and straight-alpha RGBA8 pixels in memory with libpng's simplified
 * API. Loading reads the whole file and hands the bytes to the memory decoder. Saving encodes in
 * memory before it opens the file, so a failed encode leaves an existing file untouched. Failures
 * are thrown as ImageError.
 */
#include "engine/render/image.h"

#include <png.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace eng {

Image::Image(int w, int h, Color32 fill) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4) {
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    rgba[i] = fill.r, rgba[i + 1] = fill.g, rgba[i + 2] = fill.b, rgba[i + 3] = fill.a;
  }
}

// A pixel starts at byte (y * width + x) * 4: in a picture 10 wide, (3, 2) starts at byte 92. The
// coordinates are not checked, so callers must keep them inside the picture.
Color32 Image::At(int x, int y) const {
  const auto* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, Color32 c) {
  auto* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
}

Image DecodePng(std::span<const std::uint8_t> bytes, const std::string& name) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
    throw ImageError(name + ": not a readable PNG (" + png.message + ")");
  }
  // The header's size is believed only up to what a picture here may be (atlas pages are 2048 a
  // side): a PNG of a few hundred bytes claiming 30000 x 30000 pixels made room for 3.6 GB first.
  constexpr png_uint_32 kMaxSide = 8192;
  // Checked before any pixel memory is reserved; at the limit the buffer is 8192 * 8192 * 4 bytes,
  // 256 MiB.
  if (png.width > kMaxSide || png.height > kMaxSide) {
    auto size = std::to_string(png.width) + " x " + std::to_string(png.height);
    png_image_free(&png);
    throw ImageError(name + ": " + size + " pixels is larger than a picture may be (" +
                     std::to_string(kMaxSide) + " a side)");
  }
  // libpng converts palette, grey or 16-bit files to this format. PNG_IMAGE_SIZE depends on it, so
  // it must be set before the resize.
  png.format = PNG_FORMAT_RGBA;
  Image image;
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.rgba.resize(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
    // The message lives inside png, so it is copied before the free.
    std::string why = png.message;
    png_image_free(&png);
    throw ImageError(name + ": corrupt PNG (" + why + ")");
  }
  return image;
}

Image LoadPng(const std::filesystem::path& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) throw ImageError(path.string() + ": missing");
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  return DecodePng(bytes, path.string());
}

namespace {

std::string Encode(const Image& image, std::uint32_t format, const void* pixels) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = format;
  png_alloc_size_t size = 0;
  // With a null buffer this call just works out the size; the second call below writes the bytes.
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, pixels, 0, nullptr)) {
    throw ImageError(std::string("cannot encode PNG: ") + png.message);
  }
  std::string out(size, '\0');
  if (!png_image_write_to_memory(&png, out.data(), &size, 0, pixels, 0, nullptr)) {
    throw ImageError(std::string("cannot encode PNG: ") + png.message);
  }
  out.resize(size);
  return out;
}

}  // namespace

std::string EncodePng(const Image& image) {
  return Encode(image, PNG_FORMAT_RGBA, image.rgba.data());
}

std::string EncodePngRgb(const Image& image) {
  const std::size_t pixels = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
  std::vector<std::uint8_t> rgb(pixels * 3);
  // The second condition stops at the end of a short rgba buffer, leaving the remaining pixels
  // black. Pixel 1 copies bytes 4 to 6 into bytes 3 to 5.
  for (std::size_t p = 0; p < pixels && 4 * p + 2 < image.rgba.size(); ++p)
    for (std::size_t c = 0; c < 3; ++c) rgb[3 * p + c] = image.rgba[4 * p + c];
  return Encode(image, PNG_FORMAT_RGB, rgb.data());
}

void SavePng(const Image& image, const std::filesystem::path& path) {
  std::string bytes = EncodePng(image);
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // One check covers a file that did not open and a write that the stream reported as failed.
  if (!f) throw ImageError(path.string() + ": cannot write");
}

}  // namespace eng
