/*
 * Keeps the floor boxes in a vector indexed by floor, beside a cat mask and a cat-to-floor table
 * that AddBox updates together.
 */
#include "features/world_objects/tower_actor.h"

#include <cmath>
#include <limits>

#include "engine/scene/object.h"
#include "features/world_objects/tower_layout_calculator.h"

namespace zintra {

namespace {
const eng::RegisterType<TowerActor> registered;
}

void TowerActor::Describe(eng::TypeBuilder<TowerActor>& t) {
  t.Base<eng::Component>();
}

TowerBox& TowerActor::AddBox(TowerBox box) {
  const CatType cat = box.cat;
  _boxes.push_back(std::move(box));
  if (cat != CatType::Invalid) {
    _boxMask.Set(cat);
    _floorOf[CatTypeUtils::ToIndex(cat)] = Count() - 1;
  }
  // Good until the next AddBox, which may move the boxes to new storage.
  return _boxes.back();
}

const TowerBox* TowerActor::GetNearestBox(float worldY) const {
  const float y = worldY - GetObject().GetTransform().Position().y;
  const TowerBox* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (int floor = 0; floor < Count(); ++floor) {
    // Floors 0 and 1 have their middles at 4.48 and 13.44: a local y of 10 is 5.52 and 3.44 away,
    // so floor 1 wins.
    const float d = std::abs(TowerLayoutCalculator::CalculateBoxLocalY(floor) - y);
    if (d < bestDistance) {
      bestDistance = d;
      best = &_boxes[floor];
    }
  }
  return best;
}

}  // namespace zintra
