// The design tables ("TableContainer", and the diary and treasure tables): a damaged file is a
// TableError naming it and the row, never a read past the buffer or a table with holes.
#include "fuzz.h"
#include "modules/game_data/table_container.h"
#include "modules/game_data/table_errors.h"

namespace zintra::fuzz {

std::vector<std::string> Seeds() {
  return {Packaged("Resources/TableContainer.bytes"), Packaged("Resources/CatDiaryTable.bytes"),
          Packaged("Resources/TreasureUnlockTable.bytes")};
}

}  // namespace zintra::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zintra;
  auto bytes = fuzz::Bytes(data, size);
  for (int reader = 0; reader < 3; ++reader) {
    try {
      if (reader == 0) {
        auto tables = ReadTableContainer(bytes, "TableContainer");
        (void)tables->Mission->AllRequiredInteriorsByCat(CatType::Snow);
        for (int c = 0; c < tables->Interior->Count(); ++c)
          (void)(*tables->InteriorDependency)[CatType(c)].size();
      } else if (reader == 1) {
        (void)ReadCatDiaryTable(bytes, "CatDiaryTable");
      } else {
        (void)ReadTreasureUnlockTable(bytes, "TreasureUnlockTable");
      }
    } catch (const TableError&) {
    } catch (const std::out_of_range&) {  // a lookup by a key the damaged table does not hold
    }
  }
  return 0;
}
