#include "features/world_objects/cat_pose.h"

#include <stdexcept>

#include "lib/core/sampler.h"

namespace zintra {

namespace {
CatPoseDef Def(CatPoseType type, std::string_view prefix) {
  const std::string p(prefix);
  return {type, {p + "_Idle", p + "_Yawn", p + "_Bug"}, {100, 20, 5}};
}
const std::array<CatPoseDef, 4> kDefs{Def(CatPoseType::Sit, "Sit"), Def(CatPoseType::Lie, "Lie"),
                                      Def(CatPoseType::Bread, "Bread"),
                                      Def(CatPoseType::Bindoong, "Bindoong")};
}  // namespace

CatAnchorSpec CatPoseConfig::ParseAnchorName(std::string_view name) {
  CatAnchorSpec spec;
  if (!name.empty() && name.front() == '*') {
    spec.scenario = true;
    name.remove_prefix(1);
  }
  unsigned poses = 0;
  while (!name.empty()) {
    const auto plus = name.find('+');
    const std::string_view word = name.substr(0, plus);
    if (word == "Sit")
      poses |= 1;
    else if (word == "Lie")
      poses |= 2;
    else if (word == "Bread")
      poses |= 4;
    else if (word == "Bindoong")
      poses |= 8;
    if (plus == std::string_view::npos) break;
    name.remove_prefix(plus + 1);
  }
  spec.poses = CatPoseMask(poses);
  return spec;
}

const CatPoseDef& CatPoseConfig::Item(CatPoseType type) {
  return kDefs[static_cast<int>(type) & 3];
}

const CatPoseDef& CatPoseConfig::PickRandom(eng::Random& random, CatPoseMask mask) {
  std::array<int, 4> weights{};
  for (int i = 0; i < 4; ++i)
    if (unsigned(mask) & (1u << i)) weights[i] = kWeights[i];
  return kDefs[Sampler::FromWeights(random, weights)];
}

const CatPoseDef& CatPoseConfig::PickRandomUniform(eng::Random& random, CatPoseMask mask) {
  std::array<int, 4> weights{};
  for (int i = 0; i < 4; ++i)
    if (unsigned(mask) & (1u << i)) weights[i] = 1;
  return kDefs[Sampler::FromWeights(random, weights)];
}

}  // namespace zintra
