/*
 * Draws the SVG twice: a probe finds the bounds of what is drawn, then a second drawing is scaled
 * so that those bounds fill the grid at 8 by 8 samples a cell. Each cell's samples give its
 * coverage, from their mean alpha, and its colour, from the commonest group of similar colours.
 */
#include "bake/levels/raster.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <librsvg/rsvg.h>

namespace bake::levels {

namespace {

constexpr int kProbe = 256;  // first pass, to find the drawn bounds
constexpr int kSuper = 8;    // sub-samples per cell side

// Owns its cairo surface and releases it at the end of the scope, so it is handed on by reference.
struct Surface {
  cairo_surface_t* surface;
  explicit Surface(int side) : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side)) {}
  ~Surface() { cairo_surface_destroy(surface); }
  // Cairo asks for a flush before its pixels are read directly, as drawing may still be pending.
  const std::uint8_t* Data() {
    cairo_surface_flush(surface);
    return cairo_image_surface_get_data(surface);
  }
  int Stride() const { return cairo_image_surface_get_stride(surface); }
};

// The document is fitted to the viewport, which may start at negative coordinates and be larger
// than the surface; Rasterize uses this to zoom in on the drawn part.
bool Draw(RsvgHandle* handle, Surface& s, double x, double y, double side) {
  cairo_t* cr = cairo_create(s.surface);
  RsvgRectangle viewport{x, y, side, side};
  GError* err = nullptr;
  bool ok = rsvg_handle_render_document(handle, cr, &viewport, &err);
  if (err) g_error_free(err);
  cairo_destroy(cr);
  return ok;
}

}  // namespace

std::vector<CellSample> Rasterize(const std::string& svg, int size, float margin, std::string& error) {
  GError* err = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &err);
  if (!handle) {
    error = err ? err->message : "unreadable SVG";
    if (err) g_error_free(err);
    return {};
  }
  std::vector<CellSample> cells;
  Surface probe(kProbe);
  if (!Draw(handle, probe, 0, 0, kProbe)) {
    error = "the SVG could not be drawn";
    g_object_unref(handle);
    return {};
  }
  // The bounds start inside out, so x1 is still -1 if no pixel is opaque enough to count.
  int x0 = kProbe, y0 = kProbe, x1 = -1, y1 = -1;
  const std::uint8_t* d = probe.Data();
  for (int y = 0; y < kProbe; ++y)
    for (int x = 0; x < kProbe; ++x)
      if (d[y * probe.Stride() + x * 4 + 3] > 32) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
  if (x1 < 0) {
    error = "the picture is empty";
    g_object_unref(handle);
    return {};
  }
  const int side = size * kSuper;
  const double inner = side - 2.0 * margin * kSuper;
  const double bw = x1 - x0 + 1, bh = y1 - y0 + 1;
  // The longer side sets one scale for both axes, which keeps the proportions. With size 10, no
  // margin and bounds x 64 to 191, y 96 to 159, side is 80, f is 80 / 128 = 0.625, and ox and oy
  // are both -40: the drawing spans 0 to 80 across and 20 to 60 down.
  const double f = inner / std::max(bw, bh);
  const double ox = (side - bw * f) / 2 - x0 * f, oy = (side - bh * f) / 2 - y0 * f;
  Surface fine(side);
  Draw(handle, fine, ox, oy, kProbe * f);
  g_object_unref(handle);

  d = fine.Data();
  cells.resize(static_cast<std::size_t>(size * size));
  // One bin for each colour cut to 4 bits a channel: (200, 100, 50) falls into 12, 6, 3, which is
  // bin 3171.
  std::array<int, 4096> bins{};
  for (int cy = 0; cy < size; ++cy)
    for (int cx = 0; cx < size; ++cx) {
      bins.fill(0);
      double alpha = 0;
      for (int sy = 0; sy < kSuper; ++sy)
        for (int sx = 0; sx < kSuper; ++sx) {
          const std::uint8_t* p = d + (cy * kSuper + sy) * fine.Stride() + (cx * kSuper + sx) * 4;
          alpha += p[3];
          // Faint samples count towards coverage but not colour; the skip also keeps a zero alpha
          // out of the divisions below.
          if (p[3] < 128) continue;
          // Cairo stores premultiplied BGRA; un-premultiply before binning the colour.
          int r = p[2] * 255 / p[3], g = p[1] * 255 / p[3], b = p[0] * 255 / p[3];
          ++bins[(r >> 4) << 8 | (g >> 4) << 4 | (b >> 4)];
        }
      int best = static_cast<int>(std::max_element(bins.begin(), bins.end()) - bins.begin());
      // Averages just the samples of the winning bin, so blended edge colours do not tint the
      // result. With no sample opaque enough, n stays 0 and the colour keeps its default.
      long sr = 0, sg = 0, sb = 0, n = 0;
      for (int sy = 0; sy < kSuper; ++sy)
        for (int sx = 0; sx < kSuper; ++sx) {
          const std::uint8_t* p = d + (cy * kSuper + sy) * fine.Stride() + (cx * kSuper + sx) * 4;
          if (p[3] < 128) continue;
          int r = p[2] * 255 / p[3], g = p[1] * 255 / p[3], b = p[0] * 255 / p[3];
          if (((r >> 4) << 8 | (g >> 4) << 4 | (b >> 4)) != best) continue;
          sr += r, sg += g, sb += b, ++n;
        }
      // Cairo's row 0 is the top, so at size 10 cy = 0 goes to row 9.
      CellSample& cell = cells[static_cast<std::size_t>((size - 1 - cy) * size + cx)];
      // Coverage is kept in 256 steps, as the bake's cache stores it, so that a fresh drawing and a
      // cached one (and the level tool's) cross every threshold alike.
      const double coverage = std::clamp(alpha / (255.0 * kSuper * kSuper), 0.0, 1.0);
      // Half coverage gives 127.5, which rounds to 128 and is kept as about 0.502.
      cell.coverage = static_cast<float>(std::lround(coverage * 255.0)) / 255.0f;
      if (n > 0)
        cell.colour = {static_cast<std::uint8_t>(sr / n), static_cast<std::uint8_t>(sg / n),
                       static_cast<std::uint8_t>(sb / n), 255};
    }
  return cells;
}

}  // namespace bake::levels
