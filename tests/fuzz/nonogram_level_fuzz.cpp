// A level's packaged bytes and the board snapshot in the cache: the level picture, its list of cells
// that start crossed, and the snapshot. The first byte picks the reader. Each input is read or
// refused; what is read must make a sound board (no cell off the board, no cross on a filled cell,
// no mark the solution contradicts), never a crash.
#include <cstdlib>
#include <stdexcept>

#include "engine/render/image.h"
#include "features/nonogram_game/model/game_model.h"
#include "features/nonogram_game/model/level_loader.h"
#include "fuzz.h"

namespace zintra::fuzz {

namespace {

using namespace nonogram;

// A 10 x 10 with its top half filled, for the crossed-cell lists and the snapshots.
const LevelData& Level() {
  static const LevelData level = [] {
    std::vector<Rgba> pixels(100);
    for (int i = 50; i < 100; ++i) pixels[i] = {90, 60, 200, 255};
    return LevelData(pixels);
  }();
  return level;
}

std::string With(char reader, std::string bytes) {
  return std::string(1, reader) + bytes;
}

}  // namespace

std::vector<std::string> Seeds() {
  eng::Image picture(10, 10, {0, 0, 0, 0});
  for (int i = 0; i < 10; ++i) picture.Set(i, i, {200, 40, 90, 255});
  std::vector<FillState> cells(100, FillState::Blank);
  cells[60] = FillState::Positive;
  cells[3] = FillState::Negative;
  auto snapshot = GameSnapshot(cells, 4).Bytes();
  return {With(0, eng::EncodePng(picture)), With(0, Packaged("Resources/NonogramLevels/001/01.png")),
          With(1, std::string("\x00\x00\x03\x01\x09\x09\x02", 7)),
          With(1, Packaged("Resources/NonogramHints/01604.bytes")),
          With(2, std::string(snapshot.begin(), snapshot.end()))};
}

}  // namespace zintra::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zintra::nonogram;
  if (size == 0) return 0;
  std::span<const std::uint8_t> bytes(data + 1, size - 1);
  const auto& level = zintra::fuzz::Level();
  switch (data[0] % 3) {
    case 0:
      try {
        LevelData read(NonogramLevelLoader::ReadPicture(bytes, "NonogramLevels/001/01"));
        if (read.Size() > 15) std::abort();
        BoardModel board(read);
        (void)board;
      } catch (const std::invalid_argument&) {
      } catch (const std::out_of_range&) {
      }
      break;
    case 1:
      for (auto cell : NonogramLevelLoader::ReadHints(bytes, level, "NonogramHints/00101"))
        if (cell >= 100 || level[cell] == CellType::Fill) std::abort();
      break;
    default:
      try {
        GameSnapshot snapshot(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        if (!snapshot.IsValid(level)) break;
        // A snapshot the level takes makes a board that holds no wrong mark.
        auto shared = std::make_shared<LevelData>(level);
        GameModel model(zintra::NonogramLevelKey::Normal(0), shared, snapshot, true, false);
        for (int i = 0; i < 100; ++i) {
          auto m = model.Board()[i];
          if (m == FillState::Positive && level[i] != CellType::Fill) std::abort();
          if (m == FillState::Negative && level[i] == CellType::Fill) std::abort();
          if (static_cast<int>(m) > 2) std::abort();
        }
      } catch (const std::out_of_range&) {
      }
      break;
  }
  return 0;
}
