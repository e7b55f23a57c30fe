// The achievement table's self-check: its goals must match the counts of the rest of the design
// data, so that every achievement can be finished and none finishes early.
#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "bake/tables/table_reader.h"

namespace bake::tables {

using zintra::CatTypeUtils;

namespace {

// The reader stores a condition as its position in AchievementConditionUtils::Names(), so these
// numbers must stay equal to those positions. Conditions without a name here, such as 6 and 7,
// still get the key, sort and goal-order checks but are compared with no count.
enum Condition {
  CatCount = 0,
  InteriorCount = 1,
  MissionCompleteCount = 2,
  NormalLevels = 3,
  Themes = 4,
  BoxInteriorCount = 5,
  HardLevels = 8,
  BoardSkins = 9,
  TowerSkins = 10,
  GiftUncoveredMatch = 12,
  TreasurePieces = 13,
  Treasures = 14,
};

// Leaves out skins behind a purchase or a premium-cat event, so the skin goals count only the
// rest. With 10 skins of which 2 have such a condition, the last goal must be 8.
int FreeSkins(const std::vector<SkinRow>& skins) {
  return int(std::count_if(skins.begin(), skins.end(), [](auto& s) {
    return !zintra::SkinUnlockConditionUtils::IsIAPOrPremiumCatEvent(s.unlock.ConditionType);
  }));
}

}  // namespace

void CheckAchievements(const DesignTables& t, const Report& r) {
  const auto& a = t.achievements;
  Where file{"tables/achievements.yaml", 1};
  if (a.size() > 36) r(file, fmt::format("{} achievements; the screen holds at most 36", a.size()));
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].key != int(i)) r(a[i].at, fmt::format("Key index mismatch: {} != {}", a[i].key, i));
  // The set drops repeats: sorts 1, 2, 2 leave two entries for three rows, and the sizes differ.
  std::set<int> sorts;
  for (const auto& e : a) sorts.insert(e.sort);
  if (sorts.size() != a.size()) r(file, "SortBy is not unique");
  for (const auto& e : a) {
    for (std::size_t s = 0; s < e.goals.size(); ++s)
      if (e.goals[s] == 0) r(e.at, fmt::format("Goal is zero: {} {}", e.key, s));
    // The bound is written s + 1 < size() because goals may be empty after a read fault; size() -
    // 1 would then wrap round to a huge unsigned number.
    for (std::size_t s = 0; s + 1 < e.goals.size(); ++s)
      if (e.goals[s] >= e.goals[s + 1]) r(e.at, fmt::format("Goal is not ascending: {} {}", e.key, s));
  }

  // The largest last-stage goal of a condition; a condition nobody counts cannot be checked.
  auto maxGoal = [&](int condition, const char* name) -> std::optional<int> {
    // Stays empty when no row with goals uses the condition. The fault is given here, and callers
    // test g first so that a missing condition does not bring a second fault about a wrong
    // maximum.
    std::optional<int> best;
    for (const auto& e : a)
      if (e.condition == condition && !e.goals.empty()) best = std::max(best.value_or(0), e.goals.back());
    if (!best) r(file, fmt::format("no achievement counts {}", name));
    return best;
  };
  // A cat without a box counts as 0 interiors; CheckCounts reports the missing box, and a bare
  // at() would throw.
  auto boxSize = [&](CatType cat) {
    return t.boxes.count(int(cat)) ? int(t.boxes.at(int(cat)).interiors.size()) : 0;
  };

  if (auto g = maxGoal(CatCount, "CatCount"); g && *g != CatTypeUtils::RegularCount)
    r(file, "Max goal for CatCount is not equal to regular cat count");
  int regularInteriors = 0;
  for (CatType cat : CatTypeUtils::RegularsInUnlockOrder) regularInteriors += boxSize(cat);
  if (auto g = maxGoal(InteriorCount, "InteriorCount"); g && *g != regularInteriors)
    r(file, fmt::format("Max goal for InteriorCount is not equal to regular interior count ({})",
                        regularInteriors));

  std::set<int> boxCats;
  for (const auto& e : a) {
    if (e.condition != BoxInteriorCount) continue;
    boxCats.insert(e.arg);
    // Finishing the last stage must mean owning the whole box: for a box of 12 interiors the last
    // goal is 12, neither 11 nor 13.
    if (!e.goals.empty() && e.goals.back() != boxSize(CatType(e.arg)))
      r(e.at, fmt::format("BoxInteriorCount goal mismatch: {}", CatTypeUtils::ToStringFast(CatType(e.arg))));
  }
  std::set<int> regulars;
  for (CatType cat : CatTypeUtils::RegularsInUnlockOrder) regulars.insert(int(cat));
  if (boxCats != regulars) {
    r(file, "BoxInteriorCount is not defined for all regular cats");
  } else {
    // Dereferences the find_if result without testing for the end, which holds only because the
    // set comparison above proved that each regular cat has a row.
    auto sortOf = [&](CatType cat) {
      return std::find_if(a.begin(), a.end(),
                          [&](auto& e) { return e.condition == BoxInteriorCount && e.arg == int(cat); })
          ->sort;
    };
    // The box achievements must sit side by side in unlock order. If Normal has sort 7, the cat at
    // position 2 of the order must have sort 9.
    int base = sortOf(CatType::Normal);
    for (std::size_t i = 0; i < CatTypeUtils::RegularsInUnlockOrder.size(); ++i) {
      CatType cat = CatTypeUtils::RegularsInUnlockOrder[i];
      if (sortOf(cat) != base + int(i))
        r(file, fmt::format("BoxInteriorCount goal is not sorted consecutively: {}",
                            CatTypeUtils::ToStringFast(cat)));
    }
  }
  if (auto g = maxGoal(MissionCompleteCount, "MissionCompleteCount"); g && *g != int(t.mainMissions.size()))
    r(file, "Max goal for MissionCompleteCount is not equal to regular mission count");
  // DesignTables holds no level or theme counts, so this number and the ones for hard levels and
  // themes are written out and must change together with that content.
  if (auto g = maxGoal(NormalLevels, "NonogramNormalLevelCompleteCount"); g && *g != 1716)
    r(file, "Max goal for NonogramNormalLevelCompleteCount is not equal to normal level count");
  if (auto g = maxGoal(HardLevels, "NonogramHardLevelCompleteCount"); g && *g != 1992)
    r(file, "Max goal for NonogramHardLevelCompleteCount is not equal to hard level count");
  if (auto g = maxGoal(Themes, "NonogramThemeCompleteCount"); g && *g != 392)
    r(file, "Max goal for NonogramThemeCompleteCount is not equal to theme count");
  if (auto g = maxGoal(TowerSkins, "TowerSkinCount"); g && *g != FreeSkins(t.towerSkins))
    r(file, "Max goal for TowerSkinCount is not equal to skin count");
  if (auto g = maxGoal(BoardSkins, "NonogramSkinCount"); g && *g != FreeSkins(t.boardSkins))
    r(file, "Max goal for NonogramSkinCount is not equal to skin count");
  // One match is one gift liked by one cat. Gifts with 2, 4 and 1 likes give 7, so a last goal of
  // 7 passes and 8 is refused. Unlike the equality checks above, a lower goal is allowed here.
  int matches = 0;
  for (const auto& gift : t.gifts) matches += int(gift.likes.size());
  if (auto g = maxGoal(GiftUncoveredMatch, "GiftUncoveredMatch"); g && matches < *g)
    r(file, "Max goal for GiftUncoveredMatch is greater than match count");
  if (auto g = maxGoal(TreasurePieces, "TreasurePieceCount"); g && *g > 1100)
    r(file, "Max goal for TreasurePieceCount is greater than piece count");
  if (auto g = maxGoal(Treasures, "TreasureCount"); g && *g > 66)
    r(file, "Max goal for TreasureCount is greater than treasure count");
}

}  // namespace bake::tables
