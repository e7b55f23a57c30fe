// The snapshot's bytes, its files, stars, the stopwatch and the level factory's fixed draws.
#include <filesystem>
#include <fstream>
#include <map>

#include <gtest/gtest.h>

#include "engine/io/file_io.h"
#include "features/nonogram_game/model/game_model.h"
#include "features/nonogram_game/model/level_loader.h"
#include "features/nonogram_game/model/stars_and_time.h"

namespace zintra::nonogram {
namespace {

namespace fs = std::filesystem;
constexpr auto B = FillState::Blank, P = FillState::Positive, X = FillState::Negative;

// Builds a square level whose filled cells are those the predicate accepts. It gets the flat index
// y * n + x, so 6 on a board of 5 is (1, 1).
std::shared_ptr<LevelData> Level(int n, auto filled) {
  std::vector<Rgba> px(static_cast<std::size_t>(n * n));
  for (int i = 0; i < n * n; ++i)
    if (filled(i)) px[i] = {1, 2, 3, 255};
  return std::make_shared<LevelData>(std::move(px));
}

TEST(GameSnapshot, PacksTwoBitsACellFirstCellHighest) {
  std::vector<FillState> cells(25, B);
  cells[0] = P, cells[1] = X;
  GameSnapshot s(cells, 3);
  // Byte 0 is the wrong guess count. Byte 1 starts with cell 0 as 01 and cell 1 as 10, which makes
  // 0110 0000, or 0x60. The 25 cells take 50 bits, so 7 bytes, and the count makes 8.
  EXPECT_EQ(s.Bytes(), (std::vector<std::uint8_t>{0x03, 0x60, 0, 0, 0, 0, 0, 0}));
  cells[24] = X;
  EXPECT_EQ(GameSnapshot(cells, 0).Bytes()[7], 0x80) << "cell 24 is the top two bits of byte 7";
  // 225 cells take 450 bits, rounded up to 57 bytes, plus one for the count.
  EXPECT_EQ(GameSnapshot(std::vector<FillState>(225, B), 8).Bytes().size(), 58u);
  // The length alone tells the board size, so lengths just beside the valid 8 and 58 must be
  // refused.
  for (std::size_t bad : {0, 1, 7, 9, 57, 59})
    EXPECT_THROW(GameSnapshot(std::vector<std::uint8_t>(bad)), std::out_of_range);
  // Round trip through the model: 300 wrong guesses keep their low 8 bits.
  auto level = Level(10, [](int i) { return i % 3 == 0; });
  GameModel model(NonogramLevelKey::Normal(1), level, GameSnapshot(*level), true, false);
  // The count is stored in one byte: 300 - 256 leaves the 44 expected below.
  for (int i = 0; i < 300; ++i) model.IncreaseWrongGuessCount();
  // Cell 0 is filled in the solution (0 % 3 == 0), so this mark keeps the snapshot valid.
  model.Board().Fill(0, P);
  auto back = model.CreateSnapshot();
  EXPECT_EQ(back.WrongGuessCount(), 44);
  EXPECT_EQ(back[0], P);
  EXPECT_TRUE(back.IsValid(*level));
}

TEST(GameSnapshot, ValidOnlyForItsOwnLevel) {
  auto ten = Level(10, [](int i) { return i < 50; });
  auto fifteen = Level(15, [](int) { return true; });
  GameSnapshot fresh(*fifteen);
  EXPECT_FALSE(fresh.IsValid(*ten)) << "another size";
  EXPECT_TRUE(fresh.IsValid(*fifteen));
  std::vector<FillState> cells(100, B);
  cells[60] = P;  // empty in the solution
  EXPECT_FALSE(GameSnapshot(cells, 0).IsValid(*ten));
  auto bytes = GameSnapshot(std::vector<FillState>(100, B), 0).Bytes();
  // 0xC0 sets the top two bits, which belong to cell 0. The constructor accepts such bytes because
  // their length is right; it is IsValid that turns them down.
  bytes[1] = 0xC0;  // the value 3 is no mark
  EXPECT_FALSE(GameSnapshot(bytes).IsValid(*ten));
}

TEST(GameSnapshotIO, SavesAtomicallyAndDropsBadFiles) {
  // The process id keeps test runs at the same time out of each other's folder, and remove_all
  // clears what an earlier process with the same id may have left.
  auto dir = fs::temp_directory_path() / ("snap_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  GameSnapshotIO io(dir);
  EXPECT_EQ(GameSnapshotIO::FileName(NonogramLevelKey::Normal(12)), "N0012.snap");
  EXPECT_EQ(GameSnapshotIO::FileName(NonogramLevelKey::Hard(1991)), "H1991.snap");
  auto key = NonogramLevelKey::Normal(12);
  EXPECT_FALSE(io.TryLoad(key));
  std::vector<std::uint8_t> bytes(8, 0);
  // Eight bytes are a 5x5 snapshot: a count of 5, then seven zero bytes for 25 blank cells.
  bytes[0] = 5;
  ASSERT_TRUE(io.Save(key, bytes));
  EXPECT_FALSE(fs::exists(eng::TempPathFor(io.PathFor(key)))) << "no temporary left behind";
  EXPECT_EQ(io.TryLoad(key)->WrongGuessCount(), 5);
  // The unnamed stream is destroyed at the end of this statement, so the bytes are written and the
  // file closed before TryLoad opens it.
  std::ofstream(io.PathFor(key), std::ios::binary) << "123456789";  // 9 bytes
  EXPECT_FALSE(io.TryLoad(key));
  EXPECT_FALSE(io.Exists(key)) << "a bad file is deleted on load";
  io.Save(key, bytes);
  io.Save(NonogramLevelKey::Hard(3), bytes);
  io.DeleteAll();
  EXPECT_FALSE(io.Exists(key));
  fs::remove_all(dir);
}

TEST(Stars, ByDifficulty) {
  struct Case {
    int wrong;
    NonogramDifficulty d;
    int stars;
  };
  // The cases stand on both sides of each border: Normal drops a star at 4 and at 8 wrong guesses,
  // Hard at 6 and at 12.
  for (auto c : {Case{3, NonogramDifficulty::Normal, 3},
                 {4, NonogramDifficulty::Normal, 2},
                 {7, NonogramDifficulty::Normal, 2},
                 {8, NonogramDifficulty::Normal, 1},
                 {5, NonogramDifficulty::Hard, 3},
                 {6, NonogramDifficulty::Hard, 2},
                 {11, NonogramDifficulty::Hard, 2},
                 {12, NonogramDifficulty::Hard, 1}})
    EXPECT_EQ(NonogramStarCalculator::Calculate(c.wrong, c.d), c.stars) << c.wrong;
}

// Holds one entry for all levels: Set for another level replaces it, and Get for a level that is
// not the stored one gives 0. The stopwatch tests below depend on this.
struct MemoryTime : IPlayTimeStore {
  std::optional<std::pair<std::uint16_t, int>> entry;
  int Get(NonogramLevelKey k) const override { return entry && entry->first == k.Flat() ? entry->second : 0; }
  void Set(NonogramLevelKey k, int s) override { entry = {k.Flat(), std::min(s, 65535)}; }
  void Delete() override { entry.reset(); }
};

TEST(Stopwatch, KeepsOneLevelsTimeAcrossPlays) {
  MemoryTime store;
  auto a = NonogramLevelKey::Normal(3), b = NonogramLevelKey::Normal(4);
  NonogramGameStopwatch first(store, a);
  // This play lasts 1040 - 1000 = 40 seconds and is stored on StopAndYield. The second stopwatch
  // goes on from there, so its Peek gives 40 + 10 = 50.
  first.StartOrResume(1000);
  first.StopAndYield(1040);
  NonogramGameStopwatch again(store, a);
  again.StartOrResume(2000);
  EXPECT_DOUBLE_EQ(again.Peek(2010), 50);
  again.StopAndDelete(2010);
  EXPECT_FALSE(store.entry);
  // Leaving B after A replaces A's entry, so A starts from 0.
  NonogramGameStopwatch(store, a).StopAndYield(0);
  NonogramGameStopwatch sb(store, b);
  sb.StartOrResume(10);
  // Stores 10 seconds under b, which pushes out the entry for a.
  sb.StopAndYield(20);
  NonogramGameStopwatch sa(store, a);
  sa.StartOrResume(30);
  EXPECT_DOUBLE_EQ(sa.GetYieldedTime(), 0);
}

TEST(LevelDataFactory, ExtraCrossCounts) {
  using F = NonogramLevelDataFactory;
  // The three Hard cases fit 10 minus the index, reaching 0 at index 10.
  EXPECT_EQ(F::CalculateExtraHintCount(NonogramLevelKey::Hard(0), {}), 10);
  EXPECT_EQ(F::CalculateExtraHintCount(NonogramLevelKey::Hard(9), {}), 1);
  EXPECT_EQ(F::CalculateExtraHintCount(NonogramLevelKey::Hard(10), {}), 0);
  // These counts fit 30 - 2 * (index - 21), held between 0 and 30: index 22 gives 28, 36 gives 0,
  // and index 20 would give 32 but stays at 30.
  std::map<int, int> normal{{20, 30}, {21, 30}, {22, 28}, {36, 0}, {100, 0}};
  for (auto [index, count] : normal)
    EXPECT_EQ(F::CalculateExtraHintCount(NonogramLevelKey::Normal(index), 20), count) << index;
  EXPECT_EQ(F::CalculateExtraHintCount(NonogramLevelKey::Normal(500), std::nullopt), 30);
}

TEST(LevelDataFactory, DrawsTheSameCellsWithTheFixedGenerator) {
  // The generator's first values for seed 0, and a draw from 35 candidates capped at 14.
  SubtractiveRandom r(0);
  // Each call moves the generator on, so these three values hold only in this order from a new
  // generator.
  EXPECT_EQ(r.Next(), 1559595546);
  EXPECT_EQ(r.Next(), 1755192844);
  EXPECT_EQ(r.Next(), 1649316166);
  auto level = Level(10, [](int i) { return i >= 40; });  // 40 empty cells
  // Cells 0 to 4 are crossed already, which leaves 5 to 39 as the 35 candidates. A request for 30
  // then yields 14.
  for (int i = 0; i < 5; ++i) level->Hints().push_back(static_cast<std::uint16_t>(i));
  auto extra = NonogramLevelDataFactory::CreateExtraHints(*level, 30);
  EXPECT_EQ(extra.size(), 14u);
  for (auto c : extra) EXPECT_TRUE(c >= 5 && c < 40);
  // A second call must give the same cells in the same order, so no generator state may carry over
  // between calls.
  EXPECT_EQ(extra, NonogramLevelDataFactory::CreateExtraHints(*level, 30));
}

TEST(LevelLoader, PathsAndCrossedCellLists) {
  // The picture path keeps theme and level apart, while the hint path joins them as three and two
  // digits, so {1, 1} becomes 00101.
  EXPECT_EQ(NonogramLevelLoader::GetPicturePath({143, 12}, false), "NonogramLevels/143/12");
  EXPECT_EQ(NonogramLevelLoader::GetHintPath({143, 12}, false), "NonogramHints/14312");
  EXPECT_EQ(NonogramLevelLoader::GetHintPath({1, 1}, true), "NonogramHints/00101_Easy");
  auto level = Level(5, [](int i) { return i == 6; });
  // Seven bytes: three pairs and a stray byte; (1,1) is filled, (9,0) is off the board.
  std::vector<std::uint8_t> bytes{0, 0, 1, 1, 9, 0, 4};
  // (0, 0) is kept as cell 0 and (1, 1) is dropped as filled. (9, 0) would be index 9, inside the
  // 25 cells, so x has to be checked against the width by itself.
  auto cells = NonogramLevelLoader::ReadHints(bytes, *level, "test");
  EXPECT_EQ(cells, (std::vector<std::uint16_t>{0}));
  std::vector<std::uint8_t> three{0, 0, 2, 0, 3, 0, 4};
  // The pairs (0, 0), (2, 0) and (3, 0) are all empty cells on the board, and the stray 4 at the
  // end is ignored.
  EXPECT_EQ(NonogramLevelLoader::ReadHints(three, *level, "test").size(), 3u);
}

}  // namespace
}  // namespace zintra::nonogram
