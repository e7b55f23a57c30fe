/*
 * Builds a playable level from packaged files and adds extra starting crosses to the early ones.
 * The factory picks the variant and the number of extras, the loader reads the picture and then
 * its listed crosses, and CreateExtraHints draws from what remains. The draw is repeatable only
 * while the candidate order, the cap and the generator's arithmetic all stay as they are. Crosses
 * from both sources end up in the level's Hints.
 */
#include "features/nonogram_game/model/level_loader.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/render/image.h"

namespace zintra::nonogram {

std::string NonogramLevelLoader::GetPicturePath(NonogramThemeLevelKey key, bool easy) {
  return "NonogramLevels/" + NonogramThemeKeyUtils::ToThreeDigits(key.theme) + "/" +
         NonogramThemeLevelUtils::ToTwoDigits(key.level) + (easy ? "_Easy" : "");
}

std::string NonogramLevelLoader::GetHintPath(NonogramThemeLevelKey key, bool easy) {
  // Theme and level run together without the slash that the picture path has. The callers add the
  // file extension.
  return "NonogramHints/" + NonogramThemeKeyUtils::ToThreeDigits(key.theme) +
         NonogramThemeLevelUtils::ToTwoDigits(key.level) + (easy ? "_Easy" : "");
}

std::vector<Rgba> NonogramLevelLoader::ReadPicture(std::span<const std::uint8_t> png,
                                                   const std::string& name) {
  eng::Image image;
  try {
    image = eng::DecodePng(png, name);
  } catch (const std::exception& e) {
    // Whatever the decoder throws becomes invalid_argument, so callers meet one type for every bad
    // picture.
    throw std::invalid_argument(e.what());
  }
  if (image.width != image.height || image.width > 15)
    throw std::invalid_argument(name + ": a level picture is a square of at most 15 cells a side, not " +
                                std::to_string(image.width) + " x " + std::to_string(image.height));
  std::vector<Rgba> pixels;
  pixels.reserve(static_cast<std::size_t>(image.width * image.height));
  // Images store the top row first, so on a 5 x 5 the image row y = 4 becomes cells 0 to 4.
  for (int y = image.height - 1; y >= 0; --y)  // the bottom row is row 0
    for (int x = 0; x < image.width; ++x) {
      auto c = image.At(x, y);
      pixels.push_back({c.r, c.g, c.b, c.a});
    }
  return pixels;
}

std::vector<std::uint16_t> NonogramLevelLoader::ReadHints(std::span<const std::uint8_t> bytes,
                                                          const LevelData& level, const std::string& name) {
  std::vector<std::uint16_t> cells;
  const int n = level.Size();
  // Each pair is x, then y counted from the bottom: bytes 3, 1 on a 5 x 5 give cell 8. Repeated
  // pairs are kept.
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    int x = bytes[i], y = bytes[i + 1];
    if (x >= n || y >= n) {
      eng::LogWarning("{}: the crossed cell ({},{}) is off the {} x {} board; skipped", name, x, y, n, n);
      continue;
    }
    if (level[y * n + x] == CellType::Fill) {
      eng::LogWarning("{}: the crossed cell ({},{}) is filled in the picture; skipped", name, x, y);
      continue;
    }
    cells.push_back(static_cast<std::uint16_t>(y * n + x));
  }
  return cells;
}

std::shared_ptr<LevelData> NonogramLevelLoader::TryCreate(NonogramThemeLevelKey key, bool easy) const {
  auto path = GetPicturePath(key, easy);
  auto png = _reader(path + ".png");
  // Null means only that the picture is missing, which lets CreateLevelData fall back to the plain
  // one. A missing cross list is no failure.
  if (!png) return nullptr;
  auto level = std::make_shared<LevelData>(
      ReadPicture({reinterpret_cast<const std::uint8_t*>(png->data()), png->size()}, path));
  auto hintPath = GetHintPath(key, easy);
  if (auto hints = _reader(hintPath + ".bytes")) {
    auto cells =
        ReadHints({reinterpret_cast<const std::uint8_t*>(hints->data()), hints->size()}, *level, hintPath);
    level->Hints().insert(level->Hints().end(), cells.begin(), cells.end());
  }
  return level;
}

std::shared_ptr<LevelData> NonogramLevelLoader::CreateLevelData(NonogramThemeLevelKey key,
                                                                bool tryEasyFirst) const {
  if (tryEasyFirst)
    if (auto easy = TryCreate(key, true)) return easy;
  if (auto plain = TryCreate(key, false)) return plain;
  throw std::runtime_error("No level picture: " + GetPicturePath(key, false));
}

bool NonogramLevelDataFactory::IsEasySwitchOnAt(std::optional<int> off, int levelIndex) {
  // The switch-off level itself still counts as easy: with off at 20, index 20 is easy and 21 is
  // not.
  return !off || *off >= levelIndex;
}

