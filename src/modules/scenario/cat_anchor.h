// What a cat's story carries about its cat: where the cat stands while it speaks, whether its theme
// plays, and values a command resolves only when it is played.
#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "lib/container/container.h"
#include "modules/game_base/cat_traits.h"

namespace zintra::scenario {

struct CatAnchorLocator {
  enum class EStrategy : std::int32_t { Random = 0, Fixed = 1 };
  EStrategy Strategy = EStrategy::Random;
  int Arg1 = 0;  // Fixed: the floor box's anchor index
  int Arg2 = 0;  // Fixed: the pose

  static CatAnchorLocator CreateRandom() { return {EStrategy::Random, 0, 0}; }
  static CatAnchorLocator CreateFixed(std::uint8_t anchorIndex, CatPoseType pose) {
    return {EStrategy::Fixed, anchorIndex, static_cast<int>(pose)};
  }
  std::pair<std::uint8_t, CatPoseType> DeconstructFixed() const {
    return {static_cast<std::uint8_t>(Arg1), static_cast<CatPoseType>(static_cast<std::uint8_t>(Arg2))};
  }
  friend bool operator==(const CatAnchorLocator&, const CatAnchorLocator&) = default;
};

struct ScenarioMetadata {
  CatAnchorLocator Locator;
  bool ChangeBgm = false;  // the cat's theme plays during the story

  static ScenarioMetadata CreateDefaultForCatMission() { return {CatAnchorLocator::CreateRandom(), true}; }
  static ScenarioMetadata CreateDefaultForTotemMission() { return {CatAnchorLocator::CreateRandom(), false}; }
  friend bool operator==(const ScenarioMetadata&, const ScenarioMetadata&) = default;
};

// A value given now, or the binding of T under an identifier, resolved when the command plays.
template <typename T>
class ScenarioVariable {
 public:
  ScenarioVariable(T value) : _value(std::move(value)) {}  // NOLINT: implicit, as a plain value reads
  static ScenarioVariable Bound(std::string id) {
    ScenarioVariable v{T{}};
    v._id = std::move(id);
    return v;
  }
  T Resolve(wirra::Container& container) const {
    if (_id.empty()) return _value;
    return *container.Resolve<T>(_id);
  }

 private:
  T _value;
  std::string _id;
};

}  // namespace zintra::scenario
