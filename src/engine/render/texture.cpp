/*
 * Keeps texels in memory and brings a GL texture up to date with them when it is bound. Writes
 * change the memory copy and widen one span of dirty rows; Bind creates the GL texture if the
 * current context has none, and otherwise sends just that span. The memory copy outlives the
 * upload, so a new context can be filled from it. Textures adopted from a render target are the
 * exception: their storage is on the GPU alone and cannot be rebuilt here.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <atomic>
#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/render/gpu.h"

namespace eng {
namespace {

// Atomic, so textures made on different threads still get distinct ids.
std::atomic<std::uint32_t> nextId{1};

}  // namespace

Texture::Texture(int width, int height, TextureFormat format)
    : _width(width), _height(height), _format(format), _id(nextId++) {
  // This must come before the allocation, where a negative size cast to size_t would become a huge
  // count.
  if (width <= 0 || height <= 0) {
    throw std::invalid_argument("texture size must be positive, not " + std::to_string(width) + " x " +
                                std::to_string(height));
  }
  _texels.assign(static_cast<std::size_t>(width) * height * BytesPerTexel(), 0);
  // A new texture starts with all rows dirty, which is why FromImage and White can fill the texels
  // without marking them.
  _dirtyTo = height;
}

Texture::~Texture() {
  // A name from an earlier context is left alone, because the same number may now belong to
  // another texture.
  if (_gl && _glGeneration == gpu::Generation()) {
    GLuint name = _gl;
    glDeleteTextures(1, &name);
  }
}

std::shared_ptr<Texture> Texture::Create(int width, int height, TextureFormat format) {
  return std::make_shared<Texture>(width, height, format);
}

std::shared_ptr<Texture> Texture::FromImage(const Image& image) {
  auto t = Create(image.width, image.height);
  const std::size_t row = static_cast<std::size_t>(image.width) * 4;
  for (int y = 0; y < image.height; ++y) {
    const std::uint8_t* src = &image.rgba[static_cast<std::size_t>(image.height - 1 - y) * row];
    std::uint8_t* dst = &t->_texels[static_cast<std::size_t>(y) * row];
    for (std::size_t i = 0; i < row; i += 4) {
      unsigned a = src[i + 3];
      // Adding 127 rounds to nearest: 3 at alpha 128 gives (384 + 127) / 255 = 2, where plain
      // division would give 1.
      dst[i] = static_cast<std::uint8_t>((src[i] * a + 127) / 255);
      dst[i + 1] = static_cast<std::uint8_t>((src[i + 1] * a + 127) / 255);
      dst[i + 2] = static_cast<std::uint8_t>((src[i + 2] * a + 127) / 255);
      dst[i + 3] = static_cast<std::uint8_t>(a);
    }
  }
  return t;
}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& png) {
  return FromImage(LoadPng(png));
}

const std::shared_ptr<Texture>& Texture::White() {
  static const std::shared_ptr<Texture> white = [] {
    auto t = Create(1, 1);
    std::memset(t->_texels.data(), 255, 4);
    return t;
  }();
  return white;
}

void Texture::SetFilter(TextureFilter filter) {
  // The |= keeps a change that still waits for Bind when the same value is set again.
  _samplerDirty |= filter != _filter;
  _filter = filter;
}

void Texture::SetWrap(TextureWrap wrap) {
  _samplerDirty |= wrap != _wrap;
  _wrap = wrap;
}

void Texture::Write(int x, int y, int w, int h, std::span<const std::uint8_t> texels, int stride,
                    RowOrder rows) {
  if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > _width || y + h > _height) {
    throw std::out_of_range("texture write of " + std::to_string(w) + " x " + std::to_string(h) + " at (" +
                            std::to_string(x) + ", " + std::to_string(y) + ") leaves the " +
                            std::to_string(_width) + " x " + std::to_string(_height) + " texture");
  }
  if (_gpuOwned) throw std::logic_error("a render target's texture is written by drawing into it");
  const int bpp = BytesPerTexel();
  const std::size_t rowBytes = static_cast<std::size_t>(w) * bpp;
  if (stride == 0) stride = static_cast<int>(rowBytes);
  // The last row needs its own bytes but not a full stride: 3 rows of 8 bytes at stride 16 take 16
  // * 2 + 8 = 40 bytes, not 48.
  if (h > 0 && texels.size() < static_cast<std::size_t>(stride) * (h - 1) + rowBytes) {
    throw std::out_of_range("texture write: fewer texels than the block needs");
  }
  for (int r = 0; r < h; ++r) {
    // For a top-first block of 3 rows, the lowest destination row reads source row 2.
    int srcRow = rows == RowOrder::BottomFirst ? r : h - 1 - r;
    std::memcpy(&_texels[(static_cast<std::size_t>(y + r) * _width + x) * bpp],
                &texels[static_cast<std::size_t>(srcRow) * stride], rowBytes);
  }
  MarkRows(y, y + h);
}

void Texture::MarkRows(int from, int to) {
  // An empty span is replaced, not widened: merging rows 10 to 12 into 0 to 0 would upload rows 0
  // to 12. Two separate dirty blocks do merge into one span, including the rows between them.
  if (_dirtyFrom >= _dirtyTo) {
    _dirtyFrom = from, _dirtyTo = to;
  } else {
    _dirtyFrom = std::min(_dirtyFrom, from), _dirtyTo = std::max(_dirtyTo, to);
  }
}

Image Texture::ToImage() const {
  Image image(_width, _height);
  if (_gpuOwned) return image;
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) {
      const std::uint8_t* p = &_texels[(static_cast<std::size_t>(y) * _width + x) * BytesPerTexel()];
      Color32 c;
      if (_format == TextureFormat::Alpha8) {
        c = {255, 255, 255, p[0]};
      } else {
        unsigned a = p[3];
        auto un = [a](unsigned v) {
          // Undoes the premultiply with rounding: 100 at alpha 128 gives 25564 / 128 = 199. The
          // clamp covers colours stored larger than their alpha, and alpha 0 yields 0 instead of a
          // division by zero.
          return static_cast<std::uint8_t>(a ? std::min(255u, (v * 255 + a / 2) / a) : 0);
        };
        c = {un(p[0]), un(p[1]), un(p[2]), p[3]};
      }
      image.Set(x, _height - 1 - y, c);
    }
  }
  return image;
}

void Texture::AdoptGpu(std::uint32_t glName) {
  _gl = glName;
  _glGeneration = gpu::Generation();
  _gpuOwned = true;
  _texels.clear();
  _texels.shrink_to_fit();
  _dirtyFrom = _dirtyTo = 0;
  _samplerDirty = true;
}

std::uint32_t Texture::Bind() {
  gpu::RequireContext("Texture::Bind");
  const bool alpha = _format == TextureFormat::Alpha8;
  if (_glGeneration != gpu::Generation() || !_gl) {
    if (_gpuOwned) return 0;  // its target was made in a context that is gone
    GLuint name = 0;
    glGenTextures(1, &name);
    _gl = name;
    _glGeneration = gpu::Generation();
    glBindTexture(GL_TEXTURE_2D, _gl);
    // Rows are tightly packed, while GL assumes 4-byte alignment by default: an Alpha8 row of 5
    // texels would be read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, _width, _height, 0, alpha ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, _texels.data());
    if (alpha) {
      // Red feeds all four channels, which gives the (a, a, a, a) sampling of Alpha8. The loop
      // relies on the four swizzle enums being consecutive.
      const GLint swizzle[] = {GL_RED, GL_RED, GL_RED, GL_RED};
      for (int i = 0; i < 4; ++i) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R + i, swizzle[i]);
    }
    // The full upload already covered the pending rows, but a new GL texture has default sampler
    // state, so that has to be sent again.
    _dirtyFrom = _dirtyTo = 0;
    _samplerDirty = true;
  } else {
    glBindTexture(GL_TEXTURE_2D, _gl);
  }
  if (_dirtyFrom < _dirtyTo) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _dirtyFrom, _width, _dirtyTo - _dirtyFrom, alpha ? GL_RED : GL_RGBA,
                    GL_UNSIGNED_BYTE,
                    &_texels[static_cast<std::size_t>(_dirtyFrom) * _width * BytesPerTexel()]);
    _dirtyFrom = _dirtyTo = 0;
  }
  if (_samplerDirty) {
    // GL's default minifying filter expects mipmaps. None are made here, so the filter must be set
    // for the texture to be complete.
    GLint filter = _filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    GLint wrap = _wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    _samplerDirty = false;
  }
  return _gl;
}

}  // namespace eng
