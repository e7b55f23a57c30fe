#include "engine/render/sorting.h"

#include <algorithm>

#include "engine/core/log.h"

namespace eng {
namespace {

std::vector<std::string>& Layers() {
  static std::vector<std::string> layers = {"Background", "Default", "World", "Foreground", "UI", "Effect"};
  return layers;
}

}  // namespace

void SortingLayers::Declare(const std::string& name) {
  if (Rank(name) < 0) Layers().push_back(name);
}

const std::vector<std::string>& SortingLayers::Names() {
  return Layers();
}

int SortingLayers::Rank(const std::string& name) {
  auto& l = Layers();
  auto it = std::find(l.begin(), l.end(), name);
  return it == l.end() ? -1 : static_cast<int>(it - l.begin());
}

void SortingGroup::Describe(TypeBuilder<SortingGroup>& t) {
  t.Base<Component>()
      .Field<&SortingGroup::_sortingLayer>("sortingLayer")
      .OnChange<&SortingGroup::Resolve>()
      .Field<&SortingGroup::_order>("order");
}

namespace {
const RegisterType<SortingGroup> registered;
}

void SortingGroup::SetSortingLayer(const std::string& name) {
  _sortingLayer = name;
  Resolve();
}

void SortingGroup::Resolve() {
  int rank = SortingLayers::Rank(_sortingLayer);
  if (rank < 0) LogError("sorting group: no sorting layer \"{}\"", _sortingLayer);
  _rank = static_cast<std::int16_t>(std::max(rank, 0));
}

}  // namespace eng
