/*
 * Answers lookups in the skin, theme, premium-cat and treasure tables. Tower skins, themes and
 * events are searched from the front, so their order does not affect whether a key is found; a
 * miss throws KeyNotFoundError, or gives -1 for a theme. Board skins and treasure conditions are
 * indexed by the numeric key instead, so each row must sit at its key's place. The references
 * handed out point into the tables.
 */
#include "modules/game_data/skin_tables.h"

#include <algorithm>

#include "modules/game_base/config.h"
#include "modules/game_base/game_error.h"
#include "modules/game_data/table_errors.h"

namespace zintra {

const TowerSkinInfo& TowerSkinTable::operator[](TowerSkinKey key) const {
  for (const TowerSkinInfo& info : Data)
    if (info.Key_ == key) return info;
  throw KeyNotFoundError(std::string(TowerSkinKeyUtils::ToStringFast(key)));
}

// Key 3 reads Data[3] without comparing Key_; BoardSkins in table_reader.cpp refuses rows that
// would break this.
const NonogramSkinInfo& NonogramSkinTable::operator[](NonogramSkinKey key) const {
  return At(Data, long(key), "NonogramSkinTable");
}

int NonogramGalleryThemeList::IndexOf(NonogramThemeKey theme) const {
  auto it = std::find(Data.begin(), Data.end(), theme);
  return it == Data.end() ? -1 : int(it - Data.begin());
}

RewardData PremiumCatEventInfo::GetReward(PremiumCatTaskStage stage) const {
  switch (stage) {
    case PremiumCatTaskStage::Stage0:
      return RewardData::MakePencil(Config::PremiumCat_RewardPencil_1);
    case PremiumCatTaskStage::Stage1:
      return RewardData::MakePencil(Config::PremiumCat_RewardPencil_2);
    case PremiumCatTaskStage::Stage2:
      return RewardData::MakeNonogramSkin(std::uint8_t(NonogramSkinReward));
    case PremiumCatTaskStage::Stage3:
      return RewardData::MakePencil(Config::PremiumCat_RewardPencil_3);
    case PremiumCatTaskStage::StageLast:
      return RewardData::MakeTowerSkin(TowerSkinReward);
    default:
      ThrowOutOfRange("stage", int(stage));
  }
}

const std::vector<PremiumCatEventInfo>& PremiumCatEventTable::Events() {
  static const std::vector<PremiumCatEventInfo> events;  // never filled in this edition
  return events;
}

const PremiumCatEventInfo& PremiumCatEventTable::operator[](CatType cat) const {
  for (const PremiumCatEventInfo& e : Events())
    if (e.Cat == cat) return e;
  throw KeyNotFoundError(std::string(CatTypeUtils::ToStringFast(cat)));
}

// The first match in list order wins when windows overlap. The out pointer is written on both
// paths: into the static list on true, null on false.
bool PremiumCatEventTable::GetOnSale(MonthDay date, CatMask exclude,
                                     const PremiumCatEventInfo*& event) const {
  for (const PremiumCatEventInfo& e : Events())
    if (!exclude[e.Cat] && e.OnSale(date)) {
      event = &e;
      return true;
    }
  event = nullptr;
  return false;
}

TreasureUnlockConditionType TreasureUnlockTable::operator[](CatType cat) const {
  return At(_data, long(cat), "TreasureUnlockTable");
}

}  // namespace zintra
