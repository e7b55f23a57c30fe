// The progression's keys: a cat's chain of missions, the main line's order and tower levels, the
// quest widget's entries and achievement stages.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "modules/game_base/cat_traits.h"
#include "modules/game_base/cat_type.h"

namespace zintra {

using MissionSubIndex = std::uint8_t;      // 0..4 for the first cat, 0..3 for every other
using MissionCanonicalKey = std::int16_t;  // 0..104, cats in value order
using MainMissionIndex = std::int8_t;      // 0..88
using TowerLevel = std::uint8_t;           // 1..90

// Names a mission by its requesting cat and its place in that cat's chain. The constructor does
// not check the sub-index, so the numbering below relies on callers staying within the cat's
// count.
class MissionKey {
 public:
  constexpr MissionKey() = default;
  constexpr MissionKey(CatType requester, MissionSubIndex sub) : _requester(requester), _sub(sub) {}
  static constexpr MissionKey First(CatType c) { return {c, 0}; }
  static constexpr MissionKey Last(CatType c) { return {c, MissionSubIndex(c == CatType::Normal ? 4 : 3)}; }

  constexpr CatType Requester() const { return _requester; }
  constexpr MissionSubIndex SubIndex() const { return _sub; }
  // The first cat fills 0 to 4. The others take four each, and the + 1 makes room for its extra
  // mission: cat 1, sub 0 is 5, and cat 25, sub 3 is 104.
  constexpr MissionCanonicalKey ToCanonicalKey() const {
    return _requester == CatType::Normal ? _sub : MissionCanonicalKey(int(_requester) * 4 + _sub + 1);
  }
  // The cat is in the low byte and the sub-index in the high byte, so cat 2, sub 3 packs to 770
  // while its canonical key is 12. The two numberings must not be mixed.
  constexpr std::uint16_t Packed() const {
    return std::uint16_t(unsigned(_requester) | (unsigned(_sub) << 8));
  }
  constexpr bool IsMain() const { return CatTypeUtils::IsRegular(_requester); }
  constexpr bool IsLastMissionForRequester() const { return *this == Last(_requester); }
  // A default-constructed key is CatType::Normal with sub-index 0, so it doubles as the first main
  // mission.
  constexpr bool IsFirstMainMission() const { return *this == MissionKey{}; }
  // Both chains end at 4: the first cat goes from 0 to 4 over five missions, the others from 1 to
  // 4 over four.
  constexpr Relationship GetRelationshipAfterMissionComplete() const {
    return Relationship(_requester == CatType::Normal ? _sub : _sub + 1);
  }
  constexpr bool operator==(const MissionKey&) const = default;
  std::string ToString() const;  // "Nerd:1"

 private:
  CatType _requester = CatType::Normal;
  MissionSubIndex _sub = 0;
};

struct MissionKeyUtils {
  // Five missions for the first cat plus four for each of 25 others.
  static constexpr int MissionCount = 105;
  static constexpr MissionCanonicalKey Last = 104;
  // Inverse of ToCanonicalKey for 0 to 104: for 104, 103 / 4 is cat 25 and 103 % 4 is sub 3. Other
  // inputs are not rejected.
  static constexpr MissionKey ToMissionKey(MissionCanonicalKey n) {
    return n < 5 ? MissionKey(CatType::Normal, MissionSubIndex(n))
                 : MissionKey(CatType((n - 1) / 4), MissionSubIndex((n - 1) % 4));
  }
  static constexpr int GetMissionCount(CatType c) { return c == CatType::Normal ? 5 : 4; }
  static std::vector<MissionKey> TraverseAll();
  static std::vector<MissionKey> Traverse(CatType cat);
};

// Each main mission raises the tower by one level, starting from level 1: index 0 leads from 1 to
// 2, and index 88 from 89 to 90.
struct MainMissionIndexUtils {
  static constexpr MainMissionIndex Last = 88;
  static constexpr int GetTowerLevelBeforeCompleteMission(int i) { return i + 1; }
  static constexpr int GetTowerLevelAfterCompleteMission(int i) { return i + 2; }
  // Undoes GetTowerLevelAfterCompleteMission. Level 1 gives -1, since no mission leads to the
  // starting level.
  static constexpr int GetMissionIndexToCompleteToReachTowerLevel(int level) { return level - 2; }
};

struct MissionProgressSummary {
  std::int32_t Current = 0, Target = 0;
  constexpr bool IsFulfilled() const { return Current >= Target; }
  // Converting before dividing keeps the fraction, so 3 of 5 is 0.6. The ratio is not capped at 1,
  // and it needs a nonzero Target to be finite.
  float GetProgress() const { return float(Current) / float(Target); }
  std::string GetDisplayString() const;  // "3 / 5"
};

enum class QuestType : std::int32_t {
  MissionAccept = 0,
  MissionComplete = 1,
  NewCat = 2,
  Totem = 3,
  Treasure = 4
};

// Arg0 holds the cat for every kind made by the factories below. Arg1 holds the sub-index for the
// two mission kinds and 0 for the rest, which keeps equality well defined.
struct QuestKey {
  QuestType Type = QuestType::MissionAccept;
  std::int32_t Arg0 = 0, Arg1 = 0;
  static QuestKey CreateMissionAccept(MissionKey k) {
    return {QuestType::MissionAccept, int(k.Requester()), k.SubIndex()};
  }
  static QuestKey CreateMissionComplete(MissionKey k) {
    return {QuestType::MissionComplete, int(k.Requester()), k.SubIndex()};
  }
  static QuestKey CreateNewCat(CatType c) { return {QuestType::NewCat, int(c), 0}; }
  static QuestKey CreateTotem(CatType c) { return {QuestType::Totem, int(c), 0}; }
  static QuestKey CreateTreasure(CatType c) { return {QuestType::Treasure, int(c), 0}; }
  // Meaningful for the mission kinds only; for the others Arg1 is 0, so it would return the cat's
  // first mission.
  MissionKey GetMissionKey() const { return {CatType(std::uint8_t(Arg0)), MissionSubIndex(Arg1)}; }
  bool operator==(const QuestKey&) const = default;
  std::string ToString() const;  // "MissionComplete:2:3"
};

using AchievementKey = std::uint8_t;
enum class AchievementStage : std::uint8_t { Stage0 = 0, Stage1, Stage2, Stage3, Stage4, AllCompleted };
enum class AchievementCardThemeKey : std::uint8_t { Pink = 0, Yellow = 1, Green = 2 };

}  // namespace zintra
