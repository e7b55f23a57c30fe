// The small index types around the keys: interior ids and 64-bit interior sets, and the helpers that
// print and convert mission sub-indices, tower levels, achievement keys and theme indices.
#pragma once
#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "modules/game_base/interior_key.h"
#include "modules/game_base/mission_key.h"
#include "modules/game_base/nonogram_keys.h"

namespace zintra {

struct InteriorIndexUtils {
  static std::string ToStringFast(InteriorIndex index);  // "00" to "99"
  static constexpr int ToIndex(InteriorIndex index) { return index; }
  static constexpr InteriorIndex FromIndex(int index) { return InteriorIndex(index); }
};

// The designers' text id of an interior, which is also the name of its thumbnail sprite.
class InteriorId {
 public:
  InteriorId() = default;
  explicit InteriorId(std::string value) : _value(std::move(value)) {}
  const std::string& GetValue() const { return _value; }
  const std::string& ToString() const { return _value; }
  const std::string& GetThumbnailSpriteName() const { return _value; }
  bool operator==(const InteriorId&) const = default;

 private:
  std::string _value;
};

// A set of one cat's interior indices 0 to 63; the owner is kept but only equality compares it.
class InteriorBitField {
 public:
  explicit InteriorBitField(CatType cat, std::uint64_t bits = 0) : _cat(cat), _bits(bits) {}
  CatType Cat() const { return _cat; }
  std::uint64_t Bits() const { return _bits; }
  bool operator[](InteriorIndex i) const { return (_bits >> i) & 1u; }
  int Count() const { return std::popcount(_bits); }
  void Set(InteriorIndex i) { _bits |= std::uint64_t{1} << i; }
  void Unset(InteriorIndex i) { _bits &= ~(std::uint64_t{1} << i); }
  void UnsetAll() { _bits = 0; }
  InteriorIndex First() const { return _bits ? InteriorIndex(std::countr_zero(_bits)) : 255; }
  // The k-th set index for k drawn uniformly; 255 when empty.
  InteriorIndex Random() const;
  bool Includes(const InteriorBitField& o) const { return (_bits & o._bits) == o._bits; }
  InteriorBitField operator&(const InteriorBitField& o) const {
    return InteriorBitField(_cat, _bits & o._bits);
  }
  InteriorBitField operator|(const InteriorBitField& o) const {
    return InteriorBitField(_cat, _bits | o._bits);
  }
  InteriorBitField operator-(const InteriorBitField& o) const {
    return InteriorBitField(_cat, _bits & ~o._bits);
  }
  InteriorBitField operator|(InteriorIndex i) const {
    return InteriorBitField(_cat, _bits | (std::uint64_t{1} << i));
  }
  bool operator==(const InteriorBitField&) const = default;
  std::size_t Hash() const {
    return std::size_t(std::uint32_t(_bits) ^ std::uint32_t(_bits >> 32)) ^ (std::size_t(_cat) * 397);
  }
  std::string ToString() const;  // 64 binary digits, most significant first

 private:
  CatType _cat;
  std::uint64_t _bits;
};

struct MissionSubIndexUtils {
  static std::string ToStringFast(MissionSubIndex sub) { return std::to_string(sub); }
  static constexpr int GetMissionCount(CatType cat) { return cat == CatType::Normal ? 5 : 4; }
  static constexpr MissionSubIndex Last(CatType cat) { return cat == CatType::Normal ? 4 : 3; }
};

struct TowerLevelUtils {
  static constexpr TowerLevel First = 1, Last = 90;
  static std::string ToStringFast(TowerLevel level) { return std::to_string(level); }
  static constexpr int ToIndex(TowerLevel level) { return level - 1; }
  static constexpr TowerLevel FromIndex(int index) { return TowerLevel(index + 1); }
};

struct AchievementKeyUtils {
  static constexpr int ToIndex(AchievementKey key) { return key; }
  static constexpr bool IsAllCompleted(AchievementStage stage) {
    return stage == AchievementStage::AllCompleted;
  }
};

// A theme's position in its difficulty's list (one byte).
using NonogramThemeIndex = std::uint8_t;

struct NonogramThemeIndexUtils {
  static constexpr std::uint8_t Flat(NonogramThemeIndex i) { return i; }
  static constexpr int ToArrayIndex(NonogramThemeIndex i) { return i; }
  static constexpr NonogramThemeIndex FromIndex(int i) { return NonogramThemeIndex(i); }
  static std::string ToDisplayString(NonogramThemeIndex i) { return std::to_string(int(i) + 1); }
  static constexpr bool IsFirst(NonogramThemeIndex i) { return i == 0; }
  static int FirstLevelIndex(NonogramThemeIndex i, NonogramDifficulty d) {
    return NonogramDifficultyUtils::LevelPerTheme(d) * i;
  }
  static constexpr NonogramThemeIndex Next(NonogramThemeIndex i) { return NonogramThemeIndex(i + 1); }
  static constexpr NonogramThemeIndex Prev(NonogramThemeIndex i) { return NonogramThemeIndex(i - 1); }
};

}  // namespace zintra

template <>
struct std::hash<zintra::InteriorId> {
  std::size_t operator()(const zintra::InteriorId& id) const {
    return std::hash<std::string>{}(id.GetValue());
  }
};
