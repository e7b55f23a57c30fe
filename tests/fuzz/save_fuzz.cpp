// The save reader of every schema version: a save file, an archive or a cloud copy is outside
// input. Any bytes either read into a player, who then writes and reads back the same, or are
// refused with an error, never read outside the buffer.
#include <cstdlib>

#include "fuzz.h"
#include "modules/game_models/user_data.h"
#include "save_documents.h"

namespace zintra::fuzz {

std::vector<std::string> Seeds() {
  std::vector<std::string> seeds;
  for (int v = 1; v <= 15; ++v) seeds.push_back(testdocs::ForVersion(v, 3));
  seeds.push_back(UserData::CreateNewbie(StandardTime(1000))->Flat());
  return seeds;
}

}  // namespace zintra::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::shared_ptr<zintra::UserData> player;
  try {
    player = zintra::UserData::Create(std::span(data, size));
  } catch (const std::exception&) {
    return 0;
  }
  const std::string again = player->Flat();
  const auto reread = zintra::UserData::Create(again);
  if (reread->Flat() != again) std::abort();
  return 0;
}
