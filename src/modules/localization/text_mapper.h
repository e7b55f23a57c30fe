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

// Turns the numbers of the game's things into text keys without looking at any pack, so a key can
// be made before the words are loaded and says nothing of whether its text exists. Most sub-keys
// pack several numbers into decimal places; a part that outgrows its place runs into the
// neighbour's texts unnoticed. The functions taking a visiting cat's flags, and the theme and
// level names, are defined in the source file because they choose among sets.
struct TextMapper {
  // Sizes the provider's array of slots; the set tables in the source file must have as many
  // entries.
  static constexpr int kNonogramLevelTextSetCount = 4;
  // Themes 1-100 use the first name set, 101-200 the second, 201-300 the third, the rest the fourth.
  static constexpr int GetNonogramLevelTextSetIndex(int theme) {
    // Taking one off first puts the round hundreds in the lower range: 100 gives 0, 101 gives 1
    // and 400 gives 3. Themes above 400 stay at 3 and negative ones are raised to 0, so the index
    // stays inside the tables.
    return theme > 400 ? 3 : (theme - 1) / 100 < 0 ? 0 : (theme - 1) / 100;
  }
  static TextSetType ThemeNameSet(int theme);
  static TextSetType LevelNameSet(int theme);

  static constexpr std::uint32_t Combine(CatType cat) { return static_cast<std::uint32_t>(cat); }
  // The specifier comes before the multiplier: cat 7 with specifier 3 and multiplier 100 gives
  // 703.
  static constexpr std::uint32_t Combine(CatType cat, std::uint32_t specifier, std::uint32_t multiplier) {
    return multiplier * Combine(cat) + specifier;
  }

  static constexpr TextKey Name(CatType c) { return {TextSetType::CatName, Combine(c)}; }
  // Each cat has 10000 numbers, in steps of 100 per bubble: cat 12 with i 3 gives 120300. An i of
  // 100 would already be the next cat's first bubble.
  static constexpr TextKey MapCatSpeechBubble(CatType c, std::uint32_t i) {
    return {TextSetType::CatSpeechBubble, Combine(c) * 10000 + i * 100};
  }
  static constexpr TextKey SpeechBubbleHelp(CatType c) { return MapCatSpeechBubble(c, 0); }
  static constexpr TextKey SpeechBubbleThanks(CatType c) { return MapCatSpeechBubble(c, 1); }
  static constexpr TextKey SpeechBubbleGiftMatch(CatType c) { return MapCatSpeechBubble(c, 2); }
  static constexpr TextKey SpeechBubbleGiftUnmatch(CatType c) { return MapCatSpeechBubble(c, 3); }
  // The hundred numbers of each interior begin with its name, and the flavour text follows at one
  // more.
  static constexpr TextKey Name(InteriorKey k) { return {TextSetType::InteriorName, k.GetValue() * 100u}; }
  static constexpr TextKey FlavorText(InteriorKey k) {
    return {TextSetType::InteriorName, k.GetValue() * 100u + 1};
  }
  static TextKey Name(NonogramThemeKey theme);
  static TextKey Name(NonogramThemeLevelKey level);
  // The tip of rule r: its title, description and message on the board.
  struct TipKeys {
    TextKey title, description, message;
  };
  // Rule 0 starts at 101 and rule 2 uses 301, 302 and 303.
  static constexpr TipKeys GetNonogramTipTextKeys(std::uint32_t r) {
    return {{TextSetType::NonogramTips, r * 100 + 101},
            {TextSetType::NonogramTips, r * 100 + 102},
            {TextSetType::NonogramTips, r * 100 + 103}};
  }
  static constexpr TextKey Desc(std::uint32_t relationshipStep) {
    return {TextSetType::AlbumRelationship, relationshipStep};
  }
  static constexpr TextKey Title(std::uint32_t achievement) {
    return {TextSetType::AchievementTitle, achievement};
  }
  // The plain condition is the same key as j 0 of the overload below.
  static constexpr TextKey ConditionDesc(std::uint32_t type) {
    return {TextSetType::AchievementConditionDesc, type * 10};
  }
  // Type 7 with j 2 gives 72. Keep j below 10, since j 10 would give 80, the plain text of type 8.
  static constexpr TextKey ConditionDesc(std::uint32_t type, std::uint32_t j) {
    return {TextSetType::AchievementConditionDesc, type * 10 + j};
  }
  // The offset must stay equal to the one CreateGameTextProvider uses for CatBoxNickname: cat 12
  // gives 112.
  static constexpr TextKey OtherlandBoxNickName(CatType c) {
    return {TextSetType::TotemMessage, Combine(c) + 100};
  }
  static constexpr TextKey BoxCompleteThankYou(CatType c) {
    return {TextSetType::BoxCompleteThankYouMessage, Combine(c)};
  }
  // Cat 12 gives 120100, as its provider does with multiplier 10000 and offset 100.
  static constexpr TextKey PremiumCatBoxKeyName(CatType c) {
    return {TextSetType::PremiumCat_BoxKeyName, Combine(c) * 10000 + 100};
  }
  // Stage 3 gives 10003.
  static constexpr TextKey PremiumCatRewardLabel(std::uint32_t stage) {
    return {TextSetType::PremiumCat_Event, stage + 10000};
  }
  // Type 4 with sub 12 gives 412; sub has to stay below 100 to keep the types apart.
  static constexpr TextKey GoalText(std::uint32_t choreType, std::uint32_t sub) {
    return {TextSetType::ChoreGoal, choreType * 100 + sub};
  }
  // Gift 15 has its name at 1500 and its flavour text at 1501.
  static constexpr TextKey MapGiftKey(std::uint32_t gift, std::uint32_t i) {
    return {TextSetType::Gift, gift * 100 + i};
  }
  static constexpr TextKey GiftName(std::uint32_t gift) { return MapGiftKey(gift, 0); }
  static constexpr TextKey GiftFlavorText(std::uint32_t gift) { return MapGiftKey(gift, 1); }
  // Numbers count from n 0, whose texts start 100 above the cat's base: cat 12 with n 3 and i 1
  // gives 120401. With n 100 the result would be the first treasure of the next cat.
  static constexpr TextKey MapTreasureKey(CatType c, std::uint32_t n, std::uint32_t i) {
    return {TextSetType::Treasure, Combine(c) * 10000 + n * 100 + 100 + i};
  }
  // Laid out like the treasures but in a set of its own, so equal sub-keys do not clash.
  static constexpr TextKey MapTreasurePhotoKey(CatType c, std::uint32_t n, std::uint32_t i) {
    return {TextSetType::TreasurePhoto, Combine(c) * 10000 + n * 100 + 100 + i};
  }
  static constexpr TextKey FriendMedalTitle(CatType c) {
    return {TextSetType::FriendMedal, Combine(c) * 100};
  }
  static constexpr TextKey FriendMedalContent(CatType c) {
    return {TextSetType::FriendMedal, Combine(c) * 100 + 1};
  }
  // Uses the bare cat number, unlike the title and content, because this set holds a single text
  // per cat.
  static constexpr TextKey FriendMedalThanks(CatType c) {
    return {TextSetType::FriendMedalObtain, Combine(c)};
  }
  static constexpr TextKey NpcName(std::uint32_t npc) { return {TextSetType::NpcName, npc}; }
  // The event and reward sets of the four visiting cats; std::out_of_range naming "catType" for others.
  static TextSetType GetPremiumCatEventTextSetType(CatType c);
  static TextSetType GetPremiumCatRewardTextSetType(CatType c);
  // This and the three functions below take their set from the two above, so they throw for the
  // same cats.
  static TextKey PremiumCatEventTitle(CatType c);
  static TextKey PremiumCatEventSpeech(CatType c, bool claimable, bool allComplete);
  static TextKey PremiumCatEventDesc(CatType c, bool allComplete, bool oneLeft);
  static TextKey PremiumCatRewardPopupSpeech(CatType c, bool owned, bool allComplete);
};

