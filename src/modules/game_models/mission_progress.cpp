/*
 * Tracks the mission in progress and the missions completed per cat, and converts an old single
 * mission index into such counts. The hub routes a key to its model and ends the mission there,
 * but does not record a completion; that is a separate call on the result repo. The repo stores
 * one count per cat and two running totals, so a method that changes a count must move the totals
 * by the same difference.
 */
#include "modules/game_models/mission_progress.h"

#include <array>
#include <stdexcept>

#include "engine/core/log.h"

namespace zintra {

// The key is written on both paths, so after false it holds a default key rather than an old
// value.
bool MissionProgressModel::TryGetMissionKey(MissionKey& key) const {
  if (!InProgress()) {
    key = {};
    return false;
  }
  key = {CatType(_requester), _subIndex};
  return true;
}

MissionKey MissionProgressModel::ForceGetMissionKey() const {
  MissionKey key;
  if (!TryGetMissionKey(key)) throw std::logic_error("현재 미션이 진행 중이지 않습니다.");
  return key;
}

void MissionProgressHub::SetToNotInProgress(MissionKey key) const {
  auto& model = Route(key);
  MissionKey current;
  if (!model.TryGetMissionKey(current)) {
    eng::LogError("[MissionProgressHub] 진행 중인 미션이 없습니다.");
    return;
  }
  // A mismatch is only logged. The routed model is cleared even when its current mission is not
  // the given one.
  if (!(current == key))
    eng::LogError("[MissionProgressHub] 완료를 시도한 미션과 현재 미션이 다릅니다: {}, {}", key.ToString(),
                  current.ToString());
  model.SetToNotInProgress();
}

MissionResultRepo::MissionResultRepo(std::vector<std::uint8_t> counts) : _counts(std::move(counts)) {
  // Padding to 26 entries lets the other methods index by cat without a size check. A longer list
  // keeps its extra entries, which count in _total but never in _totalMain.
  if (_counts.size() < 26) _counts.resize(26, 0);
  for (std::size_t i = 0; i < _counts.size(); ++i) {
    _total += _counts[i];
    if (i < 26 && CatTypeUtils::IsRegular(CatType(i))) _totalMain += _counts[i];
  }
}

void MissionResultRepo::SetMissionCompleted(MissionKey key) {
  // Sub indices start at 0 and the count is the number completed, so finishing sub index 4 means a
  // count of 5. From a count of 2 the difference is 3: skipped missions count as completed, and
  // both totals must take the whole difference.
  const int next = key.SubIndex() + 1;
  auto& count = _counts[std::size_t(key.Requester())];
  if (count >= next) {
    eng::LogError("[MissionResultRepo] Mission already completed: {}", key.ToString());
    return;
  }
  const int diff = next - count;
  count = std::uint8_t(next);
  _total += diff;
  if (key.IsMain()) _totalMain += diff;
}

bool MissionResultRepo::TryGetNextMissionFor(CatType cat, MissionSubIndex& sub) const {
  // The count doubles as the next sub index: after 3 completed missions the next is 3. It is
  // written even when the result is false because the cat has none left.
  sub = _counts[std::size_t(cat)];
  return sub <= MissionKey::Last(cat).SubIndex();
}

void MissionResultRepo::ForceSetMissionCompleteCount(CatType cat, std::uint8_t count) {
  auto& c = _counts[std::size_t(cat)];
  // Signed, because the count may go down: from 5 to 2 gives -3, which lowers the totals too.
  const int diff = int(count) - int(c);
  c = count;
  _total += diff;
  if (CatTypeUtils::IsRegular(cat)) _totalMain += diff;
}

// Replacing the whole object resets the counts and both totals together, so they cannot disagree.
void MissionResultRepo::Reset() {
  *this = MissionResultRepo();
}

namespace {
// The legacy line: cat and sub index of each of its 41 missions.
constexpr std::array<std::array<std::uint8_t, 2>, 41> kLegacy = {{
    {0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {2, 0}, {0, 3}, {4, 0}, {2, 1}, {0, 4}, {1, 2},
    {6, 0}, {4, 1}, {1, 3}, {2, 2}, {3, 0}, {6, 1}, {2, 3}, {4, 2}, {7, 0}, {3, 1}, {4, 3},
    {6, 2}, {5, 0}, {7, 1}, {6, 3}, {3, 2}, {8, 0}, {5, 1}, {3, 3}, {7, 2}, {9, 0}, {8, 1},
    {7, 3}, {5, 2}, {9, 1}, {5, 3}, {8, 2}, {9, 2}, {8, 3}, {9, 3},
}};
}  // namespace

// A negative index throws before valid is written, while one above 40 is logged and reported
// through valid. Read the returned key only when valid is true.
MissionKey MigrationUtils::LegacyIndexToMissionKey(int index, bool& valid) {
  if (index < 0) throw std::out_of_range("missionIndex");
  if (index > 40) {
    eng::LogError("[MigrationUtils] 주어진 onProgress 값이 예상되는 범위를 벗어납니다: {}", index);
    valid = false;
    return {};
  }
  valid = true;
  return {CatType(kLegacy[std::size_t(index)][0]), kLegacy[std::size_t(index)][1]};
}

// The index is inclusive, and -1 gives no completed missions. Each step overwrites the cat's
// count, which works because the table lists each cat's sub indices in ascending order. With
// completed = 3, cat 0 ends at 3 and cat 1 at 1.
MissionResultRepo MissionResultRepo::FromLegacyCompletedIndex(int completed) {
  std::vector<std::uint8_t> counts(26, 0);
  for (int i = 0; i <= completed; ++i) {
    bool valid = false;
    const MissionKey key = MigrationUtils::LegacyIndexToMissionKey(i, valid);
    if (!valid) throw std::out_of_range("a legacy mission index past the last mission");
    counts[std::size_t(key.Requester())] = std::uint8_t(key.SubIndex() + 1);
  }
  return MissionResultRepo(std::move(counts));
}

}  // namespace zintra
