// The title as the game shows it at start: the top of the player's tower in the world (the skin's
// sky and roof, cats on it) and the title UI on a canvas over it. The start-up sequence that will
// drive it (the save, the services, the tower behind it) is not here yet: the screen enters, its
// cats pop up, and it is ready a moment later.
#pragma once
#include <vector>

#include "app/title/title_ui.h"
#include "app/title/title_utils.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "engine/ui/raycaster.h"
#include "modules/framework/system_services.h"

namespace zintra {

class GameApp;

class TitleScreen final : public eng::Component {
 public:
  // Builds the title's scene and starts it.
  static TitleScreen& Show(GameApp& app);

  TitleUI& UI() const { return *_ui; }
  const SystemServices& Services() const { return *_services; }

 protected:
  void Start() override;

 private:
  eng::Routine Enter();

  GameApp* _app = nullptr;
  eng::Ref<eng::Object> _roofAnchor;
  eng::Ref<TitleUI> _ui;
  eng::Ref<eng::GraphicRaycaster> _raycaster;
  std::vector<RoofCat> _catInstances;
  std::shared_ptr<SystemServices> _services;
  eng::Injector _inject;
};

}  // namespace zintra
