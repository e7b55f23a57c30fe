/*
 * Reads SVG text with librsvg, either to measure it or to draw it through cairo into a
 * straight-alpha image. Each call parses the text anew and keeps nothing afterwards. SvgSize
 * reports failure through its error argument, RasterizeSvg by throwing.
 */
#include "bake/art/svg_raster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <memory>
#include <stdexcept>

namespace bake::art {
namespace {

// Owns the parsed SVG for one call and releases it on every way out, including a throw. A null
// handle means parsing failed, and only then is error set.
struct Handle {
  RsvgHandle* handle = nullptr;
  explicit Handle(std::string_view svg, std::string& error) {
    GError* e = nullptr;
    handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &e);
    if (!handle) {
      error = e ? e->message : "not an SVG";
      if (e) g_error_free(e);
    }
  }
  ~Handle() {
    if (handle) g_object_unref(handle);
  }
};

}  // namespace

std::optional<glm::vec2> SvgSize(std::string_view svg, std::string& error) {
  Handle h(svg, error);
  if (!h.handle) return std::nullopt;
  gdouble w = 0, hgt = 0;
  if (rsvg_handle_get_intrinsic_size_in_pixels(h.handle, &w, &hgt) && w > 0 && hgt > 0)
    return glm::vec2(w, hgt);
  // Without a usable width and height the view box gives the size: "0 0 64 32" counts as 64 x 32
  // pixels.
  gboolean hasWidth, hasHeight, hasViewBox;
  RsvgLength lw, lh;
  RsvgRectangle box;
  rsvg_handle_get_intrinsic_dimensions(h.handle, &hasWidth, &lw, &hasHeight, &lh, &hasViewBox, &box);
  if (hasViewBox && box.width > 0 && box.height > 0) return glm::vec2(box.width, box.height);
  error = "the picture has neither a size nor a view box";
  return std::nullopt;
}

eng::Image RasterizeSvg(std::string_view svg, int width, int height) {
  std::string error;
  Handle h(svg, error);
  if (!h.handle) throw std::runtime_error(error);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  GError* e = nullptr;
  bool ok = rsvg_handle_render_document(h.handle, cr, &viewport, &e);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  if (!ok) {
    // The message is copied before the GError that owns it is freed.
    std::string why = e ? e->message : "cannot draw the picture";
    if (e) g_error_free(e);
    cairo_surface_destroy(surface);
    throw std::runtime_error(why);
  }
  // Cairo keeps premultiplied native-endian ARGB; images are straight RGBA.
  eng::Image image(width, height);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // Rows are stepped by cairo's stride, which may be larger than width * 4.
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      std::uint32_t p = row[x];
      unsigned a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
      // Divides the alpha back out, rounding to nearest: 64 at alpha 128 becomes (16320 + 64) /
      // 128 = 128. Alpha 0 gives 0 and avoids a division by zero.
      auto un = [a](unsigned v) {
        return static_cast<std::uint8_t>(a ? std::min(255u, (v * 255 + a / 2) / a) : 0);
      };
      image.Set(x, y, {un(r), un(g), un(b), static_cast<std::uint8_t>(a)});
    }
  }
  cairo_surface_destroy(surface);
  return image;
}

// Part of the art stage's cache key, so another librsvg or cairo version causes pictures to be
// drawn again.
std::string RasterizerVersion() {
  return std::to_string(LIBRSVG_MAJOR_VERSION) + "." + std::to_string(LIBRSVG_MINOR_VERSION) + "." +
         std::to_string(LIBRSVG_MICRO_VERSION) + " cairo " + cairo_version_string();
}

}  // namespace bake::art
