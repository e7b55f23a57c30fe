/*
 * Converts poses, relationship names and scripted scenes to the numbers and strings used for them.
 * Lookups by pose go through one range check before touching a table, and random poses come from
 * one generator private to these functions. The scenario functions map between mission
 * sub-indexes, scene bits and scene names, and have to stay in step with the enum values in the
 * header.
 */
#include "modules/game_base/cat_traits.h"

#include <bit>
#include <random>

#include <fmt/format.h>

#include "modules/game_base/game_error.h"

namespace zintra {
namespace {

std::mt19937& Generator() {
  // Seeded once, on first use; later calls continue the same sequence.
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

unsigned CheckedPose(CatPoseType pose) {
  if (unsigned(pose) > 3) ThrowOutOfRange("poseType", unsigned(pose));
  return unsigned(pose);
}

}  // namespace

CatPoseType CatPoseUtils::RandomCatPoseType() {
  // Both bounds are inclusive, so 0 to 3 covers the four poses.
  return CatPoseType(std::uniform_int_distribution<int>(0, 3)(Generator()));
}

float CatPoseUtils::GetHeadOffsetX(CatPoseType pose) {
  // Indexed by CatPoseType: Bread is 2 and gives -0.8.
  static constexpr float kOffsets[] = {-0.1f, 0.9f, -0.8f, 0.9f};
  return kOffsets[CheckedPose(pose)];
}

float CatPoseUtils::GetClipOffsetY(CatPoseType pose) {
  static constexpr float kOffsets[] = {0.f, 0.f, 0.2f, 0.f};
  return kOffsets[CheckedPose(pose)];
}

int CatPoseUtils::ToPoseType(CatPoseMask mask) {
  auto bits = static_cast<std::uint8_t>(mask);
  // Zero is handled apart because countr_zero of an 8-bit zero would be 8. For Lie and Bread
  // together, 2 | 4 = 6, the lowest set bit is 1, which is Lie.
  return bits == 0 ? 32 : std::countr_zero(bits);
}

CatPoseType CatPoseUtils::Random(CatPoseMask mask) {
  // Draws until a pose is in the mask, which keeps the allowed poses equally likely. With two
  // poses allowed it takes two draws on average; with an empty mask it would never end.
  for (;;) {
    CatPoseType pose = RandomCatPoseType();
    if (HasFlagFast(mask, pose)) return pose;
  }
}

bool RelationshipUtils::TryParse(std::string_view name, Relationship& r) {
  static constexpr std::string_view kNames[] = {"Zero", "First", "Second", "Third", "Fourth", "Last"};
  for (unsigned i = 0; i < 6; ++i) {
    // The match is exact, and r is left untouched when no name fits.
    if (kNames[i] == name) {
      r = Relationship(i);
      return true;
    }
  }
  return false;
}

std::string CatScenarioTypeUtils::ToScenarioName(CatScenarioType type, CatType cat) {
  // Resolved before the switch, so an out-of-range cat throws whatever the type. Nerd with
  // Mission_1_Complete gives "Mission_Nerd_1_Complete".
  auto name = CatTypeUtils::ToStringFast(cat);
  switch (type) {
    case CatScenarioType::Mission_0_Accept:
      return fmt::format("Mission_{}_0_Accept", name);
    case CatScenarioType::Mission_0_Complete:
      return fmt::format("Mission_{}_0_Complete", name);
    case CatScenarioType::Mission_1_Complete:
      return fmt::format("Mission_{}_1_Complete", name);
    case CatScenarioType::Mission_2_Complete:
      return fmt::format("Mission_{}_2_Complete", name);
    case CatScenarioType::Mission_3_Complete:
      return fmt::format("Mission_{}_3_Complete", name);
    case CatScenarioType::Mission_4_Complete:
      return fmt::format("Mission_{}_4_Complete", name);
    case CatScenarioType::TotemMission_Complete:
      return fmt::format("TotemMission_{}_Complete", name);
  }
  ThrowOutOfRange("scenarioType", unsigned(type));
}

CatScenarioType CatScenarioTypeUtils::GetCompleteScenarioType(int subIndex) {
  // Sub-indexes 0 to 3 follow the shift below: 2 gives 1 << 3 = 8, Mission_2_Complete. For 4 the
  // shift would give 32, which is TotemMission_Complete.
  if (subIndex == 4) return CatScenarioType::Mission_4_Complete;
  return CatScenarioType(1u << (subIndex + 1));
}

int CatScenarioTypeUtils::GetCorrespondingMissionSubIndex(CatScenarioType type) {
  switch (type) {
    case CatScenarioType::Mission_0_Accept:
    case CatScenarioType::Mission_0_Complete:
      return 0;
    case CatScenarioType::Mission_1_Complete:
      return 1;
    case CatScenarioType::Mission_2_Complete:
      return 2;
    case CatScenarioType::Mission_3_Complete:
      return 3;
    case CatScenarioType::Mission_4_Complete:
      return 4;
    default:
      // The totem scene ends up here too, as it belongs to no numbered mission.
      ThrowOutOfRange("scenarioType", unsigned(type));
  }
}

}  // namespace zintra
