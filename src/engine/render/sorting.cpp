/*
 * Keeps one program-wide list of layer names and turns a name into a rank by its position. Names
 * are only appended, so a rank once given stays valid, and SortingGroup can store it instead of
 * searching on each read. A layer must be declared before a group resolves its name.
 */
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

const std::vector<std::string>& SortingLayers::Names() {
  return Layers();
}

std::optional<int> SortingLayers::Rank(const std::string& name) {
  auto& l = Layers();
  auto it = std::find(l.begin(), l.end(), name);
  if (it == l.end()) return std::nullopt;
  // "UI" at index 4 gets rank 3; the first layer a game adds has index 6 and gets rank 5.
  return static_cast<int>(it - l.begin()) - 1;
}

void SortingLayers::Declare(const std::string& name) {
  // A repeated name keeps its first position.
  if (!Rank(name)) Layers().push_back(name);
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
  auto rank = SortingLayers::Rank(_sortingLayer);
  if (!rank) LogError("sorting group: no sorting layer \"{}\"", _sortingLayer);
  _rank = static_cast<std::int16_t>(rank.value_or(0));
}

}  // namespace eng
