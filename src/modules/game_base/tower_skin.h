// Tower skins and the conditions that unlock a skin of either kind.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zintra {

enum class TowerSkinKey : std::uint8_t {
  Day = 0,
  Night = 1,
  Sunset = 2,
  Autumn = 6,
  Winter = 7,
  Holiday = 8,
  Space = 9,
  SpringPond = 10,
  Island = 11,
  Snowcat = 12,
};
enum class TowerSkinElementType : std::uint8_t { RoofSet = 0, Lobby = 1 };

struct TowerSkinKeyUtils {
  // Both arrays have a fixed size of ten, equal to the number of enumerators, so a new skin needs
  // the size changed here as well as an entry in each.
  static const std::array<TowerSkinKey, 10> All;
  static const std::array<TowerSkinKey, 10> Ordered;
  static constexpr TowerSkinKey Premium = TowerSkinKey::Sunset;
  static std::string_view ToStringFast(TowerSkinKey skin);  // throws for 3 to 5 and above 12
  static std::string_view ToStringFast(TowerSkinElementType type);
  static bool TryParse(std::string_view name, TowerSkinKey& skin);
  // Compares with Sunset directly and not through Premium, so the two must be changed together.
  static constexpr bool IsPremium(TowerSkinKey skin) { return skin == TowerSkinKey::Sunset; }
};

// The owned tower skins: bit n for the skin of value n; saved as the raw word.
class TowerSkinBitField {
 public:
  constexpr TowerSkinBitField() = default;
  // Takes the word as it is: bits that belong to no named skin, such as 3 to 5, are kept, counted
  // by Count and written back by GetValue.
  constexpr explicit TowerSkinBitField(std::uint32_t raw) : _data(raw) {}
  constexpr std::uint32_t GetValue() const { return _data; }
  constexpr bool operator[](TowerSkinKey s) const { return (_data >> unsigned(s)) & 1u; }
  constexpr int Count() const { return __builtin_popcount(_data); }
  constexpr bool Any() const { return _data != 0; }
  constexpr bool None() const { return _data == 0; }
  // Set(Autumn) on an empty field gives 1 << 6, so GetValue returns 64. The shift is only defined
  // for values below 32, which limits the numbers TowerSkinKey may use.
  constexpr void Set(TowerSkinKey s) { _data |= 1u << unsigned(s); }
  constexpr void Unset(TowerSkinKey s) { _data &= ~(1u << unsigned(s)); }
  // Calls f for every set bit, named or not. A raw word of 65 has bits 0 and 6, so f gets Day and
  // then Autumn; a word with bit 3 set hands f a value for which ToStringFast throws.
  template <typename F>
  void ForEach(F&& f) const {  // ascending skin values
    for (unsigned i = 0; i < 32; ++i)
      if ((_data >> i) & 1u) f(TowerSkinKey(i));
  }
  constexpr bool operator==(const TowerSkinBitField&) const = default;
  std::string ToString() const;  // 32 binary digits, most significant first

 private:
  std::uint32_t _data = 0;
};

enum class SkinUnlockConditionType : std::uint8_t {
  None = 0,
  CatCount = 1,
  IAP = 2,
  PremiumCatEvent = 3,
  FriendInvite = 4
};

struct SkinUnlockCondition {
  SkinUnlockConditionType ConditionType = SkinUnlockConditionType::None;
  std::uint8_t Argument = 0;  // cats for CatCount, the premium cat for PremiumCatEvent

  static constexpr SkinUnlockCondition CreateCatCount(std::uint8_t n) {
    return {SkinUnlockConditionType::CatCount, n};
  }
  // The type goes in the low byte and the argument in the high byte, so equal conditions give
  // equal numbers. CatCount with 5 cats is 1 + 5 * 256 = 1281.
  constexpr std::uint16_t Packed() const {
    return std::uint16_t(unsigned(ConditionType) | (unsigned(Argument) << 8));
  }
  constexpr bool IsNone() const { return ConditionType == SkinUnlockConditionType::None; }
  constexpr bool IsCatCount() const { return ConditionType == SkinUnlockConditionType::CatCount; }
  constexpr bool IsIAP() const { return ConditionType == SkinUnlockConditionType::IAP; }
  constexpr bool IsPremiumCatEvent() const {
    return ConditionType == SkinUnlockConditionType::PremiumCatEvent;
  }
  constexpr bool IsFriendInvite() const { return ConditionType == SkinUnlockConditionType::FriendInvite; }
  static bool TryParseType(std::string_view name, SkinUnlockConditionType& type);
};

struct SkinUnlockConditionUtils {
  // The exact opposite of AchievementTable::IsSkinAccessibleForFreeUsers, which spells out the
  // same two types; a new unlock type has to be considered in both places.
  static constexpr bool IsIAPOrPremiumCatEvent(SkinUnlockConditionType t) {
    return t == SkinUnlockConditionType::IAP || t == SkinUnlockConditionType::PremiumCatEvent;
  }
};

}  // namespace zintra
