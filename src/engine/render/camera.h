// A camera looks at the draw items of the layers in its culling mask, orthographically, into the screen
// or a render target. The world camera is 18 units wide; the HUD camera shares its scale.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "engine/render/color.h"
#include "engine/render/texture.h"

namespace eng {

// Off-screen colour (RGBA8, premultiplied) with depth and stencil; its texture is drawn like any other.
class RenderTarget {
 public:
  RenderTarget(int width, int height);
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  int Width() const { return _width; }
  int Height() const { return _height; }
  const TexturePtr& GetTexture() const { return _texture; }
  std::uint32_t Framebuffer();  // renderer internals: created on first use

 private:
  int _width, _height;
  TexturePtr _texture;
  std::uint32_t _fbo = 0, _depthStencil = 0;
  std::uint64_t _glGeneration = 0;
};

using RenderTargetPtr = std::shared_ptr<RenderTarget>;

struct Camera {
  static constexpr float kWorldWidth = 18;  // world units across the canvas

  glm::vec2 position{0};  // the centre of the view
  float halfHeight = 16;  // orthographic size; 16 shows 18 x 32 units on the portrait screen
  int order = 0;          // cameras draw in ascending order
  std::uint32_t cullingMask = ~0u;
  RenderTargetPtr target;      // none: the screen (the letterboxed canvas)
  std::optional<Color> clear;  // none keeps what is there

  float Aspect() const;  // width / height of what it draws into
  glm::vec2 HalfSize() const { return {halfHeight * Aspect(), halfHeight}; }
  glm::mat4 ViewProjection() const;
  // World point <-> normalised view point (0..1, y up), for picking and placing.
  glm::vec2 WorldToView(glm::vec2 world) const;
  glm::vec2 ViewToWorld(glm::vec2 view) const;
};

}  // namespace eng
