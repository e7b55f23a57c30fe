// The title as the game shows it at start: the top of the player's tower in the world (the skin's
// sky and roof, cats on it) and the title UI on a canvas over it. The start-up sequence that will
// drive it (the save, the services, the tower behind it) is not here yet: the screen enters, its
// cats pop up, and it is ready a moment later.
#pragma once
#include <vector>

#include "app/title/title_ui.h"
#include "app/title/title_utils.h"
#include "engine/core/scope.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "engine/ui/raycaster.h"

namespace eng {
class Sound;
}
namespace wirra {
class Container;
}

namespace zintra {

class CatClipPlayers;
class OwnedCats;
class ISceneLoader;
class TowerSkinCache;

class TitleScreen final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<TitleScreen>& t);
  // Builds the title in its scene, through the scene's container, and starts it. A service that is
  // not bound is a wirra::ResolveError naming it.
  static TitleScreen& Show(wirra::Container& container, eng::Scene& scene);

  TitleUI& UI() const { return *_ui; }
  // The title scene's container: its screen machinery, for the flows that run on the title.
  wirra::Container& SceneContainer() const { return *_container; }

 protected:
  void Start() override;

 private:
  eng::Routine Enter();
  // "Tap to start": the title leaves and the tower loads behind it.
  eng::Routine Leave();
  void OnTapped();

  std::shared_ptr<wirra::Container> _container;
  std::shared_ptr<eng::Templates> _templates;
  std::shared_ptr<eng::Sound> _sound;
  std::shared_ptr<eng::Camera> _worldCamera;
  std::shared_ptr<TowerSkinCache> _skins;
  std::shared_ptr<OwnedCats> _cats;
  std::shared_ptr<CatClipPlayers> _clipPlayers;
  std::shared_ptr<eng::Random> _random;
  std::shared_ptr<ISceneLoader> _sceneLoader;
  eng::Scope _tapped;
  bool _leaving = false;
  eng::Ref<eng::Object> _roofAnchor;
  eng::Ref<TitleUI> _ui;
  eng::Ref<eng::GraphicRaycaster> _raycaster;
  std::vector<RoofCat> _catInstances;
};

}  // namespace zintra
