#include "features/nonogram_game/model/line_solver.h"

#include <array>
#include <bit>
#include <cstring>

#include "features/nonogram_game/model/reference_line_solver.h"

namespace zintra::nonogram {

namespace {

using Mask = std::uint16_t;
constexpr int kMaxLane = 15;  // bit sets of 16; longer lanes go to the reference solver

// A clue and its lane length in one word: 4 bits for the length, 4 for the count, 4 a number.
bool KeyOf(int n, std::span<const int> clue, std::uint64_t& key) {
  if (n > kMaxLane || clue.size() > 14) return false;
  key = static_cast<std::uint64_t>(n) | (static_cast<std::uint64_t>(clue.size()) << 4);
  for (std::size_t j = 0; j < clue.size(); ++j) {
    if (clue[j] < 1 || clue[j] > kMaxLane) return false;
    key |= static_cast<std::uint64_t>(clue[j]) << (8 + 4 * j);
  }
  return true;
}

void Generate(int n, std::span<const int> clue, std::vector<Mask>& out) {
  const int k = static_cast<int>(clue.size());
  std::array<int, 16> need{};  // cells blocks j.. need, gaps included
  for (int j = k - 1; j >= 0; --j) need[j] = clue[j] + (j + 1 < k ? 1 + need[j + 1] : 0);
  auto place = [&](auto& self, int j, int from, Mask mask) -> void {
    if (j == k) {
      out.push_back(mask);
      return;
    }
    const Mask run = static_cast<Mask>((1u << clue[j]) - 1);
    for (int s = from; s + need[j] <= n; ++s)
      self(self, j + 1, s + clue[j] + 1, static_cast<Mask>(mask | run << s));
  };
  place(place, 0, 0, 0);
}

// Every layout of a clue, with the cells all of them fill and those any of them fills: what a lane
// that knows nothing yet learns, without looking at a layout. The masks live in one pool.
struct Layouts {
  std::uint32_t begin = 0, count = 0;
  Mask all = 0xFFFF, any = 0;
};

// Made once per clue and thread (the bake proves levels on several threads) and kept: an open table
// keyed by the clue's word, and the layouts side by side, since a level asks for thirty lists.
class LayoutCache {
 public:
  // Before a board's lookups: a table half full starts over, so none of its lists moves meanwhile.
  void Reserve() {
    if (_slots.empty() || _used * 2 >= kSlots) {
      _slots.assign(kSlots, Slot{});
      _pool.clear();
      _used = 0;
    }
  }
  Layouts Get(std::uint64_t key, int n, std::span<const int> clue) {
    for (std::size_t h = (key * 0x9E3779B97F4A7C15ull) >> (64 - kBits);; h = (h + 1) & (kSlots - 1)) {
      auto& slot = _slots[h];
      if (slot.used && slot.key == key) return slot.layouts;
      if (slot.used) continue;
      slot.used = true;
      slot.key = key;
      ++_used;
      slot.layouts.begin = static_cast<std::uint32_t>(_pool.size());
      Generate(n, clue, _pool);
      slot.layouts.count = static_cast<std::uint32_t>(_pool.size()) - slot.layouts.begin;
      for (std::uint32_t i = 0; i < slot.layouts.count; ++i)
        slot.layouts.all &= _pool[slot.layouts.begin + i], slot.layouts.any |= _pool[slot.layouts.begin + i];
      return slot.layouts;
    }
  }
  const Mask* Pool() const { return _pool.data(); }

 private:
  static constexpr int kBits = 14;
  static constexpr std::size_t kSlots = std::size_t{1} << kBits;
  struct Slot {
    std::uint64_t key = 0;
    Layouts layouts;
    bool used = false;
  };
  std::vector<Slot> _slots;
  std::vector<Mask> _pool;
  std::size_t _used = 0;
};

LayoutCache& Cache() {
  thread_local LayoutCache cache;
  return cache;
}

// The cells every layout that agrees with the lane fills (all) and those any of them fills (any);
// false when none agrees. Eight layouts a step on the vector unit, the rest one by one.
bool Survey(const Mask* p, std::size_t count, Mask filled, Mask crossed, Mask& all, Mask& any) {
  using Lanes = Mask __attribute__((vector_size(16)));
  const Lanes f = {filled, filled, filled, filled, filled, filled, filled, filled};
  const Lanes x = {crossed, crossed, crossed, crossed, crossed, crossed, crossed, crossed};
  Lanes a = ~Lanes{}, o = Lanes{};
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    Lanes m;
    std::memcpy(&m, p + i, sizeof m);
    const Lanes ok = ((m & x) | ((m & f) ^ f)) == 0;  // all ones where the layout agrees
    a &= m | ~ok;
    o |= m & ok;
  }
  Mask sa = 0xFFFF, so = 0;
  for (int k = 0; k < 8; ++k) sa &= a[k], so |= o[k];
  for (; i < count; ++i) {
    const Mask m = p[i];
    if ((m & crossed) || (m & filled) != filled) continue;
    sa &= m, so |= m;
  }
  all = sa, any = so;
  return (sa & ~so) == 0;  // with no survivor, all stays full while any stays empty
}

// Whether a lane whose every cell is known spells its clue: its runs, read off the bits.
bool Spells(Mask filled, std::span<const int> clue) {
  unsigned bits = filled;
  for (int length : clue) {
    if (!bits) return false;
    bits >>= std::countr_zero(bits);
    if (std::countr_one(bits) != length) return false;
    bits >>= length;
  }
  return bits == 0;
}

}  // namespace

