/*
 * Turns theme files into pictures, and those into either solution keys or one PNG contact sheet.
 * DrawThemes is the shared step: it reads each theme, gets a level's samples from LevelSamples,
 * builds the picture and collects what went wrong as text. SolutionKeys and DrawSheet both start
 * from its rows, so they see the same levels in the same order. DrawSheet paints those rows onto a
 * Canvas in memory, which WritePng saves at the end.
 */
#include "sheet.h"

#include <cstdio>

#include <fmt/format.h>
#include <png.h>

#include "bake/levels/icon_packs.h"
#include "bake/levels/proof.h"
#include "bake/levels/theme_source.h"
#include "bake/stage.h"

namespace levels_tool {

using namespace bake::levels;

namespace {

constexpr int kTile = 150, kPad = 12;

struct Canvas {
  int w, h;
  std::vector<unsigned char> px;
  Canvas(int w, int h) : w(w), h(h), px(static_cast<std::size_t>(w * h * 3)) {
    for (int i = 0; i < w * h; ++i) px[i * 3] = 0xEE, px[i * 3 + 1] = 0xE4, px[i * 3 + 2] = 0xD4;
  }
  // Clips pixel by pixel, so a rectangle partly off the canvas is cut at the edge. Alpha is
  // ignored: a caller must swap a clear colour for a visible one first.
  void Rect(int x, int y, int rw, int rh, Rgba c) {
    for (int yy = y; yy < y + rh; ++yy)
      for (int xx = x; xx < x + rw; ++xx)
        if (xx >= 0 && yy >= 0 && xx < w && yy < h) {
          auto* p = &px[(yy * w + xx) * 3];
          p[0] = c.r, p[1] = c.g, p[2] = c.b;
        }
  }
};

bool WritePng(const Canvas& c, const std::filesystem::path& out) {
  FILE* f = std::fopen(out.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, f);
  png_set_IHDR(png, info, c.w, c.h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < c.h; ++y) png_write_row(png, const_cast<png_bytep>(&c.px[y * c.w * 3]));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
  return true;
}

}  // namespace

// An icon name wins over an SVG path when a level has both. With neither, the result is empty and
// error stays untouched, so callers go on as for pixel art.
std::vector<CellSample> LevelSamples(const std::filesystem::path& file, const LevelChoices& choices,
                                     IconPacks& icons, std::string& error) {
  if (!choices.icon.empty()) {
    if (auto svg = icons.Svg(choices.icon)) return Rasterize(*svg, choices.size, choices.margin, error);
    error = fmt::format("no pack has the icon '{}'", choices.icon);
  } else if (!choices.svg.empty()) {
    // The SVG path is taken relative to the theme file's folder, not the working directory.
    return Rasterize(bake::ReadFile(file.parent_path() / choices.svg), choices.size, choices.margin, error);
  }
  return {};
}

std::vector<std::vector<Picture>> DrawThemes(const std::vector<std::filesystem::path>& themes,
                                             const std::filesystem::path& packs,
                                             std::vector<std::string>& faults) {
  IconPacks icons(packs);
  std::vector<std::vector<Picture>> rows;
  for (const auto& file : themes) {
    std::vector<SourceFault> read;
    auto theme = ReadTheme(file, read);
    for (const auto& f : read) faults.push_back(fmt::format("{}:{}: {}", file.string(), f.line, f.message));
    // Added even when a theme yields no levels, so rows[i] belongs to themes[i]; the keys command
    // pairs them by index.
    auto& row = rows.emplace_back();
    for (const auto& level : theme.levels) {
      const auto& ch = level.choices;
      std::string e;
      auto samples = LevelSamples(file, ch, icons, e);
      Picture p = e.empty() ? BuildPicture(ch, samples, e) : Picture{};
      // Size 0 marks a failure in either step above. The opaque red picture keeps the level's
      // place in its row, so later levels don't shift, and SolutionKeys makes a key for it too.
      if (p.size == 0) {
        faults.push_back(
            fmt::format("{}:{}: {}", file.string(), level.line, e.empty() ? "cannot be drawn" : e));
        p.size = ch.size, p.pixels.assign(static_cast<std::size_t>(ch.size * ch.size), Rgba{255, 0, 0, 255});
      }
      row.push_back(std::move(p));
    }
  }
  return rows;
}

std::vector<std::vector<std::string>> SolutionKeys(const std::vector<std::filesystem::path>& themes,
                                                   const std::filesystem::path& packs,
                                                   std::vector<std::string>& faults) {
  std::vector<std::vector<std::string>> keys;
  for (const auto& row : DrawThemes(themes, packs, faults)) {
    auto& out = keys.emplace_back();
    for (const auto& p : row) out.push_back(SolutionKey(p));
  }
  return keys;
}

int DrawSheet(const std::vector<std::filesystem::path>& themes, const std::filesystem::path& packs,
              const std::filesystem::path& out, std::vector<std::string>& faults, std::string& error) {
  auto rows = DrawThemes(themes, packs, faults);
  int columns = 12;
  Canvas canvas(kPad + columns * (kTile + kPad), kPad + static_cast<int>(rows.size()) * (kTile + kPad));
  int drawn = 0;
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t i = 0; i < rows[r].size() && static_cast<int>(i) < columns; ++i) {
      const Picture& p = rows[r][i];
      // Whole pixels only, so a picture can be smaller than its tile: at size 20, 150 / 20 gives 7
      // and a 140-pixel square.
      int cell = kTile / p.size;
      int ox = kPad + static_cast<int>(i) * (kTile + kPad), oy = kPad + static_cast<int>(r) * (kTile + kPad);
      // This backing shows through as grid lines, because each cell is painted one pixel short in
      // both directions.
      canvas.Rect(ox, oy, cell * p.size, cell * p.size, Rgba{0xD8, 0xCC, 0xBA, 255});
      for (int y = 0; y < p.size; ++y)
        for (int x = 0; x < p.size; ++x) {
          Rgba c = p.pixels[y * p.size + x];
          if (!c.a) c = Rgba{0xFE, 0xFA, 0xF0, 255};
          // Picture row 0 goes at the bottom of the tile: at size 20, y = 0 lands 19 cells down.
          canvas.Rect(ox + x * cell, oy + (p.size - 1 - y) * cell, cell - 1, cell - 1, c);
        }
      ++drawn;
    }
  if (!WritePng(canvas, out)) error = "cannot write " + out.string();
  return drawn;
}

}  // namespace levels_tool
