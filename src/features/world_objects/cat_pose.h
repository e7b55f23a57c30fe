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
#include "engine/scene/component.h"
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
  // The poses as the designers tuned them (`cats/cat_pose_config`); until that is read, as first set
  // out (tests that read no packaged data).
  static void Load(std::array<CatPoseDef, 4> defs, std::array<int, 4> weights);
  // How often each pose is picked where an anchor allows several, by pose type.
  static const std::array<int, 4>& Weights();

  static CatAnchorSpec ParseAnchorName(std::string_view name);
  static const CatPoseDef& Item(CatPoseType type);
  // A pose of the mask drawn by weight; the mask must allow one.
  static const CatPoseDef& PickRandom(eng::Random& random, CatPoseMask mask);
  static const CatPoseDef& PickRandomUniform(eng::Random& random, CatPoseMask mask);
  // How far the clip is raised in the pose: a loaf sits higher.
  static float ClipOffsetY(CatPoseType type) { return CatPoseUtils::GetClipOffsetY(type); }
};

// The template's component that carries the poses; applied when the project starts.
class CatPoseConfigAsset final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<CatPoseConfigAsset>& t);
  static constexpr std::string_view kAddress = "cats/cat_pose_config";
  // Refuses a pose without sequences, counts that differ or no weight at all (std::invalid_argument).
  void Apply() const;

 private:
  std::vector<int> _poseWeights;
  std::vector<std::string> _sit, _lie, _bread, _bindoong;
  std::vector<int> _sitWeights, _lieWeights, _breadWeights, _bindoongWeights;
};

}  // namespace zintra
