/*
 * Makes the coloured cells of a level's board, from drawn samples or from pixel art typed as rows,
 * and proposes palettes for drawn sources. Colours are matched by one weighted distance, and
 * chosen palette colours are shifted by BoardTone so that they show against the board. A cell with
 * alpha 0 is empty, and the passes that thin or clean a picture work by resetting cells to that.
 */
#include "bake/levels/picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include <fmt/format.h>

namespace bake::levels {

namespace {

// Most counted first; equal counts keep their order (stable without a temporary buffer).
void SortByCount(std::vector<std::pair<int, Rgba>>& v) {
  for (std::size_t i = 1; i < v.size(); ++i)
    for (std::size_t j = i; j > 0 && v[j - 1].first < v[j].first; --j) std::swap(v[j - 1], v[j]);
}

// The result is a squared distance and the limits in ProposePalette are in the same unit: a
// difference of 25 in green alone gives 4 * 625 = 2500. Alpha plays no part.
int Distance(Rgba a, Rgba b) {
  int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return 2 * dr * dr + 4 * dg * dg + 3 * db * db;  // a rough perceptual weighting
}

}  // namespace

// Takes seven characters starting with '#': "#5B4636" gives 91, 70, 54 with full alpha. On failure
// out is left as it was.
bool ParseHex(const std::string& text, Rgba& out) {
  unsigned v = 0;
  if (text.size() != 7 || text[0] != '#' || std::sscanf(text.c_str() + 1, "%6x", &v) != 1) return false;
  out = {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v),
         255};
  return true;
}

std::string ToHex(Rgba c) {
  return fmt::format("#{:02X}{:02X}{:02X}", c.r, c.g, c.b);
}

// The first matching case wins. Near-white has to be tested before pale, because it would pass
// that test too. White becomes 219, 214, 204 and black 50, 42, 38; colours in between stay as they
// are.
Rgba BoardTone(Rgba c) {
  int hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
  auto scale = [](std::uint8_t v, double f, double add) {
    return static_cast<std::uint8_t>(std::clamp(v * f + add, 0.0, 255.0));
  };
  if (lo > 225)
    return {scale(c.r, 0.86, 0), scale(c.g, 0.84, 0), scale(c.b, 0.80, 0), 255};  // warm light grey
  // A pale colour (an egg's cream) would hardly stand out from the board's own cream.
  if (0.299 * c.r + 0.587 * c.g + 0.114 * c.b > 215)
    return {scale(c.r, 0.88, 0), scale(c.g, 0.86, 0), scale(c.b, 0.84, 0), 255};
  if (hi < 40) return {scale(c.r, 1, 50), scale(c.g, 1, 42), scale(c.b, 1, 38), 255};  // towards ink
  return c;
}

