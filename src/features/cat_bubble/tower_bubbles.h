// The bubbles' part of the tower: the in-world canvas over the cats (sixty canvas units a world
// unit, drawn by the world camera), the bubble views on it, the manager the features reserve
// bubbles with, and the cats' passing thoughts.
#pragma once
#include <functional>
#include <memory>

#include "engine/core/ref.h"
#include "engine/device/random.h"
#include "engine/scene/object.h"

namespace eng {
class Templates;
class Scene;
}  // namespace eng

namespace wirra {
class Container;
}

namespace zintra {

class CatBubbleManager;
class CatBubbleSceneObjectManager;
class CatRandomThoughtDaemon;
class TowerActor;

struct TowerBubbles {
  eng::Ref<eng::Object> canvas;
  eng::Ref<CatBubbleSceneObjectManager> views;
  eng::Ref<CatRandomThoughtDaemon> thoughts;
  std::shared_ptr<CatBubbleManager> manager;
  // Held while the tower lives: take-overs that hide the bubbles switch the views and the thoughts
  // off through it.
  std::shared_ptr<std::function<void(bool)>> showViews;

  // Builds them under `parent` and binds the manager in `container` for the scene's features.
  static TowerBubbles Install(wirra::Container& container, eng::Templates& templates, TowerActor& tower,
                              eng::Object& parent, eng::Random& random);
};

}  // namespace zintra
