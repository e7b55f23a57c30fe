// What the tower's command players need of the tower: where a cat's head is, and putting a cat on
// an anchor of its box for its story.
#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "modules/game_base/cat_type.h"
#include "modules/scenario/cat_anchor.h"

namespace zintra {

class IScenarioCatStage {
 public:
  virtual ~IScenarioCatStage() = default;
  // The world point of `offset` in the cat's own space, shifted by its pose's head; false when the
  // tower has no box for the cat.
  virtual bool TryGetCatPoint(CatType cat, glm::vec2 offset, glm::vec3& world) = 0;
  // Throws when the tower has no box for the cat.
  virtual void AttachToAnchor(CatType cat, const scenario::CatAnchorLocator& locator) = 0;
};

}  // namespace zintra
