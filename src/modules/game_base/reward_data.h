// A reward that names pencils or a skin, and the premium-cat event's stages that pay them.
#pragma once
#include <cstdint>
#include <string>

#include "modules/game_base/currency.h"
#include "modules/game_base/tower_skin.h"

namespace zintra {

// The values index the name table used by ToString.
enum class RewardType : std::uint8_t { Pencil = 0, NonogramSkin = 1, TowerSkin = 2 };

// A tagged number: _type decides whether _param0 is an amount of pencils or a skin's value. The
// constructor does not check the pair, so the Make functions are the clearer way to build one.
class RewardData {
 public:
  constexpr RewardData(RewardType type, std::int32_t param) : _type(type), _param0(param) {}
  static constexpr RewardData MakePencil(Pencil amount) { return {RewardType::Pencil, amount.GetValue()}; }
  static constexpr RewardData MakeTowerSkin(TowerSkinKey skin) { return {RewardType::TowerSkin, int(skin)}; }
  // Takes the raw skin value, and there is no conversion operator for this type; check it with
  // ThrowIfNotMatch and read Param.
  static constexpr RewardData MakeNonogramSkin(std::uint8_t skin) { return {RewardType::NonogramSkin, skin}; }

  constexpr RewardType Type() const { return _type; }
  constexpr std::int32_t Param() const { return _param0; }
  void ThrowIfNotMatch(RewardType type) const;
  explicit operator Pencil() const;
  explicit operator TowerSkinKey() const;
  std::string ToString() const;  // "Pencil:20"

 private:
  RewardType _type;
  std::int32_t _param0;
};

enum class PremiumCatTaskStage : std::uint8_t {
  Stage0 = 0,
  Stage1,
  Stage2,
  Stage3,
  StageLast,
  StageAllComplete
};

struct PremiumCatTaskStageUtils {
  // True for Stage0, Stage2 and StageLast, whose values are 0, 2 and 4.
  static constexpr bool IsEven(PremiumCatTaskStage s) { return (unsigned(s) & 1) == 0; }
  static constexpr bool OnlyOneTaskLeft(PremiumCatTaskStage s) { return s == PremiumCatTaskStage::StageLast; }
  static constexpr bool IsAllCompleted(PremiumCatTaskStage s) {
    return s == PremiumCatTaskStage::StageAllComplete;
  }
  static RewardType GetRewardType(PremiumCatTaskStage s);
};

}  // namespace zintra
