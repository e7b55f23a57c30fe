/*
 * Finds the text for a thing's number, either as a key for direct use or through a provider that
 * resolves a form's variable. CreateGameTextProvider picks the provider by usage; most are a
 * MapProvider with a multiplier and an offset that repeat the sub-key arithmetic of TextMapper's
 * functions. The two must change together, or a form's variable and a direct key would show
 * different texts. Providers keep the text sets they fetched, so they belong to one language and
 * have to be dropped when it changes.
 */
#include "modules/localization/text_mapper.h"

#include <stdexcept>
#include <string>

#include "modules/localization/localization.h"

namespace zintra::loc {

namespace {
// Both tables are indexed by GetNonogramLevelTextSetIndex, so their order is the order of the
// theme ranges.
constexpr TextSetType kThemeSets[] = {TextSetType::NonogramThemeName_1, TextSetType::NonogramThemeName_2,
                                      TextSetType::NonogramThemeName_3, TextSetType::NonogramThemeName_4};
constexpr TextSetType kLevelSets[] = {TextSetType::NonogramLevelName_1, TextSetType::NonogramLevelName_2,
                                      TextSetType::NonogramLevelName_3, TextSetType::NonogramLevelName_4};
}  // namespace

TextSetType TextMapper::ThemeNameSet(int theme) {
  return kThemeSets[GetNonogramLevelTextSetIndex(theme)];
}
TextSetType TextMapper::LevelNameSet(int theme) {
  return kLevelSets[GetNonogramLevelTextSetIndex(theme)];
}

TextKey TextMapper::Name(NonogramThemeKey theme) {
  // The sub-key is the full theme number, not its place within the set: theme 150 is sub-key 150
  // of NonogramThemeName_2.
  return {ThemeNameSet(theme), theme};
}
TextKey TextMapper::Name(NonogramThemeLevelKey level) {
  // The set follows from the level's theme alone, while the flat number tells the levels apart
  // inside it.
  return {LevelNameSet(level.theme), level.Flat()};
}

// Has no fallback set, so a new visiting cat needs a case both here and in
// GetPremiumCatRewardTextSetType.
TextSetType TextMapper::GetPremiumCatEventTextSetType(CatType c) {
  switch (c) {
    case CatType::Holiday:
      return TextSetType::PremiumCat_Holiday_Event;
    case CatType::Picnic:
      return TextSetType::PremiumCat_Picnic_Event;
    case CatType::Shark:
      return TextSetType::PremiumCat_Shark_Event;
    case CatType::Snow:
      return TextSetType::PremiumCat_Snow_Event;
    default:
      throw std::out_of_range("catType: " + std::to_string(static_cast<int>(c)) + " is no visiting cat");
  }
}

TextSetType TextMapper::GetPremiumCatRewardTextSetType(CatType c) {
  switch (c) {
    case CatType::Holiday:
      return TextSetType::PremiumCat_Holiday_Reward;
    case CatType::Picnic:
      return TextSetType::PremiumCat_Picnic_Reward;
    case CatType::Shark:
      return TextSetType::PremiumCat_Shark_Reward;
    case CatType::Snow:
      return TextSetType::PremiumCat_Snow_Reward;
    default:
      throw std::out_of_range("catType: " + std::to_string(static_cast<int>(c)) + " is no visiting cat");
  }
}

TextKey TextMapper::PremiumCatEventTitle(CatType c) {
  return {GetPremiumCatEventTextSetType(c), 1001};
}
TextKey TextMapper::PremiumCatEventSpeech(CatType c, bool claimable, bool allComplete) {
  // Claimable is tested first, so a claimable reward gives 2002 even when all is complete.
  return {GetPremiumCatEventTextSetType(c), claimable ? 2002u : allComplete ? 2003u : 2001u};
}
TextKey TextMapper::PremiumCatEventDesc(CatType c, bool allComplete, bool oneLeft) {
  // Completion is tested first: with both flags set the result is 3003, not 3002.
  return {GetPremiumCatEventTextSetType(c), allComplete ? 3003u : oneLeft ? 3002u : 3001u};
}
TextKey TextMapper::PremiumCatRewardPopupSpeech(CatType c, bool owned, bool allComplete) {
  // For a cat not yet owned allComplete is ignored and the result is 1001.
  return {GetPremiumCatRewardTextSetType(c), !owned ? 1001u : allComplete ? 1003u : 1002u};
}

namespace {

// A set's text of Translate(a) = offset + a x multiplier; the set is fetched when the provider is made.
class MapProvider final : public ITextProvider {
 public:
  MapProvider(Localization& words, TextSetType set, std::int64_t multiplier, std::int64_t offset)
      : _set(words.DB().Get(set)), _multiplier(multiplier), _offset(offset) {}
  FormatArg Provide(std::int32_t a) override {
    // The product is formed in 64 bits, so a large value cannot overflow before the cast keeps the
    // low 32 bits. With multiplier 100 and offset 1, value 45 reads sub-key 4501.
    return _set[static_cast<std::uint32_t>(_offset + a * _multiplier)];
  }