int NonogramLevelDataFactory::CalculateExtraHintCount(NonogramLevelKey key, std::optional<int> off) {
  const int index = key.levelIndex;
  // Hard levels go from 10 extras at index 0 to 1 at index 9, then none.
  if (NonogramDifficultyUtils::IsHard(key.difficulty)) return index < 10 ? 10 - index : 0;
  if (IsEasySwitchOnAt(off, index)) return 30;
  // Here off must hold a value, since an empty one returned above. The count falls by two a level:
  // 30 at one past the switch-off, 28 at two, 0 from sixteen on.
  int d = 2 * (index - *off);
  return d <= 32 ? 32 - d : 0;
}

std::vector<std::uint16_t> NonogramLevelDataFactory::CreateExtraHints(const LevelData& level, int count) {
  const int n = level.Size();
  std::vector<std::uint16_t> candidates;
  for (int i = 0; i < n * n; ++i) {
    if (level[i] == CellType::Fill) continue;
    bool listed = false;
    for (auto h : level.Hints()) listed |= h == i;
    if (!listed) candidates.push_back(static_cast<std::uint16_t>(i));
  }
  // At most 40 percent of the free cells are crossed: 50 candidates cap a count of 30 at 20.
  const float product = static_cast<float>(candidates.size()) * 0.4f;
  const int limit = product < static_cast<float>(count) ? static_cast<int>(product) : count;
  SubtractiveRandom random(0);
  std::vector<std::uint16_t> out;
  for (int i = 0; i < limit && !candidates.empty(); ++i) {
    int r = random.Next(static_cast<int>(candidates.size()));
    out.push_back(candidates[r]);
    // Erasing prevents a second draw of the cell and keeps the others in order. Swapping in the
    // last one would change which cells later draws pick.
    candidates.erase(candidates.begin() + r);
  }
  return out;
}

std::shared_ptr<LevelData> NonogramLevelDataFactory::Create(const NonogramLevelLoader& loader,
                                                            NonogramLevelKey key, std::optional<int> off) {
  auto themeKey = NonogramLevelConverter::ToThemeLevelKey(key);
  bool easy = NonogramDifficultyUtils::IsNormal(key.difficulty) && IsEasySwitchOnAt(off, key.levelIndex);
  auto level = loader.CreateLevelData(themeKey, easy);
  // Boards of 5 or smaller get only their listed crosses.
  if (level->Size() <= 5) return level;
  int count = CalculateExtraHintCount(key, off);
  if (count > 0) {
    auto extra = CreateExtraHints(*level, count);
    level->Hints().insert(level->Hints().end(), extra.begin(), extra.end());
  }
  return level;
}

SubtractiveRandom::SubtractiveRandom(int seed) {
  constexpr int kBig = std::numeric_limits<int>::max();
  // The smallest int has no positive counterpart, so abs would overflow on it.
  int subtraction = seed == std::numeric_limits<int>::min() ? kBig : std::abs(seed);
  int mj = 161803398 - subtraction;
  _slots[55] = mj;
  int mk = 1;
  for (int i = 1; i < 55; ++i) {
    // 21 and 55 share no factor, so i from 1 to 54 reaches each of the slots 1 to 54 once; slot 55
    // was set above.
    int ii = (21 * i) % 55;
    _slots[ii] = mk;
    mk = mj - mk;
    if (mk < 0) mk += kBig;
    mj = _slots[ii];
  }
  for (int k = 1; k < 5; ++k)
    for (int i = 1; i < 56; ++i) {
      // The partner index stays within 1 to 55: i = 1 uses slot 32, and i = 25 wraps to slot 1.
      _slots[i] -= _slots[1 + (i + 30) % 55];
      if (_slots[i] < 0) _slots[i] += kBig;
    }
  _slots[0] = 0;
}

int SubtractiveRandom::Next() {
  constexpr int kBig = std::numeric_limits<int>::max();
  // Both indices run through 1 to 55 and skip slot 0. They start 21 apart, and the first call uses
  // slots 1 and 22.
  if (++_next >= 56) _next = 1;
  if (++_nextP >= 56) _nextP = 1;
  int v = _slots[_next] - _slots[_nextP];
  if (v == kBig) v--;
  if (v < 0) v += kBig;
  // The result replaces a slot, so each call changes what later calls return.
  _slots[_next] = v;
  return v;
}

int SubtractiveRandom::Next(int maxValue) {
  // The fraction is below 1, so truncation keeps the result under maxValue; a maxValue of 0 gives
  // 0.
  return static_cast<int>(Next() * (1.0 / std::numeric_limits<int>::max()) * maxValue);
}

}  // namespace zintra::nonogram