// Returns at most count colours, the most used first, and fewer when the samples do not differ
// enough. The colours are raw: BoardTone is not applied here.
std::vector<Rgba> ProposePalette(const std::vector<CellSample>& samples, float threshold, int count) {
  std::vector<Rgba> colours;
  for (const auto& s : samples)
    if (s.coverage >= threshold) colours.push_back(s.colour);
  std::vector<Rgba> centres;
  if (colours.empty() || count <= 0) return centres;
  // Seed with the most common colour, then each time the colour farthest from every seed.
  std::vector<std::pair<int, Rgba>> counted;
  // Groups near-equal colours under the first one met, which stands for the group from then on, so
  // the order of the samples matters.
  for (Rgba c : colours) {
    auto it =
        std::find_if(counted.begin(), counted.end(), [&](auto& p) { return Distance(p.second, c) < 300; });
    if (it == counted.end())
      counted.push_back({1, c});
    else
      ++it->first;
  }
  SortByCount(counted);
  centres.push_back(counted[0].second);
  while (static_cast<int>(centres.size()) < count) {
    int best = -1, bestD = 0;
    for (int i = 0; i < static_cast<int>(counted.size()); ++i) {
      // Above the largest possible distance, 9 * 255 * 255 = 585225, so the first seed always
      // replaces it.
      int d = 1 << 30;
      for (Rgba c : centres) d = std::min(d, Distance(c, counted[i].second));
      // A group of a single cell cannot become a seed, which keeps stray edge colours out of the
      // palette.
      if (d > bestD && counted[i].first >= 2) bestD = d, best = i;
    }
    if (best < 0 || bestD < 2500) break;
    centres.push_back(counted[best].second);
  }
  // Moves each centre to the average of the colours nearest to it, a fixed eight times. A centre
  // that attracts none stays put, which also avoids a division by zero.
  for (int round = 0; round < 8; ++round) {
    std::vector<std::array<long, 4>> sum(centres.size(), {0, 0, 0, 0});
    for (Rgba c : colours) {
      std::size_t k = 0;
      for (std::size_t j = 1; j < centres.size(); ++j)
        if (Distance(c, centres[j]) < Distance(c, centres[k])) k = j;
      sum[k][0] += c.r, sum[k][1] += c.g, sum[k][2] += c.b, ++sum[k][3];
    }
    for (std::size_t j = 0; j < centres.size(); ++j)
      if (sum[j][3] > 0)
        centres[j] = {static_cast<std::uint8_t>(sum[j][0] / sum[j][3]),
                      static_cast<std::uint8_t>(sum[j][1] / sum[j][3]),
                      static_cast<std::uint8_t>(sum[j][2] / sum[j][3]), 255};
  }
  // Counts again with the final centres, since the averaging may have moved cells from one to
  // another; centres left without a cell are dropped.
  std::vector<std::pair<int, Rgba>> used;
  for (Rgba c : centres) used.push_back({0, c});
  for (Rgba c : colours) {
    std::size_t k = 0;
    for (std::size_t j = 1; j < centres.size(); ++j)
      if (Distance(c, centres[j]) < Distance(c, centres[k])) k = j;
    ++used[k].first;
  }
  SortByCount(used);
  centres.clear();
  for (auto& u : used)
    if (u.first > 0) centres.push_back(u.second);
  return centres;
}

