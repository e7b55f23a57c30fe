/*
 * Turns a cat's script into a staged story and plays it. PlayCatZoomScenarioAsync loads the
 * script, asks the fixed anchor table for a seat, falls back on default metadata by story type,
 * wraps the commands between an opening and a closing group and hands the result to the player.
 * The table is two parallel vectors searched by bisection, so it depends on the order its
 * constructor checks.
 */
#include "modules/scenario/cat_scenario.h"

#include <algorithm>

#include "modules/scenario/code_commands.h"
#include "modules/scenario/commands.h"
#include "modules/scenario/dialog/dialog_providers.h"
#include "modules/scenario/scenario_player.h"
#include "modules/scenario/scenario_texts.h"

namespace zintra::scenario {

CatFixedScenarioAnchorCollection::CatFixedScenarioAnchorCollection(std::vector<std::uint16_t> keys,
                                                                   std::vector<std::uint16_t> values)
    : _anchorKeys(std::move(keys)), _anchorValues(std::move(values)) {
  // Lookup bisects the keys and reads the value at the same index, so both conditions must hold
  // before the first query. The members are tested because the parameters have been moved from by
  // now. Equal keys pass the check, and the first of them then wins.
  if (_anchorKeys.size() != _anchorValues.size() || !std::is_sorted(_anchorKeys.begin(), _anchorKeys.end()))
    throw std::invalid_argument(
        "the fixed scenario anchors need one value a key and keys in ascending order");
}

bool CatFixedScenarioAnchorCollection::TryGetValue(CatType cat, CatScenarioType type,
                                                   std::uint8_t& anchorIndex, CatPoseType& pose) const {
  // The cat fills the high byte and the story type the low one: cat 3 with type 2 gives 0x0302, or
  // 770. A type above 255 would spill into the cat's bits.
  const auto key = static_cast<std::uint16_t>(static_cast<unsigned>(cat) << 8 | static_cast<unsigned>(type));
  const auto it = std::lower_bound(_anchorKeys.begin(), _anchorKeys.end(), key);
  // lower_bound stops at the first key not below the wanted one, which may belong to another
  // story, hence the equality test. The outputs are set on a miss too.
  if (it == _anchorKeys.end() || *it != key) {
    anchorIndex = 0;
    pose = CatPoseType::Sit;
    return false;
  }
  // A value of 0x0201 unpacks to anchor 2 and the pose numbered 1.
  const std::uint16_t value = _anchorValues[static_cast<std::size_t>(it - _anchorKeys.begin())];
  anchorIndex = static_cast<std::uint8_t>(value >> 8);
  pose = static_cast<CatPoseType>(value & 0xFF);
  return true;
}

void ScenarioCommandUtils::DecorateCatZoom(CommandList& commands, CatType cat,
                                           const ScenarioMetadata& metadata) {
  const CommandPtr none = NullScenarioCommand::Instance();
  auto front = std::make_shared<const MultiScenarioCommand>(CommandList{
      metadata.ChangeBgm
          ? CommandPtr(std::make_shared<const BgmPlayCatThemeScenarioCommand>(cat, kCatThemeToken))
          : none,
      std::make_shared<const CatActorAttachToAnchorScenarioCommand>(cat, metadata.Locator),
      std::make_shared<const CameraAcquireForCatScenarioCommand>(
          kFocusCatKey, 0.6f, ScenarioVariable<CatType>(cat), glm::vec2{0, 1}, 5.4f),
      DialogShowScenarioCommand::Instance(),
  });
  // Reuses the key and token of the front group, and pops the theme under the same flag that
  // started it, so a story without a theme pops nothing.
  auto end = std::make_shared<const MultiScenarioCommand>(CommandList{
      DialogHideScenarioCommand::Instance(),
      std::make_shared<const CameraReleaseScenarioCommand>(kFocusCatKey),
      metadata.ChangeBgm ? CommandPtr(std::make_shared<const BgmPopCommand>(kCatThemeToken)) : none,
  });
  commands.insert(commands.begin(), std::move(front));
  commands.push_back(std::move(end));
}

void ScenarioCommandUtils::DecorateDialogSimple(CommandList& commands) {
  commands.insert(commands.begin(), DialogShowScenarioCommand::Instance());
  commands.push_back(DialogHideScenarioCommand::Instance());
}

bool CatScenarioUtils::TryLoadMetadata(const CatFixedScenarioAnchorCollection& anchors, CatType cat,
                                       CatScenarioType type, ScenarioMetadata& metadata) {
  std::uint8_t index = 0;
  CatPoseType pose = CatPoseType::Sit;
  if (!anchors.TryGetValue(cat, type, index, pose)) {
    metadata = {};
    return false;
  }
  // The pose and index come from the table, but the music flag is decided here by story type
  // alone.
  metadata = {CatAnchorLocator::CreateFixed(index, pose), type != CatScenarioType::TotemMission_Complete};
  return true;
}

// The player, texts and anchors are reference parameters, which the coroutine does not copy; the
// caller must keep them alive until the task ends.
eng::Task<> CatScenarioUtils::PlayCatZoomScenarioAsync(ScenarioPlayer& player, ScenarioTexts& scripts,
                                                       const CatFixedScenarioAnchorCollection& anchors,
                                                       CatType cat, CatScenarioType type) {
  Scenario scenario = scripts.Load(CatScenarioTypeUtils::ToScenarioName(type, cat));
  ScenarioMetadata metadata;
  if (!TryLoadMetadata(anchors, cat, type, metadata))
    metadata = type == CatScenarioType::TotemMission_Complete
                   ? ScenarioMetadata::CreateDefaultForTotemMission()
                   : ScenarioMetadata::CreateDefaultForCatMission();
  ScenarioCommandUtils::DecorateCatZoom(scenario.Commands, cat, metadata);
  co_await player.PlayAsync(std::move(scenario), DialogProviders::ZoomCat(cat));
}

}  // namespace zintra::scenario
