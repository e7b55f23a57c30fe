// The puzzle catalogue as keys: two difficulties, each an ordered list of themes of a fixed number of
// levels, and the board skins. A level is named either by difficulty and running index (progress,
// saves) or by theme and 1-based level (pictures, texts).
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zintra {

// The numbers are part of the packed forms: Flat shifts them into bit 15, so a third value would
// not fit there.
enum class NonogramDifficulty : std::uint8_t { Normal = 0, Hard = 1 };

struct NonogramDifficultyUtils {
  static std::string_view ToStringFast(NonogramDifficulty d) {
    return d == NonogramDifficulty::Normal ? "Normal" : "Hard";
  }
  static bool IsNormal(NonogramDifficulty d) { return d == NonogramDifficulty::Normal; }
  // Tests for exactly 1, so a value outside the enum is neither Normal nor Hard by these two
  // tests, although Other maps it to Normal.
  static bool IsHard(NonogramDifficulty d) { return static_cast<int>(d) == 1; }
  static NonogramDifficulty Other(NonogramDifficulty d) {
    return IsNormal(d) ? NonogramDifficulty::Hard : NonogramDifficulty::Normal;
  }
  // Any value but Normal counts as Hard here.
  static int LevelPerTheme(NonogramDifficulty d) { return IsNormal(d) ? 12 : 8; }
  // Equal to the count because theme levels start at 1.
  static int LastThemeLevel(NonogramDifficulty d) { return LevelPerTheme(d); }
  static int UnlockCostPencils(NonogramDifficulty d) { return IsNormal(d) ? 1 : 2; }
};

using NonogramThemeKey = std::uint16_t;    // 1 .. 393, no 20
using NonogramThemeIndex = std::uint8_t;   // play order within a difficulty
using NonogramLevelIndex = std::uint16_t;  // running level within a difficulty

// A small value type naming a level by its place in the play order. The index is stored unchecked;
// converting to a theme level is what detects one that is too high.
struct NonogramLevelKey {
  NonogramDifficulty difficulty = NonogramDifficulty::Normal;
  NonogramLevelIndex levelIndex = 0;

  static NonogramLevelKey Normal(int i) {
    return {NonogramDifficulty::Normal, static_cast<NonogramLevelIndex>(i)};
  }
  static NonogramLevelKey Hard(int i) {
    return {NonogramDifficulty::Hard, static_cast<NonogramLevelIndex>(i)};
  }
  // Leaves 15 bits for the index, enough for the highest one, 1991. Hard 17 becomes 32768 + 17 =
  // 32785.
  std::uint16_t Flat() const {
    return static_cast<std::uint16_t>((static_cast<int>(difficulty) << 15) | levelIndex);
  }
  static NonogramLevelKey Unflat(std::uint16_t flat);
  // Another layout than Flat, and Unflat cannot read it: difficulty in the low half, index in the
  // high half. Hard 17 becomes 17 * 65536 + 1 = 1114113.
  std::uint32_t Packed() const {
    return static_cast<std::uint32_t>(difficulty) | (std::uint32_t{levelIndex} << 16);
  }
  int GetThemeIndex() const;
  int GetThemeLevel() const;
  // Does not stop at the end of the difficulty; compare with LastLevelIndex first, since the key
  // after the last level has no theme.
  NonogramLevelKey Next() const { return {difficulty, static_cast<NonogramLevelIndex>(levelIndex + 1)}; }
  bool IsTutorial() const { return difficulty == NonogramDifficulty::Normal && levelIndex < 2; }
  bool IsLastTutorial() const { return difficulty == NonogramDifficulty::Normal && levelIndex == 1; }
  // Yields the same number as Flat for the two declared difficulties, so keys with an index below
  // 32768 do not collide.
  std::size_t Hash() const { return levelIndex | ((static_cast<int>(difficulty) & 1) << 15); }
  std::string ToString() const;  // "Hard:17"
  friend bool operator==(NonogramLevelKey, NonogramLevelKey) = default;
};

// Names a level by its permanent theme key, so it does not change when the play order does. The
// difficulty is not stored; it follows from the theme.
struct NonogramThemeLevelKey {
  NonogramThemeKey theme = 0;
  std::uint8_t level = 1;  // 1-based

  static NonogramThemeLevelKey FromLevelIndex(int levelIndex, NonogramThemeKey theme);
  static NonogramThemeLevelKey First(NonogramThemeKey theme) { return {theme, 1}; }
  // Decimal packing: theme 393, level 8 becomes 39308, which still fits 16 bits. Works as long as
  // the level stays below 100, or it would spill into the theme part.
  std::uint16_t Flat() const { return static_cast<std::uint16_t>(theme * 100 + level); }
  static NonogramThemeLevelKey Unflat(int flat) {
    return {static_cast<NonogramThemeKey>(flat / 100), static_cast<std::uint8_t>(flat % 100)};
  }
  std::uint32_t Packed() const { return theme | (std::uint32_t{level} << 16); }
  bool IsTutorial() const { return theme == 1 && level < 4; }
  std::string ToString() const;  // "393:08"
  friend bool operator==(NonogramThemeLevelKey, NonogramThemeLevelKey) = default;
};

struct NonogramThemeCollection {
  // Must equal the lengths of the two lists in the .cpp file, which are written there as separate
  // literals.
  static constexpr int NormalThemeCount = 143, HardThemeCount = 249, TotalThemeCount = 392;
  // Themes times levels per theme: 143 * 12 = 1716 and 249 * 8 = 1992.
  static constexpr int NormalLevelCount = 1716, HardLevelCount = 1992, TotalLevelCount = 3708;
  // Three for each of the 3708 levels.
  static constexpr int TotalStarCount = 11124;
  // The final entries of the play-order lists, so appending a theme means updating these too.
  static constexpr NonogramThemeKey LastNormalThemeKey = 382, LastHardThemeKey = 393;

  static int ThemeCount(NonogramDifficulty d) {
    return NonogramDifficultyUtils::IsNormal(d) ? NormalThemeCount : HardThemeCount;
  }
  static int LastThemeIndex(NonogramDifficulty d) { return ThemeCount(d) - 1; }
  static NonogramThemeKey LastThemeKey(NonogramDifficulty d) {
    return NonogramDifficultyUtils::IsNormal(d) ? LastNormalThemeKey : LastHardThemeKey;
  }
  static int LevelCount(NonogramDifficulty d) {
    return NonogramDifficultyUtils::IsNormal(d) ? NormalLevelCount : HardLevelCount;
  }
  static int LastLevelIndex(NonogramDifficulty d) { return LevelCount(d) - 1; }
  static std::span<const NonogramThemeKey> GetList(NonogramDifficulty d);
  // Throws std::out_of_range past the list's end or for a key above 393.
  static NonogramThemeKey ToKey(int themeIndex, NonogramDifficulty d);
  static std::uint8_t ToIndex(NonogramThemeKey key);  // 255 for keys 0 and 20
  static bool IsHard(NonogramThemeKey key);
  static std::string_view MemberName(NonogramThemeKey key);  // "" for keys that name no theme
};

struct NonogramThemeKeyUtils {
  static bool IsNormal(NonogramThemeKey t) { return !NonogramThemeCollection::IsHard(t); }
  // A key that names no theme comes out as Normal, and LevelCount then answers 12 for it.
  static NonogramDifficulty Difficulty(NonogramThemeKey t) {
    return NonogramThemeCollection::IsHard(t) ? NonogramDifficulty::Hard : NonogramDifficulty::Normal;
  }
  static int LevelCount(NonogramThemeKey t) { return NonogramDifficultyUtils::LevelPerTheme(Difficulty(t)); }
  static std::string ToThreeDigits(NonogramThemeKey t);  // "001"
};

struct NonogramThemeLevelUtils {
  static std::string ToTwoDigits(int level);  // "01"
  static bool IsLast(int level, NonogramDifficulty d) {
    return level == NonogramDifficultyUtils::LevelPerTheme(d);
  }
};

// Pure arithmetic on places and running indices, without range checks. Place 2, level 2 in Hard
// gives 8 * 2 + 2 - 1 = 17, and the two getters take 17 back to 2 and 2.
struct NonogramLevelIndexUtils {
  static int Create(int themeIndex, int themeLevel, NonogramDifficulty d) {
    return NonogramDifficultyUtils::LevelPerTheme(d) * themeIndex + themeLevel - 1;
  }
  static int GetThemeIndex(int levelIndex, NonogramDifficulty d) {
    return levelIndex / NonogramDifficultyUtils::LevelPerTheme(d);
  }
  static int GetThemeLevel(int levelIndex, NonogramDifficulty d) {
    return levelIndex % NonogramDifficultyUtils::LevelPerTheme(d) + 1;
  }
};

struct NonogramLevelConverter {
  static NonogramThemeLevelKey ToThemeLevelKey(NonogramLevelKey key);
  static NonogramLevelKey ToLevelKey(NonogramThemeLevelKey key);
};

// The values index the name table and the ownership bits, so new skins belong after FlowerParty,
// leaving the existing numbers unchanged.
enum class NonogramSkinKey : std::uint8_t {
  SkyDay,
  SkyNight,
  CheckGreen,
  CheckRed,
  CheckYellow,
  FruitApple,
  FruitPineapple,
  SkyDawn,
  CherryBlossom,
  LacePink,
  LaceBlue,
  GinghamCheck_Pink,
  GinghamCheck_Yellow,
  GinghamCheck_Blue,
  Jungle,
  Pool,
  Tropical,
  Holiday,
  Space,
  SpringPond,
  Beach,
  SnowTown,
  FlowerParty,
  Invalid = 255
};

struct NonogramSkinKeyUtils {
  // Has to follow the enum by hand; it leaves out Invalid and sizes the name and order tables.
  static constexpr int Count = 23;
  static std::span<const NonogramSkinKey> Ordered();        // the skin selector's order
  static std::span<const std::string_view, Count> Names();  // by value
  // Throws std::out_of_range for a value above 22.
  static std::string_view ToStringFast(NonogramSkinKey skin);
  // Throws for Invalid, as ToStringFast does; SkyDay gives "SkyDay - NonogramSkin".
  static std::string GetAddress(NonogramSkinKey skin) {
    return std::string(ToStringFast(skin)) + " - NonogramSkin";
  }
};

// Owned board skins: bit n set means the skin of value n is owned. Saved as the raw word.
struct NonogramSkinBitField {
  std::uint32_t data = 0;
  // The shift is defined only for values below 32, so Invalid must not be passed here, nor to Set
  // or Unset.
  bool operator[](NonogramSkinKey s) const { return (data >> static_cast<int>(s)) & 1u; }
  void Set(NonogramSkinKey s) { data |= 1u << static_cast<int>(s); }
  void Unset(NonogramSkinKey s) { data &= ~(1u << static_cast<int>(s)); }
  bool Any() const { return data != 0; }
  bool None() const { return data == 0; }
  int Count() const { return __builtin_popcount(data); }
  std::string ToString() const;  // 32 binary digits, most significant first
  friend bool operator==(NonogramSkinBitField, NonogramSkinBitField) = default;
};

}  // namespace zintra
