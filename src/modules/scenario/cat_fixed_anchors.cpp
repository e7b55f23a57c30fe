/*
 * Turns text entries, each naming a cat story, an anchor and a pose, into a lookup collection of
 * packed 16-bit keys and values. Parse matches the story word against names generated for each cat
 * and listed story type, then packs the result. One bad or repeated entry throws, so no partial
 * collection is returned.
 */
#include "modules/scenario/cat_fixed_anchors.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>

#include "engine/reflect/type.h"

namespace zintra::scenario {

namespace {
const eng::RegisterType<CatFixedScenarioAnchorsAsset> registered;

constexpr CatScenarioType kTypes[] = {
    CatScenarioType::Mission_0_Accept,   CatScenarioType::Mission_0_Complete,
    CatScenarioType::Mission_1_Complete, CatScenarioType::Mission_2_Complete,
    CatScenarioType::Mission_3_Complete, CatScenarioType::TotemMission_Complete,
    CatScenarioType::Mission_4_Complete};
// The position here is the pose number packed into the value, so reordering the names changes what
// Parse produces.
constexpr std::string_view kPoses[] = {"Sit", "Lie", "Bread", "Bindoong"};

// Leaves cat and type untouched when no generated name matches.
bool FindStory(const std::string& name, CatType& cat, CatScenarioType& type) {
  for (CatType c : CatTypeUtils::Ordered)
    for (CatScenarioType t : kTypes)
      if (CatScenarioTypeUtils::ToScenarioName(t, c) == name) {
        cat = c;
        type = t;
        return true;
      }
  return false;
}
}  // namespace

void CatFixedScenarioAnchorsAsset::Describe(eng::TypeBuilder<CatFixedScenarioAnchorsAsset>& t) {
  t.Base<eng::Component>().Field<&CatFixedScenarioAnchorsAsset::_entries>("entries");
}

CatFixedScenarioAnchorCollection CatFixedScenarioAnchorsAsset::Parse(
    const std::vector<std::string>& entries) {
  std::map<std::uint16_t, std::uint16_t> table;  // sorted by key, as the lookup bisects
  for (const std::string& entry : entries) {
    std::istringstream in(entry);
    std::string story, pose, rest;
    int anchor = -1;
    in >> story >> anchor >> pose;
    CatType cat{};
    CatScenarioType type{};
    const auto poseIt = std::find(std::begin(kPoses), std::end(kPoses), pose);
    // Reading a fourth word must fail, so trailing text rejects the entry.
    if (!in || (in >> rest) || !FindStory(story, cat, type) || anchor < 0 || anchor > 255 ||
        poseIt == std::end(kPoses))
      throw std::invalid_argument("the fixed story spot \"" + entry +
                                  "\" is not \"<cat story> <anchor 0-255> <Sit|Lie|Bread|Bindoong>\"");
    const auto key =
        static_cast<std::uint16_t>(static_cast<unsigned>(cat) << 8 | static_cast<unsigned>(type));
    // Anchor in the high byte, pose in the low: "3 Bread" gives 3 * 256 + 2 = 770.
    const auto value = static_cast<std::uint16_t>(anchor << 8 | (poseIt - std::begin(kPoses)));
    if (!table.emplace(key, value).second)
      throw std::invalid_argument("the story " + story + " has two fixed spots");
  }
  // Filled in one pass, so keys[i] belongs to values[i].
  std::vector<std::uint16_t> keys, values;
  for (auto [key, value] : table) {
    keys.push_back(key);
    values.push_back(value);
  }
  return CatFixedScenarioAnchorCollection(std::move(keys), std::move(values));
}

}  // namespace zintra::scenario
