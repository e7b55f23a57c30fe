// The 26 cats: 22 regular cats who move in one after another, and 4 premium cats who are bought.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zintra {

// The value is at once the index into the name table, the bit in CatMask and the number in
// resource keys. Reordering or inserting a member would therefore change the meaning of saved
// masks and the addresses of assets.
enum class CatType : std::uint8_t {
  Normal = 0,
  Rock,
  Nerd,
  Unicorn,
  Boss,
  Dino,
  Tropical,
  Detective,
  Space,
  Wizard,
  Artist,
  Farmer,
  Cartoonist,
  Camper,
  Scientist,
  Knitter,
  Stationmaster,
  Holiday,
  Skater,
  Teatime,
  Picnic,
  Martial,
  Busker,
  Shark,
  Baker,
  Snow,
  // Outside the range of real cats and of a 32-bit mask, so it must not reach ToMask or the
  // CatMask functions that take a cat.
  Invalid = 255,
};

struct CatTypeUtils {
  static constexpr int Count = 26, RegularCount = 22, PremiumCount = 4;
  static constexpr CatType Invalid = CatType::Invalid;
  static const std::array<CatType, 26> All;
  static const std::array<CatType, 22> RegularsInUnlockOrder;
  static const std::array<CatType, 4> Premiums;
  static const std::array<CatType, 26> Ordered;  // display order: premiums among the regulars
  // The 26 low bits, one per cat; bits 26 to 31 are unused.
  static constexpr std::uint32_t AllMask = (1u << 26) - 1;
  // Holiday, Picnic, Shark and Snow, by enum value; RegularMask is what remains of AllMask.
  static constexpr std::uint32_t PremiumMask = (1u << 17) | (1u << 20) | (1u << 23) | (1u << 25);
  static constexpr std::uint32_t RegularMask = AllMask & ~PremiumMask;

  static constexpr int ToIndex(CatType cat) { return static_cast<int>(cat); }
  static constexpr CatType FromIndex(int i) { return static_cast<CatType>(i); }
  // Needs a value below 32, since a larger shift is undefined.
  static constexpr std::uint32_t ToMask(CatType cat) { return 1u << static_cast<unsigned>(cat); }
  static std::string_view ToStringFast(CatType cat);  // the member name; throws for 26 and above
  static bool TryParse(std::string_view name, CatType& cat);
  static std::string ToTwoDigits(CatType cat);
  static std::string ToResourceKeyString(CatType cat);  // "03_Unicorn": the cat in asset addresses
  // For Unicorn this gives "Box_03_Unicorn"; a cat out of range throws while its key is built.
  static std::string GetBoxDefAddress(CatType cat) { return "Box_" + ToResourceKeyString(cat); }
  static std::string GetCatClipAddress(CatType cat) { return "Cat_" + ToResourceKeyString(cat); }
  static std::string GetTotemMissionScenario(CatType cat);
  static constexpr bool IsRegular(CatType cat) {
    // The range test has to come first: it stops Invalid before ToMask would shift by 255. Values
    // 26 to 31 pass it but match no mask bit.
    return static_cast<unsigned>(cat) < 32 && (RegularMask & ToMask(cat));
  }
  static constexpr bool IsPremium(CatType cat) {
    return static_cast<unsigned>(cat) < 32 && (PremiumMask & ToMask(cat));
  }
  static int GetUnlockIndex(CatType cat);  // position in the unlock order, -1 for premium cats
};

// A set of cats, one bit per cat; saved as the raw word.
class CatMask {
 public:
  constexpr CatMask() = default;
  // Takes the word as it is, without removing bits that stand for no cat; ToString throws on such
  // a bit.
  constexpr explicit CatMask(std::uint32_t raw) : _data(raw) {}
  constexpr explicit CatMask(CatType cat) : _data(CatTypeUtils::ToMask(cat)) {}
  explicit CatMask(std::span<const CatType> cats);

  constexpr std::uint32_t Flat() const { return _data; }
  constexpr bool operator[](CatType cat) const { return (_data & CatTypeUtils::ToMask(cat)) != 0; }
  int Count() const;
  constexpr bool Any() const { return _data != 0; }
  constexpr bool None() const { return _data == 0; }
  // Filters by removing the other group's bits and returns a new set; this one is unchanged.
  constexpr CatMask Regulars() const { return CatMask(_data & ~CatTypeUtils::PremiumMask); }
  constexpr CatMask Premiums() const { return CatMask(_data & ~CatTypeUtils::RegularMask); }
  // True if every cat of other is here, so an empty other is contained in any set.
  constexpr bool Contains(CatMask other) const { return (_data & other._data) == other._data; }
  constexpr void Set(CatType cat) { _data |= CatTypeUtils::ToMask(cat); }
  constexpr void Unset(CatType cat) { _data &= ~CatTypeUtils::ToMask(cat); }
  constexpr void Unset(CatMask other) { _data &= ~other._data; }
  CatType Random() const;  // Invalid when empty
  bool TryRandom(CatType& cat) const;

  constexpr CatMask operator|(CatType cat) const { return CatMask(_data | CatTypeUtils::ToMask(cat)); }
  constexpr CatMask operator|(CatMask o) const { return CatMask(_data | o._data); }
  constexpr CatMask operator&(CatMask o) const { return CatMask(_data & o._data); }
  // Set difference: the cats here that are not in o.
  constexpr CatMask operator-(CatMask o) const { return CatMask(_data & ~o._data); }
  constexpr bool operator==(const CatMask&) const = default;

  template <typename F>
  void ForEach(F&& f) const {  // ascending value order
    // Walks a copy of the word, so f may change this set without disturbing the loop. Each round
    // drops the lowest bit: Normal and Nerd make 5, which visits 0, then 2. Stopping at zero
    // matters, because __builtin_ctz(0) is undefined.
    for (std::uint32_t bits = _data; bits; bits &= bits - 1) f(static_cast<CatType>(__builtin_ctz(bits)));
  }
  std::string ToString() const;  // "[ Normal, Nerd ]"

 private:
  std::uint32_t _data = 0;
};

}  // namespace zintra
