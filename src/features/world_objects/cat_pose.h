// The four poses a cat in its box keeps (sitting, lying, loafing, lazing), the sequences each plays
// and how often a pose is picked. An anchor's name lists the poses it allows, joined by '+'; a
// leading '*' marks an anchor cut-scenes may use.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/random.h"
#include "modules/game_base/cat_traits.h"

namespace zintra {

struct CatAnchorSpec {
  CatPoseMask poses = CatPoseMask::None;  // 0 for a name that lists no known pose
  bool scenario = false;
};

struct CatPoseDef {
  CatPoseType type = CatPoseType::Sit;
  std::vector<std::string> sequenceNames;
  std::vector<int> weights;
};

struct CatPoseConfig {
  // How often each pose is picked where an anchor allows several, by pose type.
  static constexpr std::array<int, 4> kWeights{40, 25, 20, 15};

  static CatAnchorSpec ParseAnchorName(std::string_view name);
  static const CatPoseDef& Item(CatPoseType type);
  // A pose of the mask drawn by weight; the mask must allow one.
  static const CatPoseDef& PickRandom(eng::Random& random, CatPoseMask mask);
  static const CatPoseDef& PickRandomUniform(eng::Random& random, CatPoseMask mask);
  // How far the clip is raised in the pose: a loaf sits higher.
  static float ClipOffsetY(CatPoseType type) { return CatPoseUtils::GetClipOffsetY(type); }
};

}  // namespace zintra
