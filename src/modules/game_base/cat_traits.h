// What belongs to a cat besides its name: poses, the album's trivia, relationship steps, the names of
// its scripted scenes and the two characters who are not cats.
#pragma once
#include <cstdint>
#include <string>

#include "modules/game_base/cat_type.h"

namespace zintra {

// The values are bit positions in CatPoseMask and indexes into the offset tables, so the two enums
// must change together: Bread is 2 here and 1 << 2 = 4 there.
enum class CatPoseType : std::uint8_t { Sit = 0, Lie = 1, Bread = 2, Bindoong = 3 };
enum class CatPoseMask : std::uint8_t { None = 0, Sit = 1, Lie = 2, Bread = 4, Bindoong = 8, All = 15 };

struct CatPoseUtils {
  static CatPoseType RandomCatPoseType();
  static float GetHeadOffsetX(CatPoseType pose);
  static float GetClipOffsetY(CatPoseType pose);
  static constexpr CatPoseMask ToPoseMask(CatPoseType pose) { return CatPoseMask(1u << unsigned(pose)); }
  static int ToPoseType(CatPoseMask mask);  // lowest set flag; 32 when empty
  // True on any overlap, not only when all of b is present: Sit|Lie (3) against Lie|Bread (6)
  // shares bit 2. An empty mask on either side gives false.
  static constexpr bool HasFlagFast(CatPoseMask a, CatPoseMask b) { return (unsigned(a) & unsigned(b)) != 0; }
  static constexpr bool HasFlagFast(CatPoseMask a, CatPoseType p) { return HasFlagFast(a, ToPoseMask(p)); }
  static CatPoseType Random(CatPoseMask mask);  // the mask must hold a pose
};

enum class CatTriviaIndex : std::uint8_t { Cat = 0, Tag1 = 1, Tag2 = 2, Secret = 3, Diary = 4 };
// Steps First to Fourth have the same numbers as the trivia from Tag1 to Diary, and
// CatTriviaMaskUtils relies on that match.
enum class Relationship : std::uint8_t { Zero = 0, First, Second, Third, Fourth, Last };

struct CatTriviaMaskUtils {
  // Five trivia entries, bits 0 to 4: 1 + 2 + 4 + 8 + 16 = 31.
  static constexpr std::uint8_t All = 31;
  static constexpr std::uint8_t ToMask(CatTriviaIndex i) { return std::uint8_t(1u << unsigned(i)); }
  static constexpr bool Check(std::uint8_t mask, CatTriviaIndex i) { return mask & ToMask(i); }
  static constexpr bool CheckTag(std::uint8_t mask, Relationship r) {
    // Only First selects Tag1; every other step, Zero included, reads Tag2.
    return Check(mask, r == Relationship::First ? CatTriviaIndex::Tag1 : CatTriviaIndex::Tag2);
  }
  static constexpr int GetUnlockedTriviaOnRelationship(Relationship r) { return int(r); }
  static constexpr std::uint8_t FromGivenRelationshipAndAllBefore(Relationship r) {
    // Sets bits 0 up to r. Second (2) gives (1 << 3) - 1 = 7, that is Cat, Tag1 and Tag2; Fourth
    // gives 31, equal to All.
    return std::uint8_t((1u << (unsigned(r) + 1)) - 1);
  }
};

struct RelationshipUtils {
  // Neither function clamps: Prev needs a step above Zero and Next one below Last.
  static constexpr Relationship Prev(Relationship r) { return Relationship(unsigned(r) - 1); }
  static constexpr Relationship Next(Relationship r) { return Relationship(unsigned(r) + 1); }
  static constexpr bool IsLast(Relationship r) { return r == Relationship::Last; }
  // True from Third on, the step whose number is CatTriviaIndex::Secret; the diary follows one
  // step later.
  static constexpr bool CanRevealSecret(Relationship r) { return unsigned(r) > 2; }
  static constexpr bool CanRevealDiary(Relationship r) { return unsigned(r) > 3; }
  static constexpr bool CanCompleteTotemMission(Relationship r) { return r == Relationship::Last; }
  static bool TryParse(std::string_view name, Relationship& r);
};

// One bit per scripted scene of a cat; Mission_4_Complete exists for the first cat only.
enum class CatScenarioType : std::uint8_t {
  Mission_0_Accept = 1,
  Mission_0_Complete = 2,
  Mission_1_Complete = 4,
  Mission_2_Complete = 8,
  Mission_3_Complete = 16,
  TotemMission_Complete = 32,
  // Comes after the totem bit, out of line with the other missions, which is why
  // GetCompleteScenarioType treats sub-index 4 separately.
  Mission_4_Complete = 64,
};

struct CatScenarioTypeUtils {
  static std::string ToScenarioName(CatScenarioType type, CatType cat);
  static CatScenarioType GetCompleteScenarioType(int subIndex);
  // Both scenes of mission 0 map to 0, so this does not tell accept from complete;
  // TotemMission_Complete throws.
  static int GetCorrespondingMissionSubIndex(CatScenarioType type);
};

enum class NpcKey : std::uint8_t { Carpenter = 0, GiftMerchant = 1 };

}  // namespace zintra
