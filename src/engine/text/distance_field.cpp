/*
 * Converts 8-bit coverage to a signed field by running two squared-distance transforms, one
 * measuring how far each pixel lies outside the shape and one how far inside. Run2d sweeps the
 * columns, then feeds those results through the rows, so dy² and dx² add up.
 * CoverageToDistanceField seeds both grids, transforms them and maps the difference of their roots
 * to bytes.
 */
#include "engine/text/distance_field.h"

#include <cmath>

namespace eng {
namespace {

constexpr float kFar = 1e20f;

// Squared distances along one row or column, exact (the lower envelope of parabolas).
struct Transform1d {
  std::vector<float> f, z;
  std::vector<int> v;

  // v lists the parabolas on the envelope, and the k-th is lowest from z[k] to z[k + 1]. f must be
  // a copy, because the last loop overwrites grid while still needing earlier samples.
  void Run(float* grid, int offset, int stride, int length) {
    f.resize(static_cast<std::size_t>(length));
    v.resize(static_cast<std::size_t>(length));
    z.resize(static_cast<std::size_t>(length) + 1);
    for (int q = 0; q < length; ++q) f[q] = grid[offset + q * stride];
    int k = 0;
    v[0] = 0;
    z[0] = -kFar;
    z[1] = kFar;
    for (int q = 1; q < length; ++q) {
      float s = 0;
      for (;;) {
        int r = v[k];
        s = ((f[q] + static_cast<float>(q * q)) - (f[r] + static_cast<float>(r * r))) /
            static_cast<float>(2 * (q - r));
        // A crossing at or before the start of the current stretch hides that parabola, so it is
        // dropped and the one before is tried.
        if (s > z[k] || k == 0) break;
        --k;
      }
      ++k;
      v[k] = q;
      z[k] = s;
      z[k + 1] = kFar;
    }
    k = 0;
    for (int q = 0; q < length; ++q) {
      while (z[k + 1] < static_cast<float>(q)) ++k;
      int r = v[k];
      grid[offset + q * stride] = f[r] + static_cast<float>((q - r) * (q - r));
    }
  }

  void Run2d(std::vector<float>& grid, int width, int height) {
    for (int x = 0; x < width; ++x) Run(grid.data(), x, width, height);
    for (int y = 0; y < height; ++y) Run(grid.data(), y * width, 1, width);
  }
};

}  // namespace

void CoverageToDistanceField(const std::uint8_t* coverage, int width, int height, int pitch, int spread,
                             std::vector<std::uint8_t>& out) {
  // Reused between glyphs: the atlas renders on the main thread only.
  static std::vector<float> outer, inner;
  static Transform1d transform;
  int w = width + 2 * spread, h = height + 2 * spread;
  std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  outer.assign(n, kFar);
  inner.assign(n, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      float a = static_cast<float>(coverage[y * pitch + x]) / 255.0f;
      if (a <= 0) continue;
      std::size_t i = static_cast<std::size_t>(y + spread) * w + static_cast<std::size_t>(x + spread);
      if (a >= 1) {
        outer[i] = 0;
        inner[i] = kFar;
      } else {
        float d = 0.5f - a;  // the edge runs through the pixel at half coverage
        // At spread 8, coverage 0.25 gives outer 0.0625 and ends as 128 - 0.25 * 16 = 124;
        // coverage 0.75 ends as 132.
        outer[i] = d > 0 ? d * d : 0;
        inner[i] = d < 0 ? d * d : 0;
      }
    }
  }
  transform.Run2d(outer, w, h);
  transform.Run2d(inner, w, h);
  out.resize(n);
  float scale = 128.0f / static_cast<float>(spread);
  for (std::size_t i = 0; i < n; ++i) {
    float inside = std::sqrt(inner[i]) - std::sqrt(outer[i]);
    out[i] = static_cast<std::uint8_t>(std::clamp(128.0f + inside * scale, 0.0f, 255.0f));
  }
}

}  // namespace eng
