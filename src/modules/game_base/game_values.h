// The remaining small values: store products, invite codes, save ids, colours, one-time flags, chores,
// the entrance behind the tower, layout depths and sizes, music and effect names.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "modules/game_base/cat_type.h"
#include "modules/game_base/currency.h"

namespace zintra {

// The numbers run from 0 to 16 without a gap because they index the product id table; a new entry
// needs its id at the same position there. PencilT1 to PencilT5 must stay adjacent, since the tier
// test compares against the two ends.
enum class IAPProductType : std::uint8_t {
  None = 0,
  Pencil20,
  RemoveBannerAds,
  Pencil120,
  Pencil120_Promotion,
  PremiumCat_Holiday,
  PremiumCat_Picnic,
  PencilT1,
  PencilT2,
  PencilT3,
  PencilT4,
  PencilT5,
  PremiumCat_Shark,
  PremiumCat_Snow,
  InfinitePencil,
  PiggyBank_Full,
  PiggyBank_Half,
};

struct IAPProductUtils {
  // Throws ArgumentOutOfRange for None and for numbers beyond the last product.
  static std::string_view ToProductId(IAPProductType type);
  static IAPProductType ConvertToProductType(std::string_view id);  // exact match or throws
  static bool IsNonConsumable(IAPProductType type);
  static bool IsConsumable(IAPProductType type) { return !IsNonConsumable(type); }
  // A range test over the values 7 to 11, so anything inserted between the tiers would count as
  // one.
  static constexpr bool IsTieredPencilProduct(IAPProductType t) {
    return t >= IAPProductType::PencilT1 && t <= IAPProductType::PencilT5;
  }
  // The base amount comes first and the bonus second: PencilT2 gives 100 and 20. Products outside
  // the five tiers throw.
  static std::pair<Pencil, Pencil> GetPencilRewardOfTieredPencilProduct(IAPProductType type);
  static Pencil GetTotalPencilRewardOfTieredPencilProduct(IAPProductType type);
  // cat is written on both outcomes and is CatType::Normal when the result is false, so test the
  // result before using it.
  static bool IsPremiumCatProduct(IAPProductType type, CatType& cat);
  static IAPProductType GetPremiumCatProductType(CatType cat);
  // Defined for Pencil120_Promotion, which refers to PencilT2, and InfinitePencil, which refers to
  // PiggyBank_Full; any other product throws.
  static IAPProductType GetOriginalPriceRef(IAPProductType type);
};

using ReferralCode = std::uint32_t;
struct ReferralCodeUtils {
  static int GetDigit(ReferralCode code, int index);
  // Works for codes up to 99999; a larger one throws, because its top part is no single digit.
  static std::string ToEmojiString(ReferralCode code);
};

using SaveId = std::uint32_t;
struct SaveIdUtils {
  // Equal to INT32_MAX. Random never draws it, but Parse accepts its digits like any other number,
  // so callers must compare for it themselves.
  static constexpr SaveId Invalid = 2147483647u;
  static SaveId Random();
  static SaveId Parse(std::string_view text);
  // Prints the unsigned value, which Parse reads back to the same id.
  static std::string ToStringFast(SaveId id) { return std::to_string(id); }
};

struct ColorRGB {
  float R = 0, G = 0, B = 0;
};

// Each key is a separate bit, so several fit in one byte: NonogramTutorial with PencilStoreOpen is
// 9. A new key must take an unused power of two.
enum class FlagKey : std::uint8_t {
  NonogramTutorial = 1,
  RemovedBannerAndInterstitialAds = 2,
  DevelopersLetterRewardClaimed = 4,
  PencilStoreOpen = 8,
  OtherlandOpen = 16,
  VisitCommunityRewardReceived = 32,
};
// The value 1 has no name, so the kinds cannot be walked by counting up from 0.
enum class ChoreType : std::int32_t { CleanRoom = 0, CollectThings = 2 };
enum class OtherlandEntranceStage : std::int32_t { Hiding = 0, Obstructing = 1, Open = 2 };
// Neither value is 0, so a zero-initialized result matches neither answer.
enum class PersonalizedAdResult : std::uint32_t { Allow = 1344565930u, Deny = 667479321u };

struct SceneNames {
  static constexpr std::string_view TowerScene = "TowerScene";
};
struct Z {
  static constexpr float InteriorPreview = 0.505f, ChoreItem = 0.505f, CatHeartFx = 0.5f,
                         TreasureBlingFx = 0.5f;
};
// FloorHeight exceeds BoxInnerHeight by 1.28, so floors repeat at a larger step than the box
// interior alone.
struct TowerDimensions {
  static constexpr float TowerBaseY = 8.92f, FloorHeight = 8.96f, BoxInnerWidth = 14.0f,
                         BoxInnerHeight = 7.68f;
  static constexpr float BoxInnerY = -0.366f;
};

struct BgmKeys {
  static constexpr std::string_view TowerScene = "Bgm_TowerScene",
                                    NonogramGameScene = "Bgm_NonogramGameScene",
                                    NonogramGallery = "Bgm_NonogramGallery", PencilStore = "Bgm_PencilStore",
                                    Otherland = "Bgm_Otherland", BoxCompleted = "Bgm_BoxCompleted",
                                    GiftShop = "Bgm_GiftShop", TreasureTrove = "Bgm_TreasureTrove",
                                    FriendMedalAward = "Bgm_FriendMedalAward";
  // Built from the resource key string, whereas PremiumCatProduct uses ToStringFast and a longer
  // prefix; the two keys are not interchangeable.
  static std::string CatTheme(CatType cat) { return "Bgm_" + CatTypeUtils::ToResourceKeyString(cat); }
  static std::string PremiumCatProduct(CatType cat) {
    return "Bgm_PremiumCat_" + std::string(CatTypeUtils::ToStringFast(cat));
  }
};

}  // namespace zintra
