// The game's numbers fixed in code. Numbers that designers tune live in the design tables instead.
#pragma once
#include <cstdint>

#include "modules/game_base/cat_type.h"
#include "modules/game_base/currency.h"
#include "modules/game_base/mission_key.h"

namespace zintra {

using Second = std::int32_t;

// All members are compile-time constants, so a changed value takes effect only in code that is
// rebuilt with it. Amounts typed Gold or Pencil carry their currency in the declaration; plain
// integers such as Nonogram_Reward_Normal do not, so check the use before converting one.
struct Config {
  // Starting values and pencils.
  static constexpr std::uint8_t Newbie_Gold = 0, Newbie_Pencil = 15;
  static constexpr int Newbie_HintItem = 10;
  // In seconds: 900 is 15 minutes.
  static constexpr Second Pencil_RefillTime = 900;
  // Lower than Newbie_Pencil (15) and several single rewards, so it cannot be read as a limit on
  // how many pencils a player holds.
  static constexpr Pencil Pencil_RefillMax{8};
  // Puzzle play.
  static constexpr int Nonogram_LevelPerTheme_Normal = 12, Nonogram_LevelPerTheme_Hard = 8;
  // Hint reveal counts are kept per board size, 3 for 5X5 and 5 for 10X10; another size would need
  // its own constant.
  static constexpr int Nonogram_HintItemRefillCount = 10, Nonogram_HintRevealCount_5X5 = 3;
  static constexpr int Nonogram_HintRevealCount_10X10 = 5, Nonogram_HintAttentionDelay = 18;
  static constexpr int Nonogram_Reward_Normal = 5, Nonogram_Reward_Hard = 12;  // with three stars
  static constexpr Gold NonogramThemeComplete_Reward{3};
  static constexpr int Nonogram_EasySwitchOffThreshold = 3;
  static constexpr std::uint16_t Nonogram_NormalLevelToCompleteToShowDifficultyButton = 6;
  // One less than the 12 levels of a normal theme in Nonogram_LevelPerTheme_Normal.
  static constexpr std::uint16_t Nonogram_NormalLevelToCompleteToUnlockHardMode = 11;
  static constexpr int Nonogram_SkinButton_UnlockCatCount = 3;
  // Advertisements.
  static constexpr Second InterstitialAd_PlayInterval = 600;
  static constexpr CatType PersonalizedAd_Huddle_SceneEnter = CatType::Nerd;
  static constexpr int Nonogram_PlayAd_MinPlayCount = 3;
  static constexpr std::uint16_t Nonogram_PlayAd_StartLevelIndex = 20;
  static constexpr std::uint16_t Nonogram_BannerAd_Normal_StartLevelIndex = 5,
                                 Nonogram_BannerAd_Hard_StartLevelIndex = 1;
  static constexpr MainMissionIndex Ad_TowerLevelUp_StartMissionIndex = 4;
  // A fraction from 0 to 1, not a percentage: 0.4 means two times in five.
  static constexpr float Ad_TowerLevelUp_Probability = 0.4f;
  static constexpr Pencil AdReward_Pencil{6}, AdReward_Pencil_Daily{10};
  // Named like the constants it chooses between.
  static constexpr std::uint16_t Nonogram_BannerAd_StartLevelIndex(  // NOLINT(readability-identifier-naming)
      std::uint8_t difficulty) {
    // Only difficulty 0 counts as normal and gives 5; every other value, not just 1, gives the
    // hard threshold of 1.
    return difficulty == 0 ? Nonogram_BannerAd_Normal_StartLevelIndex
                           : Nonogram_BannerAd_Hard_StartLevelIndex;
  }
  // Purchases and piggy bank.
  static constexpr Pencil IAP_RemoveAds_Pencil_Reward{80}, IAP_Pencil20_Reward{20}, IAP_Pencil120_Reward{120};
  // Nerd is third in RegularsInUnlockOrder, at unlock index 2; PencilStore_ForceUnlockCatType
  // names Boss, the regular cat right after.
  static constexpr CatType PiggyBank_UnlockCatType = CatType::Nerd;
  static constexpr int PiggyBank_SaleDays = 7;
  // The half rewards here and below are written out, not computed, so a change to a full amount
  // must be repeated in its half.
  static constexpr Gold PiggyBank_Full_Gold_Reward{100}, PiggyBank_Half_Gold_Reward{50};
  static constexpr Pencil PiggyBank_Full_Pencil_Reward{100}, PiggyBank_Half_Pencil_Reward{50};
  static constexpr CatType PencilStore_ForceUnlockCatType = CatType::Boss;
  // Missions, new cats, chores and achievements.
  static constexpr int Mission_PerCatCountExceptNormal = 4, Mission_PerCatCountForNormal = 5;
  static constexpr Pencil Mission_Reward_Pencil{1}, NewCat_Reward_Pencil{2};
  // Declared int rather than Second, though 1800 reads as 30 minutes in the same unit as
  // Pencil_RefillTime.
  static constexpr int Chore_RegenTime = 1800, Chore_UnlockCatCount = 3;
  static constexpr Pencil Chore_ShowBubble_PencilUpperBound{15}, Chore_Reward_Pencil{1};
  static constexpr Gold Chore_Reward_Gold{3}, Achievement_RewardGoldAmount{3}, TotemMission_GoldReward{5};
  static constexpr Pencil Achievement_RewardPencilAmount{1};
  static constexpr float RandomThought_Delay = 10.f, RandomThought_DelaySpread = 30.f;
  // Letters, community, the zone behind the tower, premium cats, referrals, skins.
  static constexpr Pencil VisitCommunityReward{3}, DevLetter_Huddle_PencilCount{4}, DevLetter_PencilReward{3};
  static constexpr int DevLetter_Huddle_MissionCompleteCount = 4;
  static constexpr Gold DevLetter_GoldReward{5};
  static constexpr int TowerSkinWidget_ShowCatCount = 6;
  // A mission is named by cat and sub-index. Sub-indexes start at 0 in CatScenarioTypeUtils, so 1
  // is Nerd's second mission.
  static constexpr MissionKey Otherland_Huddle1_Mission{CatType::Nerd, 1};
  static constexpr int Otherland_Huddle2_RegularCatCount = 6;
  static constexpr CatType PremiumCat_ProductWidget_UnlockCatType = CatType::Nerd;
  // The suffixes count from 1, not 0; the three amounts add up to 100.
  static constexpr Pencil PremiumCat_RewardPencil_1{20}, PremiumCat_RewardPencil_2{30},
      PremiumCat_RewardPencil_3{50};
  static constexpr int PremiumCat_ProductPopup_ShowNonogramStartCount = 4;
  static constexpr int Referral_MaxRefereeCount = 5, Referral_Badge_ShowCatCount = 3;
  // Three reward amounts, 35 pencils in total, stand beside a maximum of five referees, so a
  // referee count cannot be used directly as a reward number.
  static constexpr Pencil Referral_RewardPencil_1{5}, Referral_RewardPencil_2{10},
      Referral_RewardPencil_3{20};
  // Gift shop and treasures.
  static constexpr int Gift_SlotCount_Newbie = 2, Gift_SlotCount_Max = 4, Gift_RestockTime = 1800;
  static constexpr Gold Gift_QuickRestockPrice{15};
  // Only a sub-index, with no cat attached, unlike the full MissionKey below.
  static constexpr MissionSubIndex Gift_UnlockMissionIndex = 2;
  // Sub-index 3 is the last for Nerd, as cats other than Normal have four missions, 0 to 3.
  static constexpr MissionKey GiftShop_Huddle_Mission{CatType::Nerd, 3};
  static constexpr std::uint8_t GiftShop_FreeGift = 0, Treasure_PerCat = 3;
};

}  // namespace zintra
