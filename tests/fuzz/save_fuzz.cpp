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
  // What was read is written whole: it reads back the same (the play time moves with the run).
  const auto reread = zintra::UserData::Create(player->Flat());
  const auto same = [](const zintra::UserData& a, const zintra::UserData& b) {
    if (a.SaveId != b.SaveId || a.Wallet.RawGold() != b.Wallet.RawGold() ||
        a.Wallet.RawGem() != b.Wallet.RawGem())
      return false;
    if (a.PencilState.Flat().pencil != b.PencilState.Flat().pencil || a.CatRepo.Count() != b.CatRepo.Count())
      return false;
    if (a.NonogramNormalModeResultRepo.Flat() != b.NonogramNormalModeResultRepo.Flat()) return false;
    if (a.MissionResult.ExposeData() != b.MissionResult.ExposeData() || a.FlagList.Flags != b.FlagList.Flags)
      return false;
    return a.Referral.Count() == b.Referral.Count() && a.PiggyBank.Flat() == b.PiggyBank.Flat() &&
           a.IAPHistory.Count() == b.IAPHistory.Count() &&
           a.GiftUncoverRegistry.Map() == b.GiftUncoverRegistry.Map();
  };
  if (!same(*player, *reread)) std::abort();
  return 0;
}
