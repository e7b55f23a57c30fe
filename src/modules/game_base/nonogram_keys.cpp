/*
 * Translates puzzle levels between two names: difficulty plus running index, and permanent theme
 * key plus 1-based level. The constant tables carry the mapping: the play-order lists turn a
 * theme's place into its key, a reverse table built from them at compile time turns the key back
 * into its place, and the name table decides by suffix which difficulty a key belongs to. The
 * converter combines these with the levels-per-theme arithmetic from the header. The lists, the
 * names and the counts in the header are separate literals, so a new theme has to be entered in
 * each of them consistently.
 */
#include "modules/game_base/nonogram_keys.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>

namespace zintra {

namespace {

// Play order of each difficulty's themes; a theme key is permanent, its index is its place here.
constexpr std::array<NonogramThemeKey, 143> kNormal = {
    1,   4,   3,   2,   5,   6,   7,   8,   9,   11,  12,  13,  14,  15,  16,  17,  18,  19,  21,  22,  23,
    24,  10,  25,  26,  27,  28,  29,  30,  31,  32,  33,  34,  35,  36,  37,  38,  39,  40,  41,  42,  43,
    44,  46,  45,  47,  48,  49,  50,  51,  60,  61,  63,  64,  65,  62,  90,  91,  92,  121, 124, 127, 129,
    130, 131, 134, 137, 138, 142, 143, 144, 146, 148, 150, 151, 154, 156, 157, 158, 159, 160, 161, 162, 163,
    164, 165, 166, 167, 168, 169, 170, 171, 188, 195, 197, 200, 202, 207, 208, 209, 210, 211, 212, 213, 214,
    215, 216, 217, 218, 219, 220, 221, 222, 223, 224, 225, 226, 227, 228, 229, 230, 231, 232, 292, 293, 294,
    295, 296, 297, 298, 299, 300, 301, 373, 374, 375, 376, 377, 378, 379, 380, 381, 382,
};
// Place matters more than value here: the running level index is place * 8 + level - 1, so key 55
// at place 0 owns Hard levels 0 to 7 and key 52 at place 1 owns 8 to 15. Inserting or moving a key
// shifts the running indices of the themes after it, and saved progress that uses them would then
// point at other puzzles; appending at the end leaves the existing ones alone.
constexpr std::array<NonogramThemeKey, 249> kHard = {
    55,  52,  53,  54,  56,  57,  58,  59,  66,  67,  68,  69,  70,  71,  72,  73,  74,  75,  76,  77,  78,
    79,  80,  81,  82,  83,  84,  85,  86,  87,  88,  89,  93,  94,  95,  96,  97,  103, 98,  99,  100, 101,
    102, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 122, 123, 125,
    126, 128, 132, 133, 135, 136, 139, 140, 141, 145, 147, 149, 152, 153, 155, 186, 173, 174, 175, 176, 177,
    178, 179, 180, 181, 182, 183, 184, 185, 172, 187, 189, 190, 191, 192, 193, 194, 196, 198, 199, 201, 203,
    204, 205, 206, 233, 234, 235, 236, 237, 238, 239, 240, 241, 242, 243, 244, 245, 246, 247, 248, 249, 250,
    251, 252, 253, 254, 255, 256, 257, 258, 259, 260, 261, 262, 263, 264, 265, 266, 267, 268, 269, 270, 271,
    272, 273, 274, 275, 276, 277, 278, 279, 280, 281, 282, 283, 284, 285, 286, 287, 288, 289, 290, 291, 302,
    303, 304, 305, 306, 307, 308, 309, 310, 311, 312, 313, 314, 315, 316, 317, 318, 319, 320, 321, 322, 323,
    324, 325, 326, 327, 328, 329, 330, 331, 332, 333, 334, 335, 336, 337, 338, 339, 340, 341, 342, 343, 344,
    345, 346, 347, 348, 349, 350, 351, 352, 353, 354, 355, 356, 357, 358, 359, 360, 361, 362, 363, 364, 365,
    366, 367, 368, 369, 370, 371, 372, 383, 384, 385, 386, 387, 388, 389, 390, 391, 392, 393,
};

// Indexed directly by theme key, so the position of a string is its key: entry 55 is
// "Furniture_Hard", the theme that opens the Hard list. Dropping or inserting a line would rename
// the themes behind it. The "_Hard" suffix is not decoration, since IsHard reads it to choose the
// difficulty and with it the number of levels per theme; it must agree with the list that holds
// the key.
constexpr std::array<std::string_view, 394> kMemberNames = {
    "",
    "Nature",
    "Animals",
    "Farm",
    "Foods1",
    "Desserts",
    "Spring",
    "Summer",
    "Fall",
    "Winter",
    "Insects",
    "Dinosaur",
    "Desert",
    "Arctic",
    "Ocean",
    "Fantasy",
    "Medieval",
    "Pirate",
    "Space",
    "Transportation",
    "",
    "Fashion1",
    "Music",
    "Sports1",
    "Toy",
    "Fruits",
    "Holiday",
    "Circus",
    "Cleaning",
    "Arcade",
    "Literature",
    "Birds",
    "Science",
    "Britain",
    "Halloween",
    "Mythology",
    "Apocalypse",
    "HauntedHouse",
    "DeepSea",
    "Hospital",
    "Festival",
    "CatsFavorites",
    "Flower",
    "Weather",
    "Playground",
    "Western",
    "Cooking",
    "Sewing",
    "Hotel",
    "Party",
    "Gardening",
    "Camping",
    "BoardGames_Hard",
    "Vegetable_Hard",
    "Fitness_Hard",
    "Furniture_Hard",
    "Nuts_Hard",
    "Sorcery_Hard",
    "Museum_Hard",
    "Movie_Hard",
    "Cafe",
    "AmusementPark",
    "ArtLesson",
    "Mart",
    "Constellation",
    "Finance",
    "Classroom_Hard",
    "Dinosaur_Hard",
    "Fairytale_Hard",
    "Mushroom_Hard",
    "Laundry_Hard",
    "Instruments_Hard",
    "Driving_Hard",
    "CandyStore_Hard",
    "Office_Hard",
    "Toy_Hard",
    "Farm_Hard",
    "Gems_Hard",
    "Manga_Hard",
    "Palace_Hard",
    "Fruits_Hard",
    "Cave_Hard",
    "Desserts_Hard",
    "Ocean_Hard",
    "ValentinesDay_Hard",
    "Spring_Hard",
    "Baby_Hard",
    "Space_Hard",
    "Picnic_Hard",
    "Pirates_Hard",
    "Forest",
    "BathTime",
    "RockNRoll",
    "CatThings_Hard",
    "Jungle_Hard",
    "Craft_Hard",
    "Stationery1_Hard",
    "BeautySalon_Hard",
    "Bakery_Hard",
    "Breakfast_Hard",
    "Savanna_Hard",
    "Sleep_Hard",
    "Accessory_Hard",
    "Summer_Hard",
    "FastFoods_Hard",
    "Serenity_Hard",
    "Fall_Hard",
    "Dungeon_Hard",
    "Restaurant_Hard",
    "Flowers_Hard",
    "Hobbies1_Hard",
    "MedievalCloth_Hard",
    "Desert_Hard",
    "SurvivalBackpack_Hard",
    "NightMarket_Hard",
    "Arctic_Hard",
    "Art_Hard",
    "Vehicles_Hard",
    "Jobs_Hard",
    "Cupboard_Hard",
    "Winter_Hard",
    "Dungeon",
    "ForestAnimals_Hard",
    "SportsDay_Hard",
    "TropicalIsland",
    "Appliances_Hard",
    "Ancient_Hard",
    "Toolbox",
    "Birds_Hard",
    "Countryside",
    "Movie",
    "Vegetable",
    "Festival_Hard",
    "Nineties1_Hard",
    "Furnitures",
    "Park_Hard",
    "ScienceExperiments_Hard",
    "CityAnimals",
    "Cave",
    "Magic_Hard",
    "EndangeredAnimals1_Hard",
    "Hats1_Hard",
    "Office",
    "Instruments",
    "Driving",
    "Dairy_Hard",
    "Recycling",
    "Chores_Hard",
    "Cupboard",
    "Chocolate_Hard",
    "Hobbies",
    "CandyStore",
    "Computer_Hard",
    "Cake_Hard",
    "Fashion2",
    "Pizza_Hard",
    "Fitness",
    "Baby",
    "Baking",
    "Classroom",
    "Foods2",
    "Foraging",
    "Ingredients",
    "Laundry",
    "Picnic",
    "Sailing",
    "Savanna",
    "Sports2",
    "Stationery1",
    "Travel",
    "Underground",
    "WorldMasterpiece",
    "PreciousThings1_Hard",
    "AmusementPark_Hard",
    "Bedroom_Hard",
    "Dog_Hard",
    "FantasticBeasts_Hard",
    "FirstAid_Hard",
    "FreshwaterFishes_Hard",
    "GeographicalFeatures_Hard",
    "Hamburger_Hard",
    "Hats2_Hard",
    "Spices_Hard",
    "Superpowers1_Hard",
    "Teatime_Hard",
    "WaterAnimals_Hard",
    "PreciousThings2_Hard",
    "BarbecueParty_Hard",
    "Bedroom",
    "ConstructionVehicles_Hard",
    "EndangeredAnimals2_Hard",
    "Farming_Hard",
    "GatheringTools_Hard",
    "GenerousTree_Hard",
    "History_Hard",
    "Lighting",
    "Monsters_Hard",
    "Park",
    "PoisonousPlants_Hard",
    "SeaFish_Hard",
    "SeaFish",
    "SpecialDays_Hard",
    "SummerOlympics",
    "Tea1_Hard",
    "TraditionalInstruments_Hard",
    "TravelPreparation_Hard",
    "WinterOlympics_Hard",
    "Beach",
    "Amazon",
    "BarbecueParty",
    "Mall",
    "Chores",
    "Farm2",
    "ScaryThings",
    "Construction",
    "Dairy",
    "FreshwaterFishes",
    "Fridge",
    "Hats",
    "House",
    "PoisonousAnimals",
    "Magic",
    "Monster",
    "Body",
    "Mountain",
    "ConvenienceStore",
    "PoisonousPlants",
    "Mushroom",
    "Kids",
    "SmallAnimals",
    "Superpowers",
    "TraditionalInstruments",
    "WaterAnimals",
    "Box00Normal_Hard",
    "ExtinctAnimals_Hard",
    "Airport_Hard",
    "Amazon_Hard",
    "Antique_Hard",
    "Mudflat1_Hard",
    "BigAnimals_Hard",
    "Box01Rock_Hard",
    "Boutique_Hard",
    "ConstellationSpring_Hard",
    "Beach_Hard",
    "ConvenienceStore_Hard",
    "Cryptid_Hard",
    "Painting_Hard",
    "Box02Nerd_Hard",
    "EndangeredPlants_Hard",
    "ConstellationSummer_Hard",
    "Energy_Hard",
    "SummerOlympics_Hard",
    "FallPlants_Hard",
    "Fridge_Hard",
    "Box04Boss_Hard",
    "IndoorActivities_Hard",
    "Kids_Hard",
    "Lighting_Hard",
    "HibernatingAnimals_Hard",
    "Mountain_Hard",
    "ConstellationFall_Hard",
    "Box06Tropical_Hard",
    "Orchestra_Hard",
    "Mudflat2_Hard",
    "WinterPlants_Hard",
    "PoisonousAnimals_Hard",
    "Pool_Hard",
    "Reptiles_Hard",
    "Box03Unicorn_Hard",
    "Robots_Hard",
    "Tea2_Hard",
    "SecretBase_Hard",
    "OutdoorActivities_Hard",
    "SmallAnimals_Hard",
    "Factory_Hard",
    "WorldBreakfast_Hard",
    "Box07Detective_Hard",
    "ConstellationWinter_Hard",
    "ClassicalLiterature_Hard",
    "SpaceExploration_Hard",
    "Renaissance_Hard",
    "Beverage_Hard",
    "AdventurersBag_Hard",
    "Box05Dino_Hard",
    "Nutrients_Hard",
    "NightOwls_Hard",
    "WhatsInMyBag_Hard",
    "WorldCuisine_Hard",
    "CradleGrave_Hard",
    "MusicGenre_Hard",
    "Box08Space_Hard",
    "DollarStore1_Hard",
    "HistoricalFigures",
    "Cold",
    "GiftShop",
    "Jobs",
    "CrowNest",
    "Cookie",
    "ItsHot",
    "Stationery2",
    "ItsCold",
    "HotDog",
    "AliceInWonderland_Hard",
    "SmallWorld_Hard",
    "BigWorld_Hard",
    "AnimalCarnival_Hard",
    "Gardening1_Hard",
    "CrowNest_Hard",
    "Box09Wizard_Hard",
    "SouvenirShop1_Hard",
    "CatCare_Hard",
    "FantasyTown_Hard",
    "ColorChangingAnimals_Hard",
    "FamousCharacters_Hard",
    "FurnitureStore_Hard",
    "Hats3_Hard",
    "Box10Artist_Hard",
    "FastAnimals_Hard",
    "DangerousForCats_Hard",
    "SecretGarden1_Hard",
    "GymClass_Hard",
    "DollarStore2_Hard",
    "Salad1_Hard",
    "Hobbies2_Hard",
    "Box11Farmer_Hard",
    "ItsCold_Hard",
    "ItsHot_Hard",
    "Pharmacy1_Hard",
    "JumpMasters_Hard",
    "WoodCraft1_Hard",
    "HomeWorkout1_Hard",
    "Jam1_Hard",
    "DollarStore3_Hard",
    "Box12Cartoonist_Hard",
    "WorldMasterpiece1_Hard",
    "Pie1_Hard",
    "Gardening2_Hard",
    "NewYearsGoal_Hard",
    "Salad2_Hard",
    "SadDay1_Hard",
    "Nineties2_Hard",
    "SecretGarden2_Hard",
    "Box13Camper_Hard",
    "ShoeWorld_Hard",
    "PlantShade_Hard",
    "Pasta1_Hard",
    "SafeForCats_Hard",
    "SavingEarth_Hard",
    "SmartAnimals_Hard",
    "Jam2_Hard",
    "WorldMasterpiece2_Hard",
    "Box14Scientist_Hard",
    "SadDay2_Hard",
    "Pie2_Hard",
    "Pharmacy2_Hard",
    "SouvenirShop2_Hard",
    "SpaceAnimals_Hard",
    "Salad3_Hard",
    "PlantSpring_Hard",
    "Stationery2_Hard",
    "HomeWorkout2_Hard",
    "Box15Knitter_Hard",
    "PlantSun_Hard",
    "Pasta2_Hard",
    "WoodCraft2_Hard",
    "Tea3_Hard",
    "SecretGarden3_Hard",
    "Viking_Hard",
    "SuperPowers2_Hard",
    "Pasta3_Hard",
    "WorldInvention_Hard",
    "Box16Stationmaster_Hard",
    "WorldMasterpiece3_Hard",
    "Blacksmith",
    "SecretBase",
    "DollarStore",
    "WhatsInMyBag",
    "FurnitureStore",
    "Pool",
    "HomeWorkout",
    "Sandwich",
    "ScienceExperiment",
    "TravelPreparation",
    "SummerPlants1_Hard",
    "Swimmers_Hard",
    "FruitFoods_Hard",
    "Hats4_Hard",
    "FallPlants2_Hard",
    "Wishes_Hard",
    "PartyFood_Hard",
    "Hobbies3_Hard",
    "Box18Skater_Hard",
    "Hats5_Hard",
    "WinterPlants2_Hard",
};

// Inverts both play-order lists into one table. A single table is enough because a key stands in
// just one of the lists; a key entered twice would keep the place written last. The result does
// not tell which list the place belongs to, so callers get the difficulty separately. Evaluated at
// compile time, where a key of 394 or more would index past the table and stop the build.
constexpr std::array<std::uint8_t, 394> MakeKeyToIndex() {
  std::array<std::uint8_t, 394> table{};
  // 255 marks a key that has no place. It cannot be mistaken for a real one while the lists stay
  // below 256 entries; the highest place now is 248, the last of the 249 Hard themes.
  for (auto& v : table) v = 255;
  // For example kNormal[1] is 4, so table[4] becomes 1, while key 10 sits late in the order and
  // gets 22.
  for (std::size_t i = 0; i < kNormal.size(); ++i) table[kNormal[i]] = static_cast<std::uint8_t>(i);
  for (std::size_t i = 0; i < kHard.size(); ++i) table[kHard[i]] = static_cast<std::uint8_t>(i);
  return table;
}
// Kept as a constant so that ToIndex is a plain array read instead of a search through the lists.
constexpr auto kKeyToIndex = MakeKeyToIndex();

// Indexed by the numeric value of NonogramSkinKey, so the strings must follow the enum's
// declaration order, not the selector's order below.
constexpr std::array<std::string_view, NonogramSkinKeyUtils::Count> kSkinNames = {"SkyDay",
                                                                                  "SkyNight",
                                                                                  "CheckGreen",
                                                                                  "CheckRed",
                                                                                  "CheckYellow",
                                                                                  "FruitApple",
                                                                                  "FruitPineapple",
                                                                                  "SkyDawn",
                                                                                  "CherryBlossom",
                                                                                  "LacePink",
                                                                                  "LaceBlue",
                                                                                  "GinghamCheck_Pink",
                                                                                  "GinghamCheck_Yellow",
                                                                                  "GinghamCheck_Blue",
                                                                                  "Jungle",
                                                                                  "Pool",
                                                                                  "Tropical",
                                                                                  "Holiday",
                                                                                  "Space",
                                                                                  "SpringPond",
                                                                                  "Beach",
                                                                                  "SnowTown",
                                                                                  "FlowerParty"};

// Holds each skin value from 0 to 22 exactly once, in display order. The lambda is needed to turn
// the plain numbers into enum values at compile time. If Count grows and the number list does not,
// the loop reads past its end and the build fails; a number list longer than Count would be cut
// off without a message.
constexpr std::array<NonogramSkinKey, NonogramSkinKeyUtils::Count> kSkinOrder = [] {
  // The numbers are enum values: the third slot holds 22, so FlowerParty is shown right after
  // SkyDay and SkyNight although it is the last value declared.
  constexpr int order[] = {0, 1, 22, 18, 7, 2, 3, 17, 4, 19, 8, 9, 10, 20, 5, 6, 11, 12, 13, 21, 14, 15, 16};
  std::array<NonogramSkinKey, NonogramSkinKeyUtils::Count> out{};
  for (int i = 0; i < NonogramSkinKeyUtils::Count; ++i) out[i] = static_cast<NonogramSkinKey>(order[i]);
  return out;
}();

}  // namespace

// Reverses Flat: bit 15 is the difficulty and the lower 15 bits are the level index. 32785 is
// 32768 + 17, which gives Hard and 17. After the shift of a 16-bit value only 0 or 1 can remain,
// so the result is one of the two declared difficulties.
NonogramLevelKey NonogramLevelKey::Unflat(std::uint16_t flat) {
  return {static_cast<NonogramDifficulty>((flat >> 15) & 0xFF),
          static_cast<NonogramLevelIndex>(flat & 0x7FFF)};
}

// Gives the place in the play order, not the theme key; Hard level 17 gives 17 / 8 = 2. Pass it to
// NonogramThemeCollection::ToKey to get the key, 53 in this case.
int NonogramLevelKey::GetThemeIndex() const {
  return NonogramLevelIndexUtils::GetThemeIndex(levelIndex, difficulty);
}
int NonogramLevelKey::GetThemeLevel() const {
  return NonogramLevelIndexUtils::GetThemeLevel(levelIndex, difficulty);
}

std::string NonogramLevelKey::ToString() const {
  return fmt::format("{}:{}", NonogramDifficultyUtils::ToStringFast(difficulty), levelIndex);
}

// Takes only the level within the theme from the index and trusts the caller for the theme. Themes
// start at multiples of n, so a running index works as well as one counted from the theme's start:
// with theme 4, both 14 and 2 give level 3. The index must not be negative, because the remainder
// would then fall below the 1-based range.
NonogramThemeLevelKey NonogramThemeLevelKey::FromLevelIndex(int levelIndex, NonogramThemeKey theme) {
  int n = NonogramThemeKeyUtils::LevelCount(theme);
  return {theme, static_cast<std::uint8_t>(levelIndex % n + 1)};
}

std::string NonogramThemeLevelKey::ToString() const {
  return NonogramThemeKeyUtils::ToThreeDigits(theme) + ":" + NonogramThemeLevelUtils::ToTwoDigits(level);
}

// The span points into a constant array with static storage, so it stays valid for the whole run
// and may be kept.
std::span<const NonogramThemeKey> NonogramThemeCollection::GetList(NonogramDifficulty d) {
  if (NonogramDifficultyUtils::IsNormal(d)) return kNormal;
  return kHard;
}

NonogramThemeKey NonogramThemeCollection::ToKey(int themeIndex, NonogramDifficulty d) {
  auto list = GetList(d);
  // The size is cast to int to keep the comparison signed; a negative index is caught by the first
  // test and reported with its own value.
  if (themeIndex < 0 || themeIndex >= static_cast<int>(list.size()))
    throw std::out_of_range(
        fmt::format("theme index {} of {}", themeIndex, NonogramDifficultyUtils::ToStringFast(d)));
  return list[themeIndex];
}

// Only keys beyond the table throw. A key inside it without a theme returns the 255 marker, which
// the caller has to test for before using the result as an index.
std::uint8_t NonogramThemeCollection::ToIndex(NonogramThemeKey key) {
  if (key >= kKeyToIndex.size()) throw std::out_of_range(fmt::format("theme key {}", key));
  return kKeyToIndex[key];
}

// The bounds test must come first, since it guards the array read. Keys that name no theme,
// including those past the table, yield false and so pass for Normal in the helpers built on this.
bool NonogramThemeCollection::IsHard(NonogramThemeKey key) {
  return key < kMemberNames.size() && kMemberNames[key].ends_with("_Hard");
}

// Unlike ToIndex this does not throw for a key past the table, so it can serve to test whether a
// key names a theme. The view refers to constant text and does not expire.
std::string_view NonogramThemeCollection::MemberName(NonogramThemeKey key) {
  return key < kMemberNames.size() ? kMemberNames[key] : std::string_view{};
}

// Three is a minimum width: 1 becomes "001" and 393 stays as it is.
std::string NonogramThemeKeyUtils::ToThreeDigits(NonogramThemeKey t) {
  return fmt::format("{:03}", t);
}
std::string NonogramThemeLevelUtils::ToTwoDigits(int level) {
  return fmt::format("{:02}", level);
}

// Splits the running index by the theme size: Normal level 14 is 14 / 12 = 1, which is key 4 in
// the play order, and 14 % 12 + 1 = 3, so the result is theme 4, level 3. An index past the last
// level, such as Normal 1716, gives place 143 and makes ToKey throw.
NonogramThemeLevelKey NonogramLevelConverter::ToThemeLevelKey(NonogramLevelKey key) {
  int n = NonogramDifficultyUtils::LevelPerTheme(key.difficulty);
  return {NonogramThemeCollection::ToKey(key.levelIndex / n, key.difficulty),
          static_cast<std::uint8_t>(key.levelIndex % n + 1)};
}

// The inverse of ToThemeLevelKey. The difficulty comes from the theme's name and the place from
// the reverse table, so theme 4, level 3 gives 12 * 1 + 3 - 1 = 14 in Normal. The level must lie
// between 1 and n; it is not checked, and a larger one would land in the next theme.
NonogramLevelKey NonogramLevelConverter::ToLevelKey(NonogramThemeLevelKey key) {
  auto d = NonogramThemeKeyUtils::Difficulty(key.theme);
  int n = NonogramDifficultyUtils::LevelPerTheme(d);
  return {d,
          static_cast<NonogramLevelIndex>(n * NonogramThemeCollection::ToIndex(key.theme) + key.level - 1)};
}

std::span<const NonogramSkinKey> NonogramSkinKeyUtils::Ordered() {
  return kSkinOrder;
}

// The extent is part of the span's type, so a name table of another length would not compile here.
std::span<const std::string_view, NonogramSkinKeyUtils::Count> NonogramSkinKeyUtils::Names() {
  return kSkinNames;
}

// Invalid has the value 255 and therefore throws like other values without a name.
std::string_view NonogramSkinKeyUtils::ToStringFast(NonogramSkinKey skin) {
  auto v = static_cast<std::size_t>(skin);
  if (v >= kSkinNames.size()) throw std::out_of_range(fmt::format("NonogramSkinKey {}", v));
  return kSkinNames[v];
}

// Bit i goes to character 31 - i, which puts skin 0 at the right end: owning skins 0 and 2 gives a
// text that ends in "101".
std::string NonogramSkinBitField::ToString() const {
  std::string out(32, '0');
  for (int i = 0; i < 32; ++i)
    if ((data >> i) & 1u) out[31 - i] = '1';
  return out;
}

}  // namespace zintra
