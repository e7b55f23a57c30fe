// Packs checked design tables for the game's loader: one FlexBuffers map a file, read in place.
//
// Resources/TableContainer.bytes, a map of the twelve container tables (every row a vector of ints
// in the stored field order of its table; ids as strings):
//   CatUnlock          {Data: [[cat, mainIndex, price]], CatToIndex: [26 ints, -1 for premium cats]}
//   CatColorScheme     [[8 x 0xRRGGBB]] by cat: wall, ribbon front/back/shade, treasure
//   wall/floor/curtain/shade Interior           [[ [key, id, sort, price, unlockCanonicalMission or -1] ] by
//   cat] InteriorDependency {Data: [[dependent, requisite]], EndIndices: [end of each cat's pairs]} Mission
//   [[requester, subIndex, requirementMask]] by canonical key MainMissionOrder   [canonical mission key] in
//   play order Chore              [[type, subKey, icon, [prefabs], [sprites]]] TowerSkin, NonogramSkin [[key,
//   conditionType, conditionArg, price]] Achievement        [[key, condition, arg, sortBy, goal0..goal4,
//   is5]] Gift               [[key, order, tier, unlockMissionPacked, match1..match4 (255 empty)]]
//   PremiumCatEvent    []
// Resources/CatDiaryTable.bytes: [[cat, tag0..tag3 steps]]; Resources/TreasureUnlockTable.bytes: [condition]
// by cat.
#pragma once
#include <string>

#include "bake/tables/design_tables.h"

namespace bake::tables {

std::string PackTableContainer(const DesignTables& tables);
std::string PackCatDiary(const DesignTables& tables);
std::string PackTreasureUnlock(const DesignTables& tables);

}  // namespace bake::tables
