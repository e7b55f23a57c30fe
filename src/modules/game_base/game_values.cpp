/*
 * Maps store products to their ids, pencil rewards and premium cats, and converts invite codes and
 * save ids to and from plain values. Product lookups read two constant tables, one indexed by the
 * enumeration's number and one searched as pairs in either direction. Unsupported products and
 * cats raise ArgumentOutOfRange, while save id parsing raises standard exceptions of its own.
 */
#include "modules/game_base/game_values.h"

#include <array>
#include <charconv>
#include <random>
#include <stdexcept>

#include "modules/game_base/game_error.h"

namespace zintra {
namespace {

// The position is the numeric value of IAPProductType, so both must keep the same order. Slot 0
// belongs to None, and both lookups leave it out.
constexpr std::array<std::string_view, 17> kProductIds = {
    "",
    "zq_pencil_20",
    "zq_remove_banner_ads",
    "zq_pencil_120",
    "zq_pencil_120_promotion",
    "zq_premium_cat_holiday",
    "zq_premium_cat_picnic",
    "zq_pencil_t1",
    "zq_pencil_t2",
    "zq_pencil_t3",
    "zq_pencil_t4",
    "zq_pencil_t5",
    "zq_premium_cat_shark",
    "zq_premium_cat_snow",
    "zq_infinite_pencil",
    "zq_piggy_bank_full",
    "zq_piggy_bank_half",
};

using P = IAPProductType;
// Searched by product and by cat, so neither may appear twice. A pair added here also makes its
// product non-consumable.
constexpr std::pair<CatType, P> kPremiumProducts[] = {{CatType::Holiday, P::PremiumCat_Holiday},
                                                      {CatType::Picnic, P::PremiumCat_Picnic},
                                                      {CatType::Shark, P::PremiumCat_Shark},
                                                      {CatType::Snow, P::PremiumCat_Snow}};

}  // namespace

std::string_view IAPProductUtils::ToProductId(IAPProductType type) {
  auto i = unsigned(type);
  if (i == 0 || i >= kProductIds.size()) ThrowOutOfRange("productType", i);
  return kProductIds[i];
}

IAPProductType IAPProductUtils::ConvertToProductType(std::string_view id) {
  for (unsigned i = 1; i < kProductIds.size(); ++i)
    if (kProductIds[i] == id) return IAPProductType(i);
  // The 0 only fills the value argument; the rejected id is carried in the message.
  throw ArgumentOutOfRange("productName", 0, std::string("unknown product ") + std::string(id));
}

bool IAPProductUtils::IsNonConsumable(IAPProductType type) {
  CatType cat;
  // cat is needed only as an output argument and its result is dropped. Everything but the banner
  // removal and the listed premium cats counts as consumable, InfinitePencil included.
  return type == P::RemoveBannerAds || IsPremiumCatProduct(type, cat);
}

std::pair<Pencil, Pencil> IAPProductUtils::GetPencilRewardOfTieredPencilProduct(IAPProductType type) {
  switch (type) {
    case P::PencilT1:
      return {Pencil(50), Pencil(0)};
    case P::PencilT2:
      return {Pencil(100), Pencil(20)};
    case P::PencilT3:
      return {Pencil(200), Pencil(50)};
    case P::PencilT4:
      return {Pencil(500), Pencil(150)};
    case P::PencilT5:
      return {Pencil(1000), Pencil(400)};
    default:
      // ThrowOutOfRange is declared noreturn, so this branch needs no return value.
      ThrowOutOfRange("productType", unsigned(type));
  }
}

Pencil IAPProductUtils::GetTotalPencilRewardOfTieredPencilProduct(IAPProductType type) {
  // PencilT4, for example, unpacks to 500 and 150 and totals 650; a product outside the tiers
  // throws from this call.
  auto [base, bonus] = GetPencilRewardOfTieredPencilProduct(type);
  return base + bonus;
}

bool IAPProductUtils::IsPremiumCatProduct(IAPProductType type, CatType& cat) {
  for (auto [c, p] : kPremiumProducts) {
    if (p == type) {
      cat = c;
      return true;
    }
  }
  // A miss still writes the output, so a caller's uninitialized variable has a defined value
  // afterwards.
  cat = CatType::Normal;
  return false;
}

IAPProductType IAPProductUtils::GetPremiumCatProductType(CatType cat) {
  for (auto [c, p] : kPremiumProducts)
    if (c == cat) return p;
  ThrowOutOfRange("catType", unsigned(cat));
}

IAPProductType IAPProductUtils::GetOriginalPriceRef(IAPProductType type) {
  if (type == P::Pencil120_Promotion) return P::PencilT2;
  if (type == P::InfinitePencil) return P::PiggyBank_Full;
  ThrowOutOfRange("productType", unsigned(type));
}

// Index 0 is the units digit: for code 12345, index 0 gives 5 and index 4 gives 1.
int ReferralCodeUtils::GetDigit(ReferralCode code, int index) {
  switch (index) {
    case 0:
      return code % 10;
    case 1:
      return (code / 10) % 10;
    case 2:
      return (code / 100) % 10;
    case 3:
      return (code / 1000) % 10;
    case 4:
      return code / 10000;  // not reduced: a code of six digits fails below
    default:
      ThrowOutOfRange("index", index);
  }
}

std::string ReferralCodeUtils::ToEmojiString(ReferralCode code) {
  static constexpr std::string_view kDigits[] = {"\U0001F308", "\u2764\uFE0F", "\U0001F383", "\U0001F431",
                                                 "\U0001F31E", "\U0001F42D",   "\U0001F438", "\U0001F332",
                                                 "\U0001F984", "\U0001F433"};
  std::string text;
  // Runs from the highest digit down and keeps leading zeros, so there are always five symbols;
  // code 42 starts with the symbol for 0 three times.
  for (int i = 4; i >= 0; --i) {
    int d = GetDigit(code, i);
    // The top digit comes first, so 123456 yields 12 here and is refused before any symbol is
    // added.
    if (d > 9) ThrowOutOfRange("digit", d);
    text += kDigits[d];
  }
  return text;
}

SaveId SaveIdUtils::Random() {
  // Seeded once, on the first call; later calls continue the same sequence.
  static std::mt19937 generator{std::random_device{}()};
  // The signed range with its upper end excluded, read as unsigned: never Invalid.
  std::uniform_int_distribution<std::int64_t> draw(INT32_MIN, std::int64_t{INT32_MAX} - 1);
  // Negative draws wrap into the upper half of the unsigned range: -1 becomes 4294967295.
  return SaveId(std::int32_t(draw(generator)));
}

SaveId SaveIdUtils::Parse(std::string_view text) {
  SaveId id = 0;
  // Reading into an unsigned type accepts digits only, with no sign or leading space. 4294967296
  // is one past the largest id and reports overflow, while "12x" stops at the x and fails the end
  // check.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (error == std::errc::result_out_of_range) throw std::overflow_error("save id out of range");
  if (error != std::errc() || end != text.data() + text.size() || text.empty())
    throw std::invalid_argument("save id is not a decimal number");
  return id;
}

}  // namespace zintra
