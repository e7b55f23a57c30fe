// Re-proves every packaged level from its picture alone (with the fast solver and the first one), as the game
// will load it, and checks the catalogue's rules: the levels of each theme, crosses, fairness, detail and no
// repeated solutions; an easier picture, where there is one, is proven too.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include <gtest/gtest.h>
#include <png.h>

#include "features/nonogram_game/model/level_data.h"
#include "features/nonogram_game/model/line_solver.h"
#include "features/nonogram_game/model/reference_line_solver.h"
#include "modules/game_base/nonogram_keys.h"

namespace zintra::nonogram {
namespace {

namespace fs = std::filesystem;

// The pixels of a level picture, bottom row first, as the engine delivers them.
std::vector<Rgba> ReadPicture(const fs::path& path) {
  // libpng's simplified reader needs a zeroed struct with its version set before the first call. A
  // failed read returns an empty vector, which prove below takes as a missing picture.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  image.format = PNG_FORMAT_RGBA;
  // libpng writes raw bytes into this buffer, so an Rgba must be exactly four bytes in red, green,
  // blue, alpha order. The row stride of 0 passed below means rows without padding.
  std::vector<Rgba> top(static_cast<std::size_t>(image.width * image.height));
  if (!png_image_finish_read(&image, nullptr, top.data(), 0, nullptr)) return {};
  std::vector<Rgba> pixels;
  // The file's rows come top first. Walking them backwards puts the bottom left pixel at index 0:
  // for a 5x5 picture the first one pushed is top[20].
  for (int y = static_cast<int>(image.height) - 1; y >= 0; --y)
    for (unsigned x = 0; x < image.width; ++x) pixels.push_back(top[y * image.width + x]);
  return pixels;
}

// Taking the smallest of the four strings gives a picture, its two mror images and its half turn
// one shared key. On a 2x2 board with only cell 0 filled they are 1000, 0100, 0010 and 0001, so
// the key is "20001". A quarter turn is not among them and counts as another picture.
std::string Key(const LevelData& level) {
  int n = level.Size();
  std::string a, b, c, d;  // the picture, its mirror images and the picture turned round
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      a += level[y * n + x] == CellType::Fill ? '1' : '0';
      b += level[y * n + (n - 1 - x)] == CellType::Fill ? '1' : '0';
      c += level[(n - 1 - y) * n + x] == CellType::Fill ? '1' : '0';
      d += level[(n - 1 - y) * n + (n - 1 - x)] == CellType::Fill ? '1' : '0';
    }
  return std::to_string(n) + std::min({a, b, c, d});
}

TEST(PackagedLevels, EveryLevelIsFairAndTheCatalogueKeepsItsRules) {
  const char* data = std::getenv("ZINTRA_DATA");
  if (!data) data = ZINTRA_DATA_DEFAULT;
  fs::path levels = fs::path(data) / "Resources/NonogramLevels",
           hints = fs::path(data) / "Resources/NonogramHints";
  // The directory iterator below throws when its folder does not exist, so the test has to stop
  // here.
  ASSERT_TRUE(fs::exists(levels)) << "bake first";
  std::map<std::string, std::string> seen;
  // For each board size: the sum of the levels' average runs a lane, and the number of levels in
  // that sum.
  std::map<int, std::pair<double, int>> runs;
  int total = 0, crossed = 0, themes = 0, easier = 0;
  for (const auto& dir : fs::directory_iterator(levels)) {
    int theme = std::stoi(dir.path().filename().string());
    auto member = NonogramThemeCollection::MemberName(static_cast<NonogramThemeKey>(theme));
    ASSERT_FALSE(member.empty()) << dir.path();
    ++themes;
    int count = NonogramThemeKeyUtils::LevelCount(static_cast<NonogramThemeKey>(theme));
    // Only names of two characters count, so 07.png does and 07_Easy.png does not. The loop below
    // visits 1 to count, so a surplus picture shows up only in this comparison.
    int files = 0;
    for (const auto& f : fs::directory_iterator(dir))
      files += f.path().extension() == ".png" && f.path().stem().string().size() == 2;
    EXPECT_EQ(files, count) << member;
    for (int l = 1; l <= count; ++l) {
      std::string ttt = NonogramThemeKeyUtils::ToThreeDigits(static_cast<NonogramThemeKey>(theme));
      std::string ll = NonogramThemeLevelUtils::ToTwoDigits(l);
      // Proves one variant of the level from its picture and its cell list; false when it is missing.
      auto prove = [&](const std::string& suffix) -> std::optional<LevelData> {
        auto pixels = ReadPicture(dir.path() / (ll + suffix + ".png"));
        if (pixels.empty()) return std::nullopt;
        LevelData level(pixels);
        int n = level.Size();
        // The checks in this lambda are EXPECTs because a fatal ASSERT returns void and cannot be
        // used in a function that returns a value.
        EXPECT_TRUE(n == 5 || n == 10 || n == 15) << member << " " << ll << suffix;
        std::vector<Mark> board(static_cast<std::size_t>(n * n), Mark::Unknown);
        fs::path hint = hints / (ttt + ll + suffix + ".bytes");
        if (fs::exists(hint)) {
          std::ifstream in(hint, std::ios::binary);
          std::string bytes((std::istreambuf_iterator<char>(in)), {});
          EXPECT_LE(bytes.size() / 2, 6u) << member << " " << ll << suffix;
          for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            // Where char is signed, a byte above 127 would turn into a negative coordinate without
            // this cast.
            int x = static_cast<unsigned char>(bytes[i]), y = static_cast<unsigned char>(bytes[i + 1]);
            EXPECT_LT(y * n + x, n * n);
            // Leaves before level and board are indexed past their end. The failure is already
            // recorded, and the solvers are not run for this variant.
            if (y * n + x >= n * n) return level;
            EXPECT_EQ(level[y * n + x], CellType::Empty)
                << member << " " << ll << suffix << " crosses a filled cell";
            board[y * n + x] = Mark::Crossed;
          }
          // Adds 1 for the plain picture and 0 for the easier one, so a level counts at most once.
          crossed += suffix.empty();
        }
        // Solve changes the marks in place, so the reference solver needs its own copy of the
        // starting crosses. After its run, this copy holds the reference's finished board.
        auto before = board;
        auto result = LineSolver::Solve(n, level.Clues(), board);
        // The bake's fast solver and the first one reach the same verdict and the same board.
        auto reference = ReferenceLineSolver::Solve(n, level.Clues(), before);
        EXPECT_EQ(result.solved, reference.solved) << member << " " << ll << suffix;
        EXPECT_EQ(result.unknown, reference.unknown) << member << " " << ll << suffix;
        EXPECT_EQ(result.contradiction, reference.contradiction) << member << " " << ll << suffix;
        EXPECT_EQ(board, before) << member << " " << ll << suffix;
        EXPECT_TRUE(result.solved) << member << " " << ll << suffix << " needs a guess";
        // A solved board must also be the picture itself. An unsolved one skips the loop, so it
        // does not add a failure for each cell still open.
        for (int i = 0; result.solved && i < n * n; ++i)
          EXPECT_EQ(board[i] == Mark::Filled, level[i] == CellType::Fill) << member << " " << ll << suffix;
        return level;
      };
      auto plain = prove("");
      // The plain picture is required, and the test must stop here because the next line
      // dereferences it. The easier one may be missing.
      ASSERT_TRUE(plain) << member << " " << ll;
      const LevelData& level = *plain;
      if (auto easy = prove("_Easy")) {
        ++easier;
        EXPECT_EQ(easy->Size(), level.Size())
            << member << " " << ll << ": the easier picture is another size";
      }
      int n = level.Size();
      // emplace leaves an existing entry alone, so on a repeat the iterator still names the
      // earlier level.
      auto [it, fresh] = seen.emplace(Key(level), ttt + ":" + ll);
      EXPECT_TRUE(fresh) << ttt << ":" << ll << " repeats " << it->second;
      double r = 0;
      for (const auto& clue : level.Clues()) r += static_cast<double>(clue.size());
      // There are n row clues and n column clues, and an empty lane adds no runs. A 10x10 level
      // with 36 runs in all adds 36 / 20 = 1.8.
      runs[n].first += r / (2 * n);
      ++runs[n].second;
      ++total;
    }
  }
  EXPECT_GT(themes, 0);
  // Integer division rounds the limit down: 104 levels allow 20 with crosses.
  EXPECT_LE(crossed, total / 5) << crossed << " of " << total << " levels list crosses";
  // The count comes first because operator[] would insert an empty entry, giving 0 / 0 here and a
  // false line in the printout below.
  if (runs.count(10)) EXPECT_GE(runs[10].first / runs[10].second, 1.5);
  if (runs.count(15)) EXPECT_GE(runs[15].first / runs[15].second, 1.9);
  for (auto& [size, r] : runs)
    std::printf("%dx%d: %d levels, %.2f runs a lane\n", size, size, r.second, r.first / r.second);
  std::printf("%d themes, %d levels, %d with crosses, %d with an easier picture\n", themes, total, crossed,
              easier);
}

}  // namespace
}  // namespace zintra::nonogram
