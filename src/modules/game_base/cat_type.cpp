/*
 * Holds the cats' names and orderings and does the work of CatMask that is not inline. A cat's
 * enum value indexes the name table, and names in turn make up resource keys and scene names.
 * Random choices count the set bits, draw a rank and walk to that bit, using a generator private
 * to these functions.
 */
#include "modules/game_base/cat_type.h"

#include <bit>
#include <random>

#include <fmt/format.h>

#include "modules/game_base/game_error.h"

namespace zintra {
namespace {

// Must follow the order of CatType exactly, since lookup and parsing both treat the position as
// the cat's value.
constexpr std::array<std::string_view, 26> kNames = {
    "Normal",    "Rock",    "Nerd",          "Unicorn", "Boss",   "Dino",       "Tropical",
    "Detective", "Space",   "Wizard",        "Artist",  "Farmer", "Cartoonist", "Camper",
    "Scientist", "Knitter", "Stationmaster", "Holiday", "Skater", "Teatime",    "Picnic",
    "Martial",   "Busker",  "Shark",         "Baker",   "Snow"};

std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

}  // namespace

using C = CatType;
const std::array<CatType, 26> CatTypeUtils::All = [] {
  std::array<CatType, 26> all{};
  for (int i = 0; i < 26; ++i) all[i] = static_cast<CatType>(i);
  return all;
}();
// Differs from the enum order: Unicorn has value 3 but stands at position 5, after Boss and
// Tropical. GetUnlockIndex returns these positions.
const std::array<CatType, 22> CatTypeUtils::RegularsInUnlockOrder = {
    C::Normal,        C::Rock,   C::Nerd,    C::Boss,    C::Tropical,   C::Unicorn, C::Detective, C::Dino,
    C::Space,         C::Wizard, C::Artist,  C::Farmer,  C::Cartoonist, C::Camper,  C::Scientist, C::Knitter,
    C::Stationmaster, C::Skater, C::Teatime, C::Martial, C::Busker,     C::Baker};
// Has to list the same cats as the bits of PremiumMask.
const std::array<CatType, 4> CatTypeUtils::Premiums = {C::Holiday, C::Picnic, C::Shark, C::Snow};
// The regular cats keep their unlock order here, with Holiday put after Boss, Picnic after Dino,
// Shark after Farmer and Snow after Knitter.
const std::array<CatType, 26> CatTypeUtils::Ordered = {
    C::Normal,    C::Rock,       C::Nerd,    C::Boss,      C::Holiday, C::Tropical, C::Unicorn,
    C::Detective, C::Dino,       C::Picnic,  C::Space,     C::Wizard,  C::Artist,   C::Farmer,
    C::Shark,     C::Cartoonist, C::Camper,  C::Scientist, C::Knitter, C::Snow,     C::Stationmaster,
    C::Skater,    C::Teatime,    C::Martial, C::Busker,    C::Baker};

std::string_view CatTypeUtils::ToStringFast(CatType cat) {
  auto i = static_cast<unsigned>(cat);
  // Invalid (255) is caught here as well.
  if (i >= kNames.size()) ThrowOutOfRange("catType", i);
  return kNames[i];
}

bool CatTypeUtils::TryParse(std::string_view name, CatType& cat) {
  for (unsigned i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) {
      cat = static_cast<CatType>(i);
      return true;
    }
  }
  // On failure cat keeps its old value; "Invalid" is not in the table and so does not parse.
  return false;
}

std::string CatTypeUtils::ToTwoDigits(CatType cat) {
  return TwoDigits(static_cast<unsigned>(cat));
}

std::string CatTypeUtils::ToResourceKeyString(CatType cat) {
  return fmt::format("{}_{}", ToTwoDigits(cat), ToStringFast(cat));
}

std::string CatTypeUtils::GetTotemMissionScenario(CatType cat) {
  return fmt::format("TotemMission_{}_Complete", ToStringFast(cat));
}

int CatTypeUtils::GetUnlockIndex(CatType cat) {
  for (int i = 0; i < RegularCount; ++i)
    if (RegularsInUnlockOrder[i] == cat) return i;
  return -1;
}

CatMask::CatMask(std::span<const CatType> cats) {
  // Repeated cats are harmless, as setting a bit twice changes nothing.
  for (CatType c : cats) Set(c);
}

int CatMask::Count() const {
  return std::popcount(_data);
}

CatType CatMask::Random() const {
  int n = Count();
  // An empty set must leave early: the distribution below requires its upper bound, n - 1, not to
  // be less than 0.
  if (n == 0) return CatType::Invalid;
  int k = std::uniform_int_distribution<int>(0, n - 1)(Generator());
  // Clears the k lowest set bits, then takes the lowest one left. For Rock, Nerd and Boss the word
  // is 10110 in binary; k = 2 reduces it to 10100, then 10000, whose bit 4 is Boss.
  std::uint32_t bits = _data;
  while (k-- > 0) bits &= bits - 1;
  return static_cast<CatType>(std::countr_zero(bits));
}

bool CatMask::TryRandom(CatType& cat) const {
  if (None()) {
    // Unlike Random(), an empty set yields Normal, a value that is still valid as an index; the
    // return value tells the cases apart.
    cat = CatType::Normal;
    return false;
  }
  cat = Random();
  return true;
}

std::string CatMask::ToString() const {
  std::string names;
  ForEach([&](CatType c) {
    // The separator goes before each name but the first; an empty set prints just the brackets
    // with two spaces between.
    if (!names.empty()) names += ", ";
    names += CatTypeUtils::ToStringFast(c);
  });
  return "[ " + names + " ]";
}

}  // namespace zintra
