/*
 * Lists missions cat by cat and prints mission, progress and quest keys as text.
 */
#include "modules/game_base/mission_key.h"

#include <fmt/format.h>

namespace zintra {

std::string MissionKey::ToString() const {
  return fmt::format("{}:{}", CatTypeUtils::ToStringFast(_requester), unsigned(_sub));
}

std::vector<MissionKey> MissionKeyUtils::TraverseAll() {
  std::vector<MissionKey> keys;
  keys.reserve(MissionCount);
  // The order follows CatTypeUtils::All, then the sub-index, so reordering that list reorders the
  // missions.
  for (CatType cat : CatTypeUtils::All)
    for (auto& k : Traverse(cat)) keys.push_back(k);
  return keys;
}

std::vector<MissionKey> MissionKeyUtils::Traverse(CatType cat) {
  std::vector<MissionKey> keys;
  for (int s = 0; s < GetMissionCount(cat); ++s) keys.emplace_back(cat, MissionSubIndex(s));
  return keys;
}

std::string MissionProgressSummary::GetDisplayString() const {
  // Current is not capped, so overshooting prints as "7 / 5".
  return fmt::format("{} / {}", Current, Target);
}

std::string QuestKey::ToString() const {
  // Indexed by the value of QuestType, so the names must keep its order and Type must be one of
  // its five values.
  static constexpr const char* kNames[] = {"MissionAccept", "MissionComplete", "NewCat", "Totem", "Treasure"};
  return fmt::format("{}:{}:{}", kNames[int(Type)], Arg0, Arg1);
}

}  // namespace zintra
