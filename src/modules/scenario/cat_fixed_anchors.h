// The packaged table of the cat stories that seat their cat on a chosen spot and pose of its box
// (the new cushion in the story that thanks for it) instead of a random story spot.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "modules/scenario/cat_scenario.h"

namespace zintra::scenario {

class CatFixedScenarioAnchorsAsset final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<CatFixedScenarioAnchorsAsset>& t);
  static constexpr std::string_view kAddress = "cats/cat_fixed_scenario_anchors";
  // Each entry is "<story> <anchor> <pose>", as "Mission_Normal_0_Complete 0 Sit". An entry that names
  // no cat story, an anchor past 255, a pose the cats do not have or a story twice is refused with
  // std::invalid_argument, naming the entry.
  CatFixedScenarioAnchorCollection Build() const { return Parse(_entries); }
  static CatFixedScenarioAnchorCollection Parse(const std::vector<std::string>& entries);

 private:
  std::vector<std::string> _entries;
};

}  // namespace zintra::scenario
