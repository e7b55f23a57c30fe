// The title: the first scene the game shows. While it shows the top of the player's tower (the
// skin's sky and roof, cats on it) and the title UI, three initialisation tasks run side by side
// (services, world, UI); when all three are done the publisher SDK logs in, the title says "Tap to
// start", and the tower loads 2 s later or at once on a tap. A task that fails is logged and counted
// done, so the title never waits on it.
#pragma once
#include <vector>

#include "app/title/title_ui.h"
#include "app/title/title_utils.h"
#include "engine/core/scope.h"
#include "engine/scene/scene.h"
#include "engine/tasks/task.h"
#include "engine/templates/templates.h"
#include "engine/ui/raycaster.h"
#include "lib/ui_canvas_kit/audio/bgm_player.h"
#include "lib/ui_canvas_kit/audio/sfx_player.h"

namespace eng {
class WebClient;
class Settings;
}  // namespace eng
namespace wirra {
class Container;
}

namespace zintra {

class SdkTipPanel;

namespace loc {
class LangPackUpdater;
}

class CatClipPlayers;
class ISocialPlatformManager;
class ISceneLoader;
class OwnedCats;
class SdkManager;
class TowerSkinCache;

class TitleScreen final : public eng::Component {
 public:
  static constexpr double kAutoStartDelay = 2.0;

  static void Describe(eng::TypeBuilder<TitleScreen>& t);
  // Builds the title in its scene, through the scene's container, and starts it. A service that is
  // not bound is a wirra::ResolveError naming it.
  static TitleScreen& Show(wirra::Container& container, eng::Scene& scene);

  TitleUI& UI() const { return *_ui; }
  // The title scene's container: its screen machinery, for the flows that run on the title.
  wirra::Container& SceneContainer() const { return *_container; }
  int ReadyCount() const { return _readyCount; }
  bool IsReady() const { return _readyCount >= 3; }
  bool IsLoadingScene() const { return _loadingScene; }
  // "Tap to start", or the automatic start: the tower loads behind the leaving title. A second
  // start is logged and does nothing.
  void StartGame();

 protected:
  void Start() override;

 private:
  eng::Routine Boot();
  eng::Task<> InitializeServicesAsync();
  eng::Task<> InitializeWorldAsync();
  eng::Task<> InitializeUIAsync();
  eng::Task<> Counted(const char* name, eng::Task<> task);
  void ReadyOne();
  void Ready();
  void InitializeSdk();
  eng::Routine AutoStart(int start);
  // A popup over the title (the quit prompt, a notice) that the player has yet to answer.
  bool PopupOpen() const;
  eng::Task<> LoadSceneAsync();

  std::shared_ptr<wirra::Container> _container;
  std::shared_ptr<eng::Templates> _templates;
  std::shared_ptr<BgmPlayer> _music;
  std::shared_ptr<SfxPlayer> _effects;
  std::shared_ptr<eng::Camera> _worldCamera;
  std::shared_ptr<TowerSkinCache> _skins;
  std::shared_ptr<OwnedCats> _cats;
  std::shared_ptr<CatClipPlayers> _clipPlayers;
  std::shared_ptr<eng::Random> _random;
  std::shared_ptr<ISceneLoader> _sceneLoader;
  std::shared_ptr<SdkManager> _sdk;
  std::shared_ptr<eng::WebClient> _web;
  std::shared_ptr<eng::Settings> _settings;
  std::shared_ptr<loc::LangPackUpdater> _langPacks;
  std::shared_ptr<ISocialPlatformManager> _social;
  std::shared_ptr<SdkTipPanel> _tipPanel;
  std::shared_ptr<eng::Loop> _loop;
  eng::Scope _tapped;
  int _startCount = 0;  // the starts so far; the automatic one runs only if none came before it
  int _readyCount = 0;
  bool _loadingScene = false;
  eng::Ref<eng::Object> _roofAnchor;
  eng::Ref<TitleUI> _ui;
  eng::Ref<eng::GraphicRaycaster> _raycaster;
  std::vector<RoofCat> _catInstances;
};

}  // namespace zintra
