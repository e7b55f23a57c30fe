// Sorting layers by name (drawn in the order they were declared) and the sorting group, which makes
// a subtree of renderers sort as one at the group's layer and order.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace eng {

class SortingLayers {
 public:
  // The engine's layers, back to front: Background, Default, World, Foreground, UI, Effect.
  // A game may declare more; a later declaration draws in front.
  static void Declare(const std::string& name);
  static const std::vector<std::string>& Names();
  // The draw items' sorting layer: "Default" is 0, as for the canvases and texts that give a number;
  // "Background" is -1 and each later layer one more. None when the name is not declared.
  static std::optional<int> Rank(const std::string& name);
};

class SortingGroup final : public Component {
 public:
  static void Describe(TypeBuilder<SortingGroup>& t);

  std::int16_t LayerRank() const { return _rank; }
  int Order() const { return _order; }
  void SetOrder(int order) { _order = order; }
  void SetSortingLayer(const std::string& name);

 private:
  void Resolve();
  std::string _sortingLayer = "Default";
  int _order = 0;
  std::int16_t _rank = 0;
};

}  // namespace eng
