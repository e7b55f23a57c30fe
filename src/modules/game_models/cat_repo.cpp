/*
 * Keeps the cats of the tower in floor order and finds them by type. A CatRepo holds the same
 * facts three ways: _list for the order, _indexMap from cat to floor with 255 for absent, and
 * _mask for set questions. Add extends all three, while Remove edits the list and rebuilds the
 * other two. A cat appears at most once, and types from 26 up are refused.
 */
#include "modules/game_models/cat_repo.h"

#include <stdexcept>
#include <string>

#include "engine/core/log.h"

namespace zintra {

void InteriorInven::Add(InteriorIndex i) {
  if (_data[i])
    eng::LogError("[InteriorInven] 이미 소유한 가구를 추가하려했습니다: {}",
                  i == 0 ? std::string("First") : std::to_string(i));
  _data.Set(i);
}

// The table is indexed by the number of completed treasures, so Count 2 gives 25.
int TreasureInven::SumPiecesForCompletedTreasures() const {
  static constexpr int kSums[] = {0, 9, 25, 50};
  if (Count > 3) throw std::out_of_range("Count");
  return kSums[Count];
}

CatRepo::CatRepo(std::vector<CatModel> list) : _list(std::move(list)) {
  Rebuild();
}

CatRepo CatRepo::CreateNewbie(StandardTime time) {
  return CatRepo({CatModel::CreateNewlyMovedIn(CatType::Normal, time)});
}

void CatRepo::Rebuild() {
  _indexMap.fill(255);
  _mask = {};
  for (std::size_t i = 0; i < _list.size(); ++i) {
    const auto cat = static_cast<unsigned>(_list[i].Type);
    if (cat >= 26) throw std::out_of_range("unknown cat type " + std::to_string(cat));
    // 255 means not seen yet in this pass, so a repeat is caught before it replaces the first
    // floor.
    if (_indexMap[cat] != 255) throw std::invalid_argument("the same cat twice in the tower");
    _indexMap[cat] = static_cast<std::uint8_t>(i);
    _mask.Set(_list[i].Type);
  }
}

int CatRepo::IndexOf(CatType cat) const {
  const auto i = static_cast<unsigned>(cat);
  if (i >= 26) return -1;
  return _indexMap[i] == 255 ? -1 : _indexMap[i];
}

int CatRepo::Lookup(CatType cat) const {
  const int i = IndexOf(cat);
  if (i < 0) throw std::out_of_range("cat not in the tower");
  return i;
}

CatModel* CatRepo::TryGet(CatType cat) {
  const int i = IndexOf(cat);
  return i < 0 ? nullptr : &_list[static_cast<std::size_t>(i)];
}

void CatRepo::Add(CatModel model) {
  const auto i = static_cast<unsigned>(model.Type);
  if (i >= 26) throw std::out_of_range("unknown cat type " + std::to_string(i));
  if (Has(model.Type))
    throw std::invalid_argument("이미 동일한 고양이를 가지고 있습니다: " +
                                std::string(CatTypeUtils::ToStringFast(model.Type)));
  // The size before push_back is the newcomer's floor; read afterwards it would be one too high.
  _indexMap[i] = static_cast<std::uint8_t>(_list.size());
  _mask.Set(model.Type);
  _list.push_back(std::move(model));
}

void CatRepo::Remove(CatType cat) {
  const int i = IndexOf(cat);
  if (i < 0) return;
  // Every cat above the removed one drops a floor, so their entries in _indexMap are stale until
  // the rebuild.
  _list.erase(_list.begin() + i);
  Rebuild();
}

// The reference points into the repo's vector; a later Add or Remove can leave it dangling.
CatModel& CatRepoUtils::AddNewlyMovedIn(CatRepo& repo, CatType cat, StandardTime time) {
  repo.Add(CatModel::CreateNewlyMovedIn(cat, time));
  return repo[cat];
}

int CatRepoUtils::SumInteriorCount(const CatRepo& repo) {
  int n = 0;
  for (const auto& cat : repo) n += cat.Interiors.Count();
  return n;
}

int CatRepoUtils::SumTreasureCount(const CatRepo& repo) {
  int n = 0;
  for (const auto& cat : repo) n += cat.Treasures.Count;
  return n;
}

CatMask CatRepoUtils::SelectCatsWithRelationshipAtLeast(const CatRepo& repo, Relationship r) {
  CatMask mask;
  for (const auto& cat : repo)
    if (cat.Relationship >= r) mask.Set(cat.Type);
  return mask;
}

}  // namespace zintra
