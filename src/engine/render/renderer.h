// The renderer: the window with its GL ES 3.0 context, and the frame's draw list.
//
// Drawing, for every caller (sprites, UI graphics, text):
//   - Fill an eng::Mesh (mesh.h) with local positions, colours, uvs and triangles; refill it when it changes.
//   - Each frame, Submit a DrawItem naming the mesh, its texture, material, transform, sorting and layer.
//     The item is read when the frame is rendered; the mesh must live until then.
//   - Items are drawn by sorting layer, then order, then sub-order, then farther z first, then
//     submission; consecutive items with the same texture, material, mask and target merge into one
//     draw call.
// Text: make a glyph atlas page with Texture::Create(w, h, TextureFormat::Alpha8), write glyph bitmaps
// into it with Texture::Write(x, y, w, h, bytes, stride, RowOrder::TopFirst) whenever glyphs are added
// (only changed rows are uploaded), put glyph quads in a Mesh (Mesh::AddQuad, uv2 free for the glyph
// shader) and Submit them with that page and Material::Default(): an Alpha8 texel samples as white with
// that alpha, so the vertex colour is the text colour.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/screen.h"

namespace eng {

using MaskId = std::uint16_t;  // 0: no mask

struct DrawItem {
  const Mesh* mesh = nullptr;
  const Texture* texture = nullptr;    // none: white
  const Material* material = nullptr;  // none: Material::Default()
  glm::mat4 transform{1};              // local -> world
  Color tint;                          // multiplies vertex colours (tint x canvas-group alpha)
  std::int16_t sortingLayer = 0;       // rank of the sorting layer: higher draws later
  std::int32_t order = 0;              // order within the layer
  std::int64_t subOrder = 0;           // inside a sorting group: the member's own layer and order
  std::uint8_t layer = 0;              // 0..31, matched against Camera::cullingMask
  MaskId mask = 0;
};

struct WindowOptions {
  std::string title = "Zintra";
  int width = 540, height = 960;
  bool hidden = false;  // the driver and tests draw without showing a window
};

struct FrameStats {
  int drawCalls = 0, batches = 0, items = 0, vertices = 0;
};

class Renderer {
 public:
  // Opens the window and context; throws std::runtime_error saying what failed.
  explicit Renderer(const WindowOptions& options = {});
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  const LogicalScreen& Screen() const;
  std::string Description() const;  // GL vendor, renderer and version, for the log

  void BeginFrame();  // forgets last frame's items and masks; picks up a resized window
  void Submit(const DrawItem& item);
  // Items naming the returned id draw only where `shape` covers (texels with alpha above 0.01), inside
  // `parent`'s shape too. The shape's own tint and sorting are ignored; it is not drawn in colour.
  MaskId AddMask(const DrawItem& shape, MaskId parent = 0);
  // Draws every camera, in ascending order, each from the items its culling mask takes.
  void Render(std::span<const Camera* const> cameras);
  void Present();
  void Finish();  // waits until the GPU has drawn everything asked of it (timing)
  const FrameStats& Stats() const;

  // Draws one item into a target at once, with the given view-projection, clearing to transparent first
  // when `clear` (off-screen previews and blits).
  void DrawNow(RenderTarget& target, const glm::mat4& viewProjection, const DrawItem& item, bool clear);
  // The canvas as the player sees it (the letterboxed area at window size), or a render target.
  Image ReadScreen();
  Image ReadPixels(RenderTarget& target);

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace eng
