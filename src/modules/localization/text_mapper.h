// The text keys of the game's things: a cat's name and speech bubbles, an interior's, a gift's and a
// treasure's name and flavour text, a theme's and a level's name, an achievement's title, a chore's
// goal. Sub-keys are arithmetic on the things' numbers, so nothing here allocates.
#pragma once
#include <cstdint>

#include "modules/game_base/cat_type.h"
#include "modules/game_base/interior_key.h"
#include "modules/game_base/nonogram_keys.h"
#include "modules/localization/text_form.h"

namespace zintra::loc {

namespace TextMapper {

inline constexpr int kNonogramLevelTextSetCount = 4;
// Themes 1-100 use the first name set, 101-200 the second, 201-300 the third, the rest the fourth.
constexpr int GetNonogramLevelTextSetIndex(int theme) {
  return theme > 400 ? 3 : (theme - 1) / 100 < 0 ? 0 : (theme - 1) / 100;
}
TextSetType ThemeNameSet(int theme);
TextSetType LevelNameSet(int theme);

constexpr std::uint32_t Combine(CatType cat) {
  return static_cast<std::uint32_t>(cat);
}
constexpr std::uint32_t Combine(CatType cat, std::uint32_t specifier, std::uint32_t multiplier) {
  return multiplier * Combine(cat) + specifier;
}

constexpr TextKey Name(CatType c) {
  return {TextSetType::CatName, Combine(c)};
}
constexpr TextKey MapCatSpeechBubble(CatType c, std::uint32_t i) {
  return {TextSetType::CatSpeechBubble, Combine(c) * 10000 + i * 100};
}
constexpr TextKey SpeechBubble_Help(CatType c) {
  return MapCatSpeechBubble(c, 0);
}
constexpr TextKey SpeechBubble_Thanks(CatType c) {
  return MapCatSpeechBubble(c, 1);
}
constexpr TextKey SpeechBubble_GiftMatch(CatType c) {
  return MapCatSpeechBubble(c, 2);
}
constexpr TextKey SpeechBubble_GiftUnmatch(CatType c) {
  return MapCatSpeechBubble(c, 3);
}
constexpr TextKey Name(InteriorKey k) {
  return {TextSetType::InteriorName, k.GetValue() * 100u};
}
constexpr TextKey FlavorText(InteriorKey k) {
  return {TextSetType::InteriorName, k.GetValue() * 100u + 1};
}
TextKey Name(NonogramThemeKey theme);
TextKey Name(NonogramThemeLevelKey level);
// The tip of rule r: its title, description and message on the board.
struct TipKeys {
  TextKey title, description, message;
};
constexpr TipKeys GetNonogramTipTextKeys(std::uint32_t r) {
  return {{TextSetType::NonogramTips, r * 100 + 101},
          {TextSetType::NonogramTips, r * 100 + 102},
          {TextSetType::NonogramTips, r * 100 + 103}};
}
constexpr TextKey Desc(std::uint32_t relationshipStep) {
  return {TextSetType::AlbumRelationship, relationshipStep};
}
constexpr TextKey Title(std::uint32_t achievement) {
  return {TextSetType::AchievementTitle, achievement};
}
constexpr TextKey ConditionDesc(std::uint32_t type) {
  return {TextSetType::AchievementConditionDesc, type * 10};
}
constexpr TextKey ConditionDesc(std::uint32_t type, std::uint32_t j) {
  return {TextSetType::AchievementConditionDesc, type * 10 + j};
}
constexpr TextKey OtherlandBoxNickName(CatType c) {
  return {TextSetType::TotemMessage, Combine(c) + 100};
}
constexpr TextKey BoxCompleteThankYou(CatType c) {
  return {TextSetType::BoxCompleteThankYouMessage, Combine(c)};
}
constexpr TextKey PremiumCatBoxKeyName(CatType c) {
  return {TextSetType::PremiumCat_BoxKeyName, Combine(c) * 10000 + 100};
}
constexpr TextKey PremiumCatRewardLabel(std::uint32_t stage) {
  return {TextSetType::PremiumCat_Event, stage + 10000};
}
constexpr TextKey GoalText(std::uint32_t choreType, std::uint32_t sub) {
  return {TextSetType::ChoreGoal, choreType * 100 + sub};
}
constexpr TextKey MapGiftKey(std::uint32_t gift, std::uint32_t i) {
  return {TextSetType::Gift, gift * 100 + i};
}
constexpr TextKey GiftName(std::uint32_t gift) {
  return MapGiftKey(gift, 0);
}
constexpr TextKey GiftFlavorText(std::uint32_t gift) {
  return MapGiftKey(gift, 1);
}
constexpr TextKey MapTreasureKey(CatType c, std::uint32_t n, std::uint32_t i) {
  return {TextSetType::Treasure, Combine(c) * 10000 + n * 100 + 100 + i};
}
constexpr TextKey MapTreasurePhotoKey(CatType c, std::uint32_t n, std::uint32_t i) {
  return {TextSetType::TreasurePhoto, Combine(c) * 10000 + n * 100 + 100 + i};
}
constexpr TextKey FriendMedal_Title(CatType c) {
  return {TextSetType::FriendMedal, Combine(c) * 100};
}
constexpr TextKey FriendMedal_Content(CatType c) {
  return {TextSetType::FriendMedal, Combine(c) * 100 + 1};
}
constexpr TextKey FriendMedal_Thanks(CatType c) {
  return {TextSetType::FriendMedalObtain, Combine(c)};
}
constexpr TextKey NpcName(std::uint32_t npc) {
  return {TextSetType::NpcName, npc};
}
// The event and reward sets of the four visiting cats; std::out_of_range naming "catType" for others.
TextSetType GetPremiumCatEventTextSetType(CatType c);
TextSetType GetPremiumCatRewardTextSetType(CatType c);
TextKey PremiumCatEventTitle(CatType c);
TextKey PremiumCatEventSpeech(CatType c, bool claimable, bool allComplete);
TextKey PremiumCatEventDesc(CatType c, bool allComplete, bool oneLeft);
TextKey PremiumCatRewardPopupSpeech(CatType c, bool owned, bool allComplete);

}  // namespace TextMapper

// The usages of the game's things as a form's variables, and the factory of their providers.
namespace TextUsage {
inline constexpr std::uint32_t LanguageName = 214038091, NonogramThemeName = 3351319887u,
                               NonogramLevelName = 1153552603, CatName = 2907045261u, CatQuote = 3125858600u,
                               CatDiaryDescription = 3330901348u, CatBoxNickname = 702211685,
                               CatBoxCompleteThank = 3150449784u, InteriorName = 3019402406u,
                               InteriorFlavorText = 3796832555u, AlbumRelationship = 3930813426u,
                               AchievementTitle = 402655148, AchievementCondition = 3480720591u,
                               AchievementState = 3479819720u, GiftName = 1731651649,
                               GiftFlavorText = 225959731, TreasureName = 2032103430,
                               TreasureFlavorText = 3320255833u, TreasurePhotoName = 1620510560,
                               TreasurePhotoQuote = 111338324, FriendMedal_Title = 1270613743,
                               FriendMedal_Content = 152552614, PremiumCatBoxKeyName = 1748149748,
                               PremiumCatRewardLabel = 1992650548;
}  // namespace TextUsage

class Localization;
class ITextProvider;
// Null for a usage that is not the game's.
std::unique_ptr<ITextProvider> CreateGameTextProvider(std::uint32_t usage, Localization& words);

}  // namespace zintra::loc