// The usages of the game's things as a form's variables, and the factory of their providers.
struct TextUsage {
  // Forms carry these numbers as their variables' usages. They must differ from one another and
  // from those of GlobalTextUsage, or a variable would be resolved as the wrong kind of thing.
  static constexpr std::uint32_t LanguageName = 214038091, NonogramThemeName = 3351319887u,
                                 NonogramLevelName = 1153552603, CatName = 2907045261u,
                                 CatQuote = 3125858600u, CatDiaryDescription = 3330901348u,
                                 CatBoxNickname = 702211685, CatBoxCompleteThank = 3150449784u,
                                 InteriorName = 3019402406u, InteriorFlavorText = 3796832555u,
                                 AlbumRelationship = 3930813426u, AchievementTitle = 402655148,
                                 AchievementCondition = 3480720591u, AchievementState = 3479819720u,
                                 GiftName = 1731651649, GiftFlavorText = 225959731, TreasureName = 2032103430,
                                 TreasureFlavorText = 3320255833u, TreasurePhotoName = 1620510560,
                                 TreasurePhotoQuote = 111338324, FriendMedal_Title = 1270613743,
                                 FriendMedal_Content = 152552614, PremiumCatBoxKeyName = 1748149748,
                                 PremiumCatRewardLabel = 1992650548;
};

// Declared only, so using the keys does not pull in the localization headers; code that destroys a
// returned provider needs the full ITextProvider from text_provider.h.
class Localization;
class ITextProvider;
// Null for a usage that is not the game's.
std::unique_ptr<ITextProvider> CreateGameTextProvider(std::uint32_t usage, Localization& words);

}  // namespace zintra::loc
