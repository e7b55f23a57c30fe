// A texture lives in memory first and is uploaded before the first draw that uses it, so textures can be
// made, written and read without a window (tests, the bake, the driver before `draw on`).
// Texel rows are bottom first and uv (0, 0) is the lower-left corner, as canvas y points up.
// RGBA8 texels are premultiplied by alpha; Alpha8 texels sample as premultiplied white (a, a, a, a).
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/image.h"

namespace eng {

enum class TextureFormat : std::uint8_t { Rgba8, Alpha8 };
enum class TextureFilter : std::uint8_t { Linear, Point };
enum class TextureWrap : std::uint8_t { Clamp, Repeat };
enum class RowOrder : std::uint8_t { BottomFirst, TopFirst };

class Texture {
 public:
  // Cleared to transparent.
  static std::shared_ptr<Texture> Create(int width, int height, TextureFormat format = TextureFormat::Rgba8);
  // Straight alpha in, premultiplied texels out; rows flipped to bottom first.
  static std::shared_ptr<Texture> FromImage(const Image& image);
  static std::shared_ptr<Texture> Load(const std::filesystem::path& png);  // ImageError naming the file
  // One opaque white texel: what an untextured draw samples.
  static const std::shared_ptr<Texture>& White();

  Texture(int width, int height, TextureFormat format);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return _width; }
  int Height() const { return _height; }
  TextureFormat Format() const { return _format; }
  int BytesPerTexel() const { return _format == TextureFormat::Rgba8 ? 4 : 1; }
  std::uint32_t Id() const { return _id; }  // unique for the run; batching compares it

  TextureFilter Filter() const { return _filter; }
  TextureWrap Wrap() const { return _wrap; }
  void SetFilter(TextureFilter filter);
  void SetWrap(TextureWrap wrap);

  // Copies a w x h block of texels to (x, y); `texels` holds w * h texels, `stride` bytes a row (0: packed).
  // Only the changed rows are uploaded again. Throws std::out_of_range when the block leaves the texture.
  void Write(int x, int y, int w, int h, std::span<const std::uint8_t> texels, int stride = 0,
             RowOrder rows = RowOrder::BottomFirst);
  // Direct access for texel-by-texel writes; call Changed() afterwards.
  std::span<std::uint8_t> Texels() { return _texels; }
  std::span<const std::uint8_t> Texels() const { return _texels; }
  void Changed() { MarkRows(0, _height); }
  // Straight-alpha copy, rows top first (for PNG).
  Image ToImage() const;

  // Renderer internals: the GL name, uploading what changed first.
  std::uint32_t Bind();
  void AdoptGpu(std::uint32_t glName);  // render targets own their texture's storage on the GPU

 private:
  void MarkRows(int from, int to);

  int _width, _height;
  TextureFormat _format;
  TextureFilter _filter = TextureFilter::Linear;
  TextureWrap _wrap = TextureWrap::Clamp;
  std::uint32_t _id;
  std::vector<std::uint8_t> _texels;
  std::uint32_t _gl = 0;
  std::uint64_t _glGeneration = 0;   // the context the name belongs to
  int _dirtyFrom = 0, _dirtyTo = 0;  // rows to upload
  bool _samplerDirty = true;
  bool _gpuOwned = false;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace eng
