/*
 * Gets clues from a picture, runs line logic over them, and makes a measure, a key and PNG bytes
 * from the same cells. Prove and RunsPerLane both take their clues from CluesOf, so they judge the
 * same puzzle. The functions share no state.
 */
#include "bake/levels/proof.h"

#include <algorithm>
#include <stdexcept>

#include <png.h>

#include "features/nonogram_game/model/level_data.h"
#include "features/nonogram_game/model/line_solver.h"

namespace bake::levels {

namespace nono = zintra::nonogram;

std::vector<std::vector<int>> CluesOf(const Picture& picture) {
  return nono::LevelData(picture.pixels).Clues();
}

// Solve works on board in place: the crosses go in as known marks before the call, and the
// solver's marks are read back after it to be compared with the picture. An unsolved board is not
// compared.
Proof Prove(const Picture& picture, const std::vector<Cell>& crosses) {
  const int n = picture.size;
  std::vector<nono::Mark> board(static_cast<std::size_t>(n * n), nono::Mark::Unknown);
  for (auto [x, y] : crosses) board[y * n + x] = nono::Mark::Crossed;
  auto result = nono::LineSolver::Solve(n, CluesOf(picture), board);
  Proof proof{result.solved, result.contradiction, result.unknown};
  // The solver must reach the picture itself; anything else would be a fault of ours.
  if (proof.fair)
    for (int i = 0; i < n * n; ++i)
      if ((board[i] == nono::Mark::Filled) != picture.Filled(i))
        throw std::logic_error("the solver left the picture");
  return proof;
}

double RunsPerLane(const Picture& picture) {
  auto clues = CluesOf(picture);
  double runs = 0;
  for (auto& c : clues) runs += static_cast<double>(c.size());
  return clues.empty() ? 0 : runs / static_cast<double>(clues.size());
}

std::string SolutionKey(const Picture& p) {
  // The least of the picture and its mirror images (across, up and down, and both, which is the
  // picture turned round): one key for the whole group, so that a mirror image meets its original.
  const int n = p.size;
  // In a 2 by 2 picture with just cell (0, 0) filled, a is 1000, b 0100, c 0010 and d 0001, so the
  // key is 2:0001 whichever corner is filled. Colours play no part, and quarter turns keep
  // separate keys.
  std::string a, b, c, d;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      a += p.Filled(y * n + x) ? '1' : '0';
      b += p.Filled(y * n + (n - 1 - x)) ? '1' : '0';
      c += p.Filled((n - 1 - y) * n + x) ? '1' : '0';
      d += p.Filled((n - 1 - y) * n + (n - 1 - x)) ? '1' : '0';
    }
  return std::to_string(n) + ":" + std::min({a, b, c, d});
}

std::string EncodePng(const Picture& picture) {
  const int n = picture.size;
  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back here, where setjmp then returns non-zero; the structs
  // are freed before the throw.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("PNG encoding failed");
  }
  png_set_write_fn(
      png, &out,
      [](png_structp p, png_bytep data, png_size_t len) {
        static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<const char*>(data), len);
      },
      nullptr);
  png_set_IHDR(png, info, n, n, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 9);
  png_write_info(png, info);
  std::vector<png_byte> row(static_cast<std::size_t>(n * 4));
  // PNG rows run from the top down while row 0 of the picture is its bottom, hence the count down.
  for (int y = n - 1; y >= 0; --y) {
    for (int x = 0; x < n; ++x) {
      auto c = picture.pixels[y * n + x];
      row[x * 4] = c.r, row[x * 4 + 1] = c.g, row[x * 4 + 2] = c.b, row[x * 4 + 3] = c.a;
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

}  // namespace bake::levels