bool LineSolver::SolveLine(std::span<const int> clue, std::span<Mark> line) {
  const int n = static_cast<int>(line.size());
  std::uint64_t key;
  if (!KeyOf(n, clue, key)) return ReferenceLineSolver::SolveLine(clue, line);
  Mask filled = 0, crossed = 0;
  for (int c = 0; c < n; ++c) {
    filled |= static_cast<Mask>((line[c] == Mark::Filled) << c);
    crossed |= static_cast<Mask>((line[c] == Mark::Crossed) << c);
  }
  auto& cache = Cache();
  cache.Reserve();
  Layouts layouts = cache.Get(key, n, clue);
  Mask all, any;
  if (!Survey(cache.Pool() + layouts.begin, layouts.count, filled, crossed, all, any)) return false;
  for (int c = 0; c < n; ++c) {
    if (line[c] != Mark::Unknown) continue;
    if ((all >> c) & 1)
      line[c] = Mark::Filled;
    else if (!((any >> c) & 1))
      line[c] = Mark::Crossed;
  }
  return true;
}

LineSolveResult LineSolver::Solve(int size, const std::vector<std::vector<int>>& clues,
                                  std::vector<Mark>& board) {
  const int n = size, lanes = 2 * size;
  std::array<std::uint64_t, 2 * kMaxLane> keys{};
  if (n > kMaxLane || static_cast<int>(clues.size()) < lanes)
    return ReferenceLineSolver::Solve(size, clues, board);
  for (int l = 0; l < lanes; ++l)
    if (!KeyOf(n, clues[l], keys[l])) return ReferenceLineSolver::Solve(size, clues, board);

  // Filled and crossed bits of every row (bit x) and every column (bit y).
  std::array<Mask, 2 * kMaxLane> filled{}, crossed{};
  for (int y = 0; y < n; ++y) {
    const Mark* row = board.data() + y * n;
    unsigned f = 0, c = 0;
    for (int x = 0; x < n; ++x) {
      f |= static_cast<unsigned>(row[x] == Mark::Filled) << x;
      c |= static_cast<unsigned>(row[x] == Mark::Crossed) << x;
    }
    filled[y] = static_cast<Mask>(f), crossed[y] = static_cast<Mask>(c);
    for (unsigned bits = f | c; bits; bits &= bits - 1) {
      int x = std::countr_zero(bits);
      ((f >> x) & 1 ? filled : crossed)[n + x] |= static_cast<Mask>(1u << y);
    }
  }
  const Mask full = static_cast<Mask>((1u << n) - 1);

  std::uint32_t dirty = lanes == 32 ? ~0u : (1u << lanes) - 1;
  auto& cache = Cache();
  cache.Reserve();
  std::array<Layouts, 2 * kMaxLane> layouts{};
  for (int l = 0; l < lanes; ++l) layouts[l] = cache.Get(keys[l], n, clues[l]);
  const Mask* pool = cache.Pool();

  LineSolveResult result;
  auto finish = [&] {
    for (int y = 0; y < n; ++y) {
      Mark* row = board.data() + y * n;
      const unsigned f = filled[y], c = crossed[y];
      for (int x = 0; x < n; ++x) row[x] = static_cast<Mark>(((f >> x) & 1) | (((c >> x) & 1) << 1));
    }
  };
  // Sweeps in lane order, as long as a lane has news: a lane that hears news ahead of the sweep is
  // visited in it, one behind waits for the next.
  for (int from = 0; dirty;) {
    const std::uint32_t ahead = from < 32 ? dirty & (~0u << from) : 0;
    if (!ahead) {
      from = 0;
      continue;
    }
    const int l = std::countr_zero(ahead);
    from = l + 1;
    dirty &= ~(1u << l);
    const Mask f = filled[l], x = crossed[l];
    Mask all, any;
    bool fits;
    if ((f | x) == full) {
      // Known throughout: nothing to learn, only whether it holds.
      if (!Spells(f, clues[l])) {
        result.contradiction = true;
        finish();
        return result;
      }
      ++result.passes;
      continue;
    }
    if (!(f | x)) {
      all = layouts[l].all, any = layouts[l].any;  // nothing known: what every layout says
      fits = layouts[l].count != 0;
    } else {
      fits = Survey(pool + layouts[l].begin, layouts[l].count, f, x, all, any);
    }
    if (!fits) {
      result.contradiction = true;
      finish();
      return result;
    }
    ++result.passes;
    const Mask newFilled = static_cast<Mask>(all & ~f & full),
               newCrossed = static_cast<Mask>(~any & ~x & full);
    if (!(newFilled | newCrossed)) continue;
    filled[l] |= newFilled;
    crossed[l] |= newCrossed;
    // Each new cell is news for the lane crossing this one there.
    const bool row = l < n;
    const int index = row ? l : l - n, across = row ? n : 0;
    dirty |= static_cast<std::uint32_t>(newFilled | newCrossed) << across;
    const Mask bit = static_cast<Mask>(1u << index);
    for (Mask bits = newFilled; bits; bits &= static_cast<Mask>(bits - 1))
      filled[across + std::countr_zero(bits)] |= bit;
    for (Mask bits = newCrossed; bits; bits &= static_cast<Mask>(bits - 1))
      crossed[across + std::countr_zero(bits)] |= bit;
  }
  finish();
  for (int y = 0; y < n; ++y)
    result.unknown += n - std::popcount(static_cast<unsigned>(filled[y] | crossed[y]));
  result.solved = result.unknown == 0;
  return result;
}

}  // namespace zintra::nonogram
