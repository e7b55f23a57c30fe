// The levels stage on small themes of pixel art, each broken one rule at a time: the bake must
// refuse it at the file and line of the fault, and a sound theme must bake to one picture a level.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "bake/stage.h"
#include "temp_dir.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// A filled w x h block in the bottom-left corner of an n x n board, as pixel rows top first: every
// such block is fair (empty lanes first, then the rest follows) and each (w, h) is its own solution.
std::vector<std::string> Block(int n, int w, int h) {
  std::vector<std::string> rows;
  for (int y = n - 1; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < n; ++x) row += (x < w && y < h) ? 'a' : '.';
    rows.push_back(row);
  }
  return rows;
}

struct Level {
  std::vector<std::string> pixels;
  std::string extra;      // more fields, one "key: value" a line
  std::string name = {};  // the English name, "LevelN" when empty
};

// Twelve distinct fair 5 x 5 levels.
std::vector<Level> TwelveBlocks(int n = 5) {
  std::vector<Level> levels;
  for (int w = 2; w <= n && levels.size() < 12; ++w)
    for (int h = 2; h <= n && levels.size() < 12; ++h) levels.push_back({Block(n, w, h), ""});
  return levels;
}

std::string Png(int level) {
  return (level < 10 ? "0" : "") + std::to_string(level) + ".png";
}

struct Baked {
  std::vector<Fault> faults;
  std::vector<int> levelLines;  // the line of each level's entry
  fs::path out;
};

Baked Bake(const std::string& name, const std::vector<Level>& levels, const std::string& head = "") {
  fs::path root = eng::testing::FreshTempDir("levels-" + name);
  fs::create_directories(root / "content/levels/normal");
  std::ofstream f(root / "content/levels/normal/001_Nature.yaml");
  Baked baked;
  int line = 1;
  auto put = [&](const std::string& s) {
    f << s << "\n";
    ++line;
  };
  put("key: 1");
  put("theme: Nature");
  put("name: {en: Nature, zh-Hans: 大自然}");
  if (!head.empty()) put(head);
  put("levels:");
  for (std::size_t i = 0; i < levels.size(); ++i) {
    baked.levelLines.push_back(line);
    auto n = std::to_string(i + 1);
    put("  - name: {en: " + (levels[i].name.empty() ? "Level" + n : levels[i].name) + ", zh-Hans: 关卡" + n +
        "}");
    put("    size: " + std::to_string(levels[i].pixels.size()));
    put("    colours: {a: \"#6CC5A1\"}");
    put("    pixels:");
    for (const auto& row : levels[i].pixels) put("      - \"" + row + "\"");
    if (!levels[i].extra.empty()) put("    " + levels[i].extra);
  }
  f.close();
  baked.out = root / "out";
  Context context(root / "content", baked.out, root / "cache", root / "packs");
  for (auto make : Stages()) {
    auto stage = make();
    if (stage->Name() == "levels") stage->Run(context);
  }
  baked.faults = context.Faults();
  return baked;
}

TEST(LevelsStage, ASoundThemeBakesOnePictureALevelAndHintsOnlyWhereCrossesAreListed) {
  auto levels = TwelveBlocks();
  // Two cells on a diagonal leave a guess; one listed cross settles it, and another its easier variant.
  levels[11] = {{"a....", ".a...", ".....", ".....", "....."},
                "cross: [[0, 3]]\n    easy: {cross: [[1, 4]]}"};
  auto baked = Bake("sound", levels);
  for (const auto& f : baked.faults) ADD_FAILURE() << f.file << ":" << f.line << ": " << f.message;
  for (int l = 1; l <= 12; ++l)
    EXPECT_TRUE(fs::exists(baked.out / "Resources/NonogramLevels/001" / Png(l))) << l;
  EXPECT_TRUE(fs::exists(baked.out / "Resources/NonogramHints/00112.bytes"));
  EXPECT_TRUE(fs::exists(baked.out / "Resources/NonogramLevels/001/12_Easy.png"));
  EXPECT_TRUE(fs::exists(baked.out / "Resources/NonogramHints/00112_Easy.bytes"));
  EXPECT_FALSE(fs::exists(baked.out / "Resources/NonogramLevels/001/11_Easy.png"));
  EXPECT_FALSE(fs::exists(baked.out / "Resources/NonogramHints/00101.bytes"));
}

TEST(LevelsStage, EachBrokenRuleIsRefusedAtItsLine) {
  struct Case {
    const char* name;
    std::function<void(std::vector<Level>&)> breakIt;
    int level;  // 0-based level whose line is named, or -1 for the theme's key line
    const char* says;
  };
  const Level diagonal{{"a....", ".a...", ".....", ".....", "....."}, ""};
  const Case cases[] = {
      {"a level short", [](auto& l) { l.pop_back(); }, -1, "has 11 levels"},
      {"a guess", [&](auto& l) { l[4] = diagonal; }, 4, "not fair"},
      {"a cross on a filled cell", [&](auto& l) { l[4] = {diagonal.pixels, "cross: [[0, 4]]"}; }, 4,
       "on a filled cell"},
      {"seven crosses",
       [&](auto& l) {
         l[4] = {diagonal.pixels, "cross: [[0, 3], [0, 2], [0, 1], [0, 0], [1, 0], [2, 0], [3, 0]]"};
       },
       4, "at most 6"},
      {"a blank picture", [](auto& l) { l[4] = {Block(5, 0, 0), ""}; }, 4,
       "no cell of the picture is filled"},
      {"a repeat", [](auto& l) { l[7] = l[2]; }, 7, "same solution"},
      {"a mirror image",
       [](auto& l) {
         l[7] = l[2];
         for (auto& row : l[7].pixels) std::reverse(row.begin(), row.end());
       },
       7, "same solution"},
      {"a repeated name", [](auto& l) { l[6].name = "level3"; }, 6, "names the level at line"},
      {"a misspelt field", [](auto& l) { l[3].extra = "treshold: 0.4"; }, 3, "'treshold' is no field"},
      {"an easier variant crossing a filled cell",
       [&](auto& l) { l[3] = {diagonal.pixels, "cross: [[0, 3]]\n    easy: {cross: [[0, 4]]}"}; }, 3,
       "(easier): the cross at (0, 4)"},
  };
  for (const auto& c : cases) {
    auto levels = TwelveBlocks();
    c.breakIt(levels);
    auto baked = Bake(c.name, levels);
    ASSERT_FALSE(baked.faults.empty()) << c.name;
    const auto& f = baked.faults.front();
    EXPECT_EQ(f.file, "levels/normal/001_Nature.yaml") << c.name;
    if (c.level < 0)
      EXPECT_EQ(f.line, 1) << c.name;
    else if (c.level == 3)  // the field's own line, inside the level's entry
      EXPECT_GT(f.line, baked.levelLines[3]) << c.name;
    else
      EXPECT_EQ(f.line, baked.levelLines[c.level]) << c.name;
    EXPECT_NE(f.message.find(c.says), std::string::npos) << c.name << ": " << f.message;
  }
}

TEST(LevelsStage, BlobsAreRefusedByTheirAverageRunsNamingTheSparsest) {
  // Solid blocks have one run in every filled lane: far below what a 10 x 10 picture needs.
  auto baked = Bake("blobs", TwelveBlocks(10));
  ASSERT_EQ(baked.faults.size(), 1u);
  EXPECT_NE(baked.faults[0].message.find("10x10 levels average"), std::string::npos)
      << baked.faults[0].message;
  EXPECT_EQ(baked.faults[0].line, baked.levelLines[0]);  // the 2 x 2 block: the fewest runs
}

}  // namespace
}  // namespace bake
