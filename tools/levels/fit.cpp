/*
 * Turns icons into nonogram pictures that the line solver can finish, and checks such pictures.
 * Fit rasterizes an icon once, builds a picture for many combinations of threshold, colours and
 * style, drops the unusable ones, ranks the rest by a score and repairs the best few until no cell
 * stays unknown. ProveLevel instead takes choices already made, proves them and looks for changes
 * when they fall short. Cells are stored row by row, at y * size + x, and a change rebuilds the
 * picture from its choices.
 */
#include "fit.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "bake/levels/icon_packs.h"
#include "bake/levels/proof.h"
#include "features/nonogram_game/model/level_data.h"
#include "features/nonogram_game/model/line_solver.h"

namespace levels_tool {

using namespace bake::levels;
namespace nono = zintra::nonogram;

namespace {

struct Option {
  LevelChoices choices;
  Picture picture;
  double runs = 0, fill = 0, component = 0, score = 0;
};

constexpr Cell kFourSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr Cell kEightSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

// The region of cells like `start` (filled or empty, as `start` is) reachable through `steps`: marks
// them in `seen`, returns how many there are and whether one lies on the picture's border.
template <std::size_t N>
std::pair<int, bool> Flood(const Picture& p, int start, std::vector<int>& seen, const Cell (&steps)[N]) {
  const int n = p.size;
  const bool want = p.Filled(start);
  int count = 0;
  bool border = false;
  std::vector<int> stack{start};
  // Cells are marked when pushed, not when popped, so a cell with several neighbours in the region
  // is stacked and counted once.
  seen[start] = 1;
  while (!stack.empty()) {
    int c = stack.back();
    stack.pop_back();
    ++count;
    int x = c % n, y = c / n;
    if (x == 0 || y == 0 || x == n - 1 || y == n - 1) border = true;
    for (auto [dx, dy] : steps) {
      int xx = x + dx, yy = y + dy;
      if (xx < 0 || yy < 0 || xx >= n || yy >= n) continue;
      int j = yy * n + xx;
      if (!seen[j] && p.Filled(j) == want) seen[j] = 1, stack.push_back(j);
    }
  }
  return {count, border};
}

// Share of the filled cells in the largest piece, with corners counting as contact: 30 of 40 gives
// 0.75, and an empty picture gives 0.
double LargestComponent(const Picture& p) {
  const int n = p.size;
  std::vector<int> seen(static_cast<std::size_t>(n * n), 0);
  int best = 0, total = 0;
  for (int i = 0; i < n * n; ++i) {
    if (!p.Filled(i)) continue;
    ++total;
    if (!seen[i]) best = std::max(best, Flood(p, i, seen, kEightSteps).first);
  }
  return total ? static_cast<double>(best) / total : 0;
}

// Noise a player would notice: specks of one or two cells, pinholes, and one-cell-wide spurs.
double Noise(const Picture& p) {
  const int n = p.size;
  auto filled = [&](int x, int y) { return x >= 0 && y >= 0 && x < n && y < n && p.Filled(y * n + x); };
  double noise = 0;
  std::vector<int> seen(static_cast<std::size_t>(n * n), 0);
  // Regions join only by their sides here, so a cell touching a shape at a corner still counts as
  // a speck. The charge is for a region, not a cell.
  for (int i = 0; i < n * n; ++i) {
    if (seen[i]) continue;
    bool want = p.Filled(i);
    auto [count, border] = Flood(p, i, seen, kFourSteps);
    if (want && count <= 2) noise += 1.5;
    if (!want && !border && count == 1) noise += 0.8;
  }
  // Cells with at most one filled side neighbour add a little on top of the speck charge: a lone
  // cell costs 1.5 + 0.15 = 1.65 and a pair 1.5 + 0.30 = 1.80.
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      if (filled(x, y) && filled(x - 1, y) + filled(x + 1, y) + filled(x, y - 1) + filled(x, y + 1) <= 1)
        noise += 0.15;
  return noise;
}

// Returns the board as far as the solver got from the given crosses. Cells still marked Unknown
// are where the two Fix functions look for a remedy.
std::vector<nono::Mark> Solve(const Picture& p, const std::vector<Cell>& crosses, int& unknown) {
  const int n = p.size;
  std::vector<nono::Mark> board(static_cast<std::size_t>(n * n), nono::Mark::Unknown);
  for (auto [x, y] : crosses) board[y * n + x] = nono::Mark::Crossed;
  auto r = nono::LineSolver::Solve(n, CluesOf(p), board);
  unknown = r.unknown;
  return board;
}

// Greedy: each step takes the change that leaves the fewest cells unknown.
bool FixByChanges(const LevelChoices& base, const std::vector<CellSample>& samples, int limit,
                  std::vector<Cell>& out) {
  LevelChoices ch = base;
  std::string error;
  // One pass more than the limit, so that the picture after the last change is still tested: a
  // limit of 2 gives three tests and at most two changes.
  for (int step = 0; step <= limit; ++step) {
    Picture p = BuildPicture(ch, samples, error);
    int unknown = 0;
    auto board = Solve(p, {}, unknown);
    if (unknown == 0) {
      out = ch.flips;
      return true;
    }
    if (step == limit) break;
    int bestUnknown = 1 << 30;
    Cell best{-1, -1};
    for (int i = 0; i < p.size * p.size; ++i) {
      if (board[i] != nono::Mark::Unknown) continue;
      LevelChoices trial = ch;
      // A change is one more flip in the choices, and the picture is rebuilt for it, so the clues
      // follow. Flips already in base stay in the list and come back in out.
      trial.flips.push_back({i % p.size, i / p.size});
      Picture q = BuildPicture(trial, samples, error);
      int u = 0;
      Solve(q, {}, u);
      if (u < bestUnknown) bestUnknown = u, best = trial.flips.back();
    }
    if (best.first < 0) break;
    ch.flips.push_back(best);
  }
  return false;
}

bool FixByCrosses(const Picture& p, int limit, std::vector<Cell>& out) {
  std::vector<Cell> crosses;
  for (int step = 0; step <= limit; ++step) {
    int unknown = 0;
    auto board = Solve(p, crosses, unknown);
    if (unknown == 0) {
      out = crosses;
      return true;
    }
    if (step == limit) break;
    int bestUnknown = 1 << 30;
    Cell best{-1, -1};
    for (int i = 0; i < p.size * p.size; ++i) {
      // A cross says that the cell is empty, so only empty ones qualify. If the solver is stuck on
      // filled cells alone, best stays at -1 and the search gives up. The picture and its clues
      // don't change.
      if (board[i] != nono::Mark::Unknown || p.Filled(i)) continue;
      auto trial = crosses;
      trial.push_back({i % p.size, i / p.size});
      int u = 0;
      Solve(p, trial, u);
      if (u < bestUnknown) bestUnknown = u, best = trial.back();
    }
    if (best.first < 0) break;
    crosses.push_back(best);
  }
  return false;
}

nlohmann::json CellsJson(const std::vector<Cell>& cells) {
  auto a = nlohmann::json::array();
  for (auto [x, y] : cells) a.push_back({x, y});
  return a;
}

}  // namespace

std::string Fit(IconPacks& packs, const std::string& icon, int size) {
  nlohmann::json out = {{"icon", icon}, {"size", size}, {"ok", false}};
  auto svg = packs.Svg(icon);
  if (!svg) {
    out["error"] = "no such icon";
    return out.dump();
  }
  std::string error;
  auto samples = Rasterize(*svg, size, 0, error);
  if (samples.empty()) {
    out["error"] = error;
    return out.dump();
  }
  const double target = size == 5 ? 1.2 : size == 10 ? 1.55 : 2.0;
  const int colours = size == 5 ? 2 : size == 10 ? 3 : 4;
  std::vector<Option> options;
  for (float t : {0.5f, 0.35f, 0.65f}) {
    auto palette = ProposePalette(samples, t, colours);
    if (palette.empty()) continue;
    std::vector<std::vector<Rgba>> carves{{}};
    // The first colour is in no carving, so there is one left to draw with. A palette of four
    // gives 1 empty, 3 single and 3 double carvings, 7 in all.
    for (std::size_t i = 1; i < palette.size(); ++i) carves.push_back({palette[i]});
    for (std::size_t i = 1; i < palette.size(); ++i)
      for (std::size_t j = i + 1; j < palette.size(); ++j) carves.push_back({palette[i], palette[j]});
    // Each carving is tried plain, with seams between colours, and a one-colour silhouette at the
    // largest size, where it has too few runs, also as an outline.
    for (int variant = 0; variant < 3 * static_cast<int>(carves.size()); ++variant) {
      const auto& carve = carves[variant / 3];
      bool seams = variant % 3 == 1, outline = variant % 3 == 2;
      if (seams && palette.size() < 2) continue;
      if (outline && (size < 15 || palette.size() > 1)) continue;
      Option o;
      o.choices.seams = seams;
      o.choices.outline = outline;
      o.choices.size = size;
      o.choices.icon = icon;
      o.choices.threshold = t;
      for (auto& c : palette)
        if (std::find(carve.begin(), carve.end(), c) == carve.end()) o.choices.palette.push_back(c);
      o.choices.carve = carve;
      o.picture = BuildPicture(o.choices, samples, error);
      if (o.picture.size == 0) continue;
      int filled = 0;
      for (int i = 0; i < size * size; ++i) filled += o.picture.Filled(i);
      o.fill = static_cast<double>(filled) / (size * size);
      if (o.fill < 0.22 || o.fill > 0.88) continue;
      // A picture whose border is nearly all filled is a tile (a sign, a night sky) rather than a thing.
      int ring = 0;
      // Each pass adds both end rows and, between the corners, both sides, so corners count once.
      // At size 5 the ring has 16 cells, and 14 filled ones exceed the limit of 13.6.
      for (int i = 0; i < size; ++i)
        ring +=
            o.picture.Filled(i) + o.picture.Filled((size - 1) * size + i) +
            (i > 0 && i < size - 1 ? o.picture.Filled(i * size) + o.picture.Filled(i * size + size - 1) : 0);
      if (ring > 0.85 * (4 * size - 4)) continue;
      o.runs = RunsPerLane(o.picture);
      o.component = LargestComponent(o.picture);
      // Lower is better. Too few runs weigh heavily: at size 10, 1.25 runs against a target of
      // 1.55 add 12 * 0.3 = 3.6, while anything from there up to 2.35 adds nothing. The rest
      // favours one piece, a fill near 0.55, little noise, and plain choices over carving, seams,
      // outline and the other thresholds.
      o.score = 12 * std::max(0.0, target - o.runs) + 2 * std::max(0.0, o.runs - target - 0.8) +
                8 * (1 - o.component) + 3 * std::abs(o.fill - 0.55) +
                Noise(o.picture) * (size == 15 ? 1.2 : 2.0) + 0.4 * static_cast<double>(carve.size()) +
                (t == 0.5f ? 0 : 0.3) + (seams ? 0.6 : 0) + (outline ? 2.5 : 0);
      options.push_back(std::move(o));
    }
  }
  std::sort(options.begin(), options.end(), [](auto& a, auto& b) { return a.score < b.score; });
  if (options.size() > 4) options.resize(4);
  const int limit = size == 5 ? 2 : size == 10 ? 3 : 5;
  nlohmann::json best;
  double bestScore = 1e9;
  for (auto& o : options) {
    std::vector<Cell> changes, crosses;
    bool byChanges = FixByChanges(o.choices, samples, limit, changes);
    bool byCrosses = FixByCrosses(o.picture, 6, crosses);
    if (!byChanges && !byCrosses) continue;
    // Changes are preferred whenever they work: even the most allowed, 5, cost 7.5, below the 8
    // that crosses start from.
    double cost =
        byChanges ? 1.5 * static_cast<double>(changes.size()) : 8 + static_cast<double>(crosses.size());
    if (o.score + cost >= bestScore) continue;
    bestScore = o.score + cost;
    LevelChoices fin = o.choices;
    if (byChanges) fin.flips = changes;
    Picture pic = BuildPicture(fin, samples, error);
    nlohmann::json r = {{"icon", icon}, {"size", size}, {"ok", true}, {"threshold", o.choices.threshold}};
    r["seams"] = o.choices.seams;
    r["outline"] = o.choices.outline;
    auto hex = [](const std::vector<Rgba>& v) {
      auto a = nlohmann::json::array();
      for (auto c : v) a.push_back(ToHex(c));
      return a;
    };
    r["palette"] = hex(o.choices.palette);
    r["carve"] = hex(o.choices.carve);
    // An empty list means that no repair was needed, null that this way failed. The two lists are
    // alternatives: the crosses belong to the picture before the changes.
    r["change"] = byChanges ? CellsJson(changes) : nlohmann::json(nullptr);
    r["cross"] = byCrosses ? CellsJson(crosses) : nlohmann::json(nullptr);
    r["alt_change"] = nlohmann::json(nullptr);
    r["runs"] = RunsPerLane(pic);
    r["fill"] = o.fill;
    r["component"] = o.component;
    r["noise"] = Noise(pic);
    r["score"] = bestScore;
    r["key"] = SolutionKey(pic);
    if (!byChanges) r["key"] = SolutionKey(o.picture);
    auto rows = nlohmann::json::array();
    const Picture& shown = byChanges ? pic : o.picture;
    // Rows go out from the highest y down to 0, so the printed picture has y growing upwards.
    for (int y = size - 1; y >= 0; --y) {
      std::string row;
      for (int x = 0; x < size; ++x) row += shown.Filled(y * size + x) ? '#' : '.';
      rows.push_back(row);
    }
    r["rows"] = rows;
    best = r;
  }
  if (best.is_null()) {
    out["error"] = options.empty() ? "no usable picture" : "could not be made fair";
    return out.dump();
  }
  return best.dump();
}

LevelProof ProveLevel(const LevelChoices& choices, const std::vector<CellSample>& samples) {
  LevelProof out;
  Picture p = BuildPicture(choices, samples, out.error);
  if (p.size == 0) return out;
  if (p.Blank()) {
    out.error = "no cell of the picture is filled";
    return out;
  }
  auto proof = Prove(p, choices.crosses);
  out.fair = proof.fair, out.unknown = proof.unknown, out.runs = RunsPerLane(p);
  // The search leaves the chosen crosses out, so the changes it finds make the picture solvable
  // without them. The list includes the flips already in the choices, and is empty when the level
  // is fair or no remedy is found within 8 more.
  if (!out.fair && !FixByChanges(choices, samples, 8, out.change)) out.change.clear();
  return out;
}

}  // namespace levels_tool