// On a fault it fills error and returns an empty picture. It does not clear error, so the caller
// passes an empty string and checks it afterwards.
Picture BuildPicture(const LevelChoices& ch, const std::vector<CellSample>& samples, std::string& error) {
  Picture pic;
  const int n = ch.size;
  pic.size = n;
  pic.pixels.assign(static_cast<std::size_t>(n * n), Rgba{});
  if (!ch.pixels.empty()) {
    if (static_cast<int>(ch.pixels.size()) != n) {
      error = fmt::format("the pixel art has {} rows for a size of {}", ch.pixels.size(), n);
      return {};
    }
    for (int row = 0; row < n; ++row) {
      if (static_cast<int>(ch.pixels[row].size()) != n) {
        error = fmt::format("pixel row {} has {} cells for a size of {}", row + 1, ch.pixels[row].size(), n);
        return {};
      }
      for (int x = 0; x < n; ++x) {
        char c = ch.pixels[row][x];
        if (c == '.') continue;
        auto it = std::find_if(ch.pixelColours.begin(), ch.pixelColours.end(),
                               [&](auto& p) { return p.first == c; });
        if (it == ch.pixelColours.end()) {
          error = fmt::format("pixel '{}' in row {} has no colour", c, row + 1);
          return {};
        }
        // Rows are typed from the top, but y counts from the bottom: at size 10 the first row
        // lands at y = 9, cells 90 to 99.
        pic.pixels[static_cast<std::size_t>((n - 1 - row) * n + x)] = it->second;
      }
    }
  } else {
    if (static_cast<int>(samples.size()) != n * n) {
      error = "the source was not drawn";
      return {};
    }
    // Carve colours come after the palette and compete for cells on equal terms. With 3 palette
    // and 2 carve colours, a cell nearest to index 3 or 4 stays empty. A tie goes to the lower
    // index, so the palette wins over carving.
    std::vector<Rgba> all = ch.palette;
    all.insert(all.end(), ch.carve.begin(), ch.carve.end());
    if (ch.palette.empty()) {
      error = "a drawn level needs a palette";
      return {};
    }
    for (int i = 0; i < n * n; ++i) {
      if (samples[i].coverage < ch.threshold) continue;
      std::size_t k = 0;
      for (std::size_t j = 1; j < all.size(); ++j)
        if (Distance(samples[i].colour, all[j]) < Distance(samples[i].colour, all[k])) k = j;
      if (k < ch.palette.size()) pic.pixels[i] = BoardTone(ch.palette[k]);
    }
    if (ch.seams) {
      // Leaves a line of empty cells where the main colour meets another, so shapes inside stand apart.
      Rgba main = BoardTone(ch.palette[0]);
      auto copy = pic.pixels;
      for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
          // Only cells of the main colour give way; the shapes inside keep their full size.
          if (!(copy[y * n + x] == main)) continue;
          for (auto [dx, dy] : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
            int xx = x + dx, yy = y + dy;
            if (xx >= 0 && yy >= 0 && xx < n && yy < n && copy[yy * n + xx].a && !(copy[yy * n + xx] == main))
              pic.pixels[y * n + x] = Rgba{};
          }
        }
    }
    if (ch.outline) {
      // A cell whose eight neighbours are all filled lies inside the shape; emptying those leaves a
      // closed line one cell wide, so a plain silhouette reads as a drawing at large sizes.
      auto copy = pic.pixels;
      // Beyond the board counts as empty, so filled cells on the rim always stay. Reading the copy
      // matters: otherwise each emptied cell would make the next look like an edge. A filled 5x5
      // block loses its inner 9 cells and keeps 16.
      auto filled = [&](int x, int y) { return x >= 0 && y >= 0 && x < n && y < n && copy[y * n + x].a; };
      for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
          bool inside = filled(x, y);
          for (int dy = -1; dy <= 1 && inside; ++dy)
            for (int dx = -1; dx <= 1 && inside; ++dx) inside = filled(x + dx, y + dy);
          if (inside) pic.pixels[y * n + x] = Rgba{};
        }
    }
    if (!ch.keepSpecks) {
      // A filled cell touching no other filled cell reads as noise at these sizes.
      auto copy = pic.pixels;
      // Only the four sides count, so a cell touching others just at a corner is removed. Running
      // after seams and outline, this also clears single cells they leave behind.
      for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
          if (copy[y * n + x].a == 0) continue;
          bool alone = true;
          for (auto [dx, dy] : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
            int xx = x + dx, yy = y + dy;
            if (xx >= 0 && yy >= 0 && xx < n && yy < n && copy[yy * n + xx].a) alone = false;
          }
          if (alone) pic.pixels[y * n + x] = Rgba{};
        }
    }
  }
  // Changes come last and apply to pixel art too, so a single cell filled here is not removed as a
  // speck. They act in list order: a cell listed twice is toggled twice, and a filled cell can
  // lend its colour to a later one.
  for (auto [x, y] : ch.flips) {
    if (x < 0 || y < 0 || x >= n || y >= n) {
      error = fmt::format("the changed cell ({}, {}) is off the board", x, y);
      return {};
    }
    Rgba& p = pic.pixels[y * n + x];
    if (p.a) {
      p = Rgba{};
      continue;
    }
    // A cell filled to make the level fair takes the colour most of its neighbours show.
    std::vector<std::pair<int, Rgba>> seen;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        int xx = x + dx, yy = y + dy;
        if ((dx || dy) && xx >= 0 && yy >= 0 && xx < n && yy < n && pic.pixels[yy * n + xx].a) {
          Rgba c = pic.pixels[yy * n + xx];
          auto it = std::find_if(seen.begin(), seen.end(), [&](auto& s) { return s.second == c; });
          if (it == seen.end())
            seen.push_back({1, c});
          else
            ++it->first;
        }
      }
    SortByCount(seen);
    // With no filled neighbour the main palette tone is used, or a fixed brown when there is no
    // palette, as pixel art may have none. On equal counts the colour met first wins, scanning
    // from the lowest row.
    p = seen.empty() ? (ch.palette.empty() ? Rgba{91, 70, 54, 255} : BoardTone(ch.palette[0]))
                     : seen[0].second;
  }
  return pic;
}

}  // namespace bake::levels
