// The tower as the world's other pieces see it: its floor boxes bottom up, which cat has a box and
// where, the roof over them, and the box nearest to a height.
#pragma once
#include <array>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "features/world_objects/tower_box_factory.h"

namespace zintra {

class TowerActor final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<TowerActor>& t);

  // Appends the box of the next floor; its cat gets a box from now on.
  TowerBox& AddBox(TowerBox box);
  int Count() const { return static_cast<int>(_boxes.size()); }
  TowerBox& operator[](int floor) { return _boxes.at(floor); }
  const std::vector<TowerBox>& Boxes() const { return _boxes; }
  std::vector<TowerBox>& Boxes() { return _boxes; }
  CatMask BoxMask() const { return _boxMask; }
  bool HasBox(CatType cat) const { return cat != CatType::Invalid && _boxMask[cat]; }
  // The cat's box; check HasBox first.
  TowerBox& BoxOf(CatType cat) { return _boxes.at(_floorOf[CatTypeUtils::ToIndex(cat)]); }
  const TowerBox* TryBoxOf(CatType cat) const {
    return HasBox(cat) ? &_boxes[_floorOf[CatTypeUtils::ToIndex(cat)]] : nullptr;
  }
  // The box whose middle is nearest to a world height; the lower one on a tie, none when empty.
  const TowerBox* GetNearestBox(float worldY) const;

  void RegisterRoof(eng::Object& roof) { _roof = eng::Ref<eng::Object>(roof); }
  eng::Object* Roof() const { return _roof.Get(); }

 private:
  std::vector<TowerBox> _boxes;
  CatMask _boxMask;
  std::array<int, CatTypeUtils::Count> _floorOf{};
  eng::Ref<eng::Object> _roof;
};

}  // namespace zintra
