/*
 * Holds the four pose definitions and their weights in two file-level arrays that the lookups and
 * draws read. Built-in values fill them first; the project installer then replaces both arrays
 * from the packaged template, if there is one. Slot i of each array belongs to the pose whose mask
 * bit is 1 << i, and the parser, the draws and Apply all depend on that order.
 */
#include "features/world_objects/cat_pose.h"

#include <stdexcept>

#include "engine/templates/templates.h"
#include "lib/container/container.h"
#include "lib/container/installers.h"
#include "lib/core/sampler.h"

namespace zintra {

namespace {
// "Sit" gives Sit_Idle, Sit_Yawn and Sit_Bug, weighted 100, 20 and 5: of 125 in all, 80, 16 and 4
// percent.
CatPoseDef Def(CatPoseType type, std::string_view prefix) {
  const std::string p(prefix);
  return {type, {p + "_Idle", p + "_Yawn", p + "_Bug"}, {100, 20, 5}};
}
std::array<CatPoseDef, 4> kDefs{Def(CatPoseType::Sit, "Sit"), Def(CatPoseType::Lie, "Lie"),
                                Def(CatPoseType::Bread, "Bread"), Def(CatPoseType::Bindoong, "Bindoong")};
std::array<int, 4> kWeights{40, 25, 20, 15};
const eng::RegisterType<CatPoseConfigAsset> registered;

// The packaged poses replace the first ones as the project starts.
const wirra::RegisterInstaller poses{
    "project", "cat poses", [](wirra::Container& c) {
      std::shared_ptr<eng::Templates> templates;
      // Without the service or the template the built-in poses simply stay.
      if (!c.TryResolve(templates) || !templates || !templates->Has(CatPoseConfigAsset::kAddress)) return;
      auto tree = templates->Build(CatPoseConfigAsset::kAddress);
      // Apply copies the names and weights, so nothing refers to the tree once it is gone.
      if (auto* asset = tree->Get<CatPoseConfigAsset>()) asset->Apply();
    }};
}  // namespace

// Assigns in place: a reference got earlier from Item or a draw still points at its slot, but then
// reads the new pose.
void CatPoseConfig::Load(std::array<CatPoseDef, 4> defs, std::array<int, 4> weights) {
  kDefs = std::move(defs);
  kWeights = weights;
}

const std::array<int, 4>& CatPoseConfig::Weights() {
  return kWeights;
}

void CatPoseConfigAsset::Describe(eng::TypeBuilder<CatPoseConfigAsset>& t) {
  t.Base<eng::Component>()
      .Field<&CatPoseConfigAsset::_poseWeights>("poseWeights")
      .Field<&CatPoseConfigAsset::_sit>("sit")
      .Field<&CatPoseConfigAsset::_sitWeights>("sitWeights")
      .Field<&CatPoseConfigAsset::_lie>("lie")
      .Field<&CatPoseConfigAsset::_lieWeights>("lieWeights")
      .Field<&CatPoseConfigAsset::_bread>("bread")
      .Field<&CatPoseConfigAsset::_breadWeights>("breadWeights")
      .Field<&CatPoseConfigAsset::_bindoong>("bindoong")
      .Field<&CatPoseConfigAsset::_bindoongWeights>("bindoongWeights");
}

// All checks run before Load is called, so a refused asset throws and leaves the poses in force
// untouched.
void CatPoseConfigAsset::Apply() const {
  auto pose = [](CatPoseType type, const std::vector<std::string>& names, const std::vector<int>& weights) {
    if (names.empty() || names.size() != weights.size())
      throw std::invalid_argument("a pose needs as many weights as sequences, and one at least");
    int sum = 0;
    // A negative weight adds nothing to the sum: {3, -5} gives 3 and passes, {0, -5} gives 0 and
    // is refused.
    for (int w : weights) sum += std::max(w, 0);
    if (sum == 0) throw std::invalid_argument("a pose's sequences weigh nothing");
    return CatPoseDef{type, names, weights};
  };
  if (_poseWeights.size() != 4) throw std::invalid_argument("poseWeights names the four poses");
  CatPoseConfig::Load({pose(CatPoseType::Sit, _sit, _sitWeights), pose(CatPoseType::Lie, _lie, _lieWeights),
                       pose(CatPoseType::Bread, _bread, _breadWeights),
                       pose(CatPoseType::Bindoong, _bindoong, _bindoongWeights)},
                      {_poseWeights[0], _poseWeights[1], _poseWeights[2], _poseWeights[3]});
}

// "*Sit+Bread" gives scenario = true and poses 1 | 4 = 5. Unknown words are ignored, so "Sit+Nap"
// still gives 1, and a name with no known word gives None.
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
    // Must come before the prefix is removed: npos + 1 wraps to 0, which would remove nothing and
    // loop for ever.
    if (plus == std::string_view::npos) break;
    name.remove_prefix(plus + 1);
  }
  spec.poses = CatPoseMask(poses);
  return spec;
}

const CatPoseDef& CatPoseConfig::Item(CatPoseType type) {
  // The mask keeps the index within 0 to 3 whatever value is passed.
  return kDefs[static_cast<int>(type) & 3];
}

// Poses outside the mask keep weight 0. With the built-in weights, a mask of 5 (Sit and Bread)
// gives {40, 0, 20, 0}, so Sit comes up twice as often as Bread.
const CatPoseDef& CatPoseConfig::PickRandom(eng::Random& random, CatPoseMask mask) {
  std::array<int, 4> weights{};
  for (int i = 0; i < 4; ++i)
    if (unsigned(mask) & (1u << i)) weights[i] = kWeights[i];
  return kDefs[Sampler::FromWeights(random, weights)];
}

// Gives the allowed poses equal weight, so the tuned weights play no part; taps draw this way.
const CatPoseDef& CatPoseConfig::PickRandomUniform(eng::Random& random, CatPoseMask mask) {
  std::array<int, 4> weights{};
  for (int i = 0; i < 4; ++i)
    if (unsigned(mask) & (1u << i)) weights[i] = 1;
  return kDefs[Sampler::FromWeights(random, weights)];
}

}  // namespace zintra