 private:
  TextSet _set;
  std::int64_t _multiplier, _offset;
};

class LanguageNameProvider final : public ITextProvider {
 public:
  FormatArg Provide(std::int32_t a) override {
    auto language = static_cast<GameLanguage>(a);
    // The number comes from a form and may be no language, so it is checked before the name is
    // asked for.
    return std::string(GameLanguageUtils::IsValid(language) ? GameLanguageUtils::GetName(language) : "?");
  }
};

// Theme and level names live in four sets; each is fetched the first time one of its names is asked.
class ThemeOrLevelNameProvider final : public ITextProvider {
 public:
  ThemeOrLevelNameProvider(Localization& words, bool levels) : _words(words), _levels(levels) {}
  FormatArg Provide(std::int32_t a) override {
    TextKey key = _levels ? TextMapper::Name(NonogramThemeLevelKey::Unflat(a))
                          : TextMapper::Name(static_cast<NonogramThemeKey>(a));
    // A level's flat number holds its theme in the hundreds and above: 15007 belongs to theme 150,
    // slot 1. The slot must match key.set, or a later name would be looked up in another range's
    // set.
    int theme = _levels ? a / 100 : a;
    auto& slot = _slots[TextMapper::GetNonogramLevelTextSetIndex(theme)];
    if (slot.IsInvalid()) slot = _words.DB().Get(key.set);
    return slot[key.subKey];
  }

 private:
  // Held by reference for the later fetches, so the provider must not outlive its Localization.
  Localization& _words;
  bool _levels;
  TextSet _slots[TextMapper::kNonogramLevelTextSetCount];
};

// Stages below 5 read as their number from one; later states have texts of their own.
class AchievementStateProvider final : public ITextProvider {
 public:
  explicit AchievementStateProvider(Localization& words)
      : _set(words.DB().Get(TextSetType::AchievementPopup)) {}
  FormatArg Provide(std::int32_t a) override {
    // State 0 reads "1" and state 4 reads "5"; from 5 on, the state itself is the sub-key.
    if (a < 5) return std::to_string(a + 1);
    return _set[static_cast<std::uint32_t>(a)];
  }

 private:
  TextSet _set;
};

}  // namespace

std::unique_ptr<ITextProvider> CreateGameTextProvider(std::uint32_t usage, Localization& words) {
  // Takes the multiplier first and the offset second; swapped, they would still compile and read
  // other texts.
  auto map = [&](TextSetType set, std::int64_t m, std::int64_t o) {
    return std::make_unique<MapProvider>(words, set, m, o);
  };
  using U = std::uint32_t;
  // Two usages with the same number would be duplicate cases and fail to compile, which guards the
  // constants of TextUsage.
  switch (usage) {
    case U{TextUsage::LanguageName}:
      return std::make_unique<LanguageNameProvider>();
    case U{TextUsage::NonogramThemeName}:
      return std::make_unique<ThemeOrLevelNameProvider>(words, false);
    case U{TextUsage::NonogramLevelName}:
      return std::make_unique<ThemeOrLevelNameProvider>(words, true);
    case U{TextUsage::CatName}:
      return map(TextSetType::CatName, 1, 0);
    case U{TextUsage::CatQuote}:
      // Cat 12 reads sub-key 1201.
      return map(TextSetType::CatQuote, 100, 1);
    case U{TextUsage::CatDiaryDescription}:
      return map(TextSetType::CatDiaryDescription, 1, 0);
    case U{TextUsage::CatBoxNickname}:
      return map(TextSetType::TotemMessage, 1, 100);
    case U{TextUsage::CatBoxCompleteThank}:
      return map(TextSetType::BoxCompleteThankYouMessage, 1, 0);
    case U{TextUsage::InteriorName}:
      return map(TextSetType::InteriorName, 100, 0);
    case U{TextUsage::InteriorFlavorText}:
      // Name and flavour text share one set and differ only in the offset: interior 45 has 4500
      // and 4501.
      return map(TextSetType::InteriorName, 100, 1);
    case U{TextUsage::AlbumRelationship}:
      return map(TextSetType::AlbumRelationship, 1, 0);
    case U{TextUsage::AchievementTitle}:
      return map(TextSetType::AchievementTitle, 1, 0);
    case U{TextUsage::AchievementCondition}:
      // The value must already be type x 10 + j, as ConditionDesc computes it, because nothing is
      // multiplied here.
      return map(TextSetType::AchievementConditionDesc, 1, 0);
    case U{TextUsage::AchievementState}:
      return std::make_unique<AchievementStateProvider>(words);
    case U{TextUsage::GiftName}:
      return map(TextSetType::Gift, 100, 0);
    case U{TextUsage::GiftFlavorText}:
      return map(TextSetType::Gift, 100, 1);
    case U{TextUsage::TreasureName}:
      // The value joins cat and treasure as cat x 100 + n: cat 12 with n 3 is 1203 and reads
      // 120400, the same sub-key MapTreasureKey gives for i 0.
      return map(TextSetType::Treasure, 100, 100);
    case U{TextUsage::TreasureFlavorText}:
      return map(TextSetType::Treasure, 100, 101);
    case U{TextUsage::TreasurePhotoName}:
      return map(TextSetType::TreasurePhoto, 100, 100);
    case U{TextUsage::TreasurePhotoQuote}:
      return map(TextSetType::TreasurePhoto, 100, 101);
    case U{TextUsage::FriendMedal_Title}:
      return map(TextSetType::FriendMedal, 100, 0);
    case U{TextUsage::FriendMedal_Content}:
      return map(TextSetType::FriendMedal, 100, 1);
    case U{TextUsage::PremiumCatBoxKeyName}:
      return map(TextSetType::PremiumCat_BoxKeyName, 10000, 100);
    case U{TextUsage::PremiumCatRewardLabel}:
      return map(TextSetType::PremiumCat_Event, 1, 10000);
    default:
      return nullptr;
  }
}

}  // namespace zintra::loc
