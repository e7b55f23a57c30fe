// The skins of the tower and of the board with their prices, the gallery's theme order, the
// premium-cat events and what opens each cat's treasures.
#pragma once
#include <cstdint>
#include <vector>

#include "lib/core/month_day.h"
#include "modules/game_base/cat_type.h"
#include "modules/game_base/currency.h"
#include "modules/game_base/nonogram_keys.h"
#include "modules/game_base/reward_data.h"
#include "modules/game_base/tower_skin.h"

namespace zintra {

template <typename Key, typename PriceBits>
struct SkinInfo {
  Key Key_{};
  SkinUnlockConditionType _unlockConditionType = SkinUnlockConditionType::None;
  std::uint8_t _unlockConditionArg = 0;
  PriceBits _price = 0;

  Key GetKey() const { return Key_; }
  SkinUnlockCondition UnlockCondition() const { return {_unlockConditionType, _unlockConditionArg}; }
  Gold Price() const { return Gold(std::int32_t(_price)); }
};
using TowerSkinInfo = SkinInfo<TowerSkinKey, std::uint16_t>;
using NonogramSkinInfo = SkinInfo<NonogramSkinKey, std::uint8_t>;

class TowerSkinTable {
 public:
  explicit TowerSkinTable(std::vector<TowerSkinInfo> data) : Data(std::move(data)) {}
  const std::vector<TowerSkinInfo> Data;
  const TowerSkinInfo& operator[](TowerSkinKey key) const;  // KeyNotFoundError with the skin's name
  int Count() const { return int(Data.size()); }
};

class NonogramSkinTable {
 public:
  explicit NonogramSkinTable(std::vector<NonogramSkinInfo> data) : Data(std::move(data)) {}
  const std::vector<NonogramSkinInfo> Data;
  const NonogramSkinInfo& operator[](NonogramSkinKey key) const;
  int Count() const { return int(Data.size()); }
};

class NonogramGalleryThemeList {
 public:
  explicit NonogramGalleryThemeList(std::vector<NonogramThemeKey> data) : Data(std::move(data)) {}
  const std::vector<NonogramThemeKey> Data;
  int Count() const { return int(Data.size()); }
  int IndexOf(NonogramThemeKey theme) const;  // -1 when absent
};

struct PremiumCatEventInfo {
  CatType Cat = CatType::Normal;
  MonthDay SaleStartDate, SaleEndDate;  // the end is the first day after the window
  NonogramSkinKey NonogramSkinReward{};
  TowerSkinKey TowerSkinReward{};
  RewardData GetReward(PremiumCatTaskStage stage) const;  // ArgumentOutOfRange "stage" without one
  bool OnSale(MonthDay date) const {
    return MonthDay::InBetweenInclusiveExclusive(date, SaleStartDate, SaleEndDate);
  }
};

// The events live in one list shared by every instance, created empty; this edition has none.
class PremiumCatEventTable {
 public:
  const PremiumCatEventInfo& operator[](CatType cat) const;  // KeyNotFoundError with the cat's name
  bool GetOnSale(MonthDay date, CatMask exclude, const PremiumCatEventInfo*& event) const;
  auto begin() const { return Events().begin(); }
  auto end() const { return Events().end(); }

 private:
  static const std::vector<PremiumCatEventInfo>& Events();
};

enum class TreasureUnlockConditionType : std::uint8_t { MissionCompleteAll = 0, InteriorCollectAll = 1 };

class TreasureUnlockTable {
 public:
  explicit TreasureUnlockTable(std::vector<TreasureUnlockConditionType> data) : _data(std::move(data)) {}
  TreasureUnlockConditionType operator[](CatType cat) const;

 private:
  std::vector<TreasureUnlockConditionType> _data;
};

}  // namespace zintra
