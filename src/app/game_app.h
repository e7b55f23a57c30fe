// The game as one object: the frame loop, the window and renderer, the player's folders, and the
// first screen. zintra runs it against the wall clock; zintra-drive steps it on a virtual clock.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/app_focus_sentinel.h"
#include "app/platform.h"
#include "app/player_save.h"
#include "engine/audio/sound.h"
#include "engine/core/scope.h"
#include "engine/input/input.h"
#include "engine/io/folders.h"
#include "engine/render/camera.h"
#include "engine/render/draw_pass.h"
#include "engine/render/renderer.h"
#include "engine/scene/loop.h"
#include "engine/tasks/task_source.h"
#include "engine/templates/templates.h"
#include "engine/text/text_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_system.h"
#include "lib/container/project_context.h"
#include "lib/core/language_provider.h"
#include "lib/sdk_bridge/sdk_manager.h"
#include "modules/localization/lang_pack_updater.h"
#include "modules/localization/localization.h"

namespace zintra {

class SdkTipPanel;

struct AppOptions {
  std::filesystem::path data;                 // the packaged data (build/data)
  std::optional<std::filesystem::path> home;  // moves every player file below it
  std::optional<std::uint64_t> seed;
  std::optional<std::int64_t> now;  // the wall clock at start, Unix seconds
  std::string language;             // empty: the system's
  int width = 540, height = 960;
};

class GameApp {
 public:
  // The platform is the program's: the windowed game's, or the driver's.
  GameApp(AppOptions options, std::unique_ptr<PlatformBackend> platform);
  ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  // One frame that advanced the wall clock by `seconds`.
  void Step(double seconds);
  // The windowed game: frames against the wall clock until the player closes the window.
  int Run();

  bool QuitRequested() const { return _quit; }
  void RequestQuit() { _quit = true; }

  const AppOptions& Options() const { return _options; }
  const eng::Folders& GetFolders() const { return _folders; }
  eng::Loop& GetLoop() { return *_loop; }
  Platform& GetPlatform() { return *_platform; }
  eng::Renderer& GetRenderer() { return *_renderer; }
  eng::Input& GetInput() { return *_input; }
  eng::Sound& GetSound() { return *_sound; }
  eng::TextSystem& GetTexts() { return *_texts; }
  loc::Localization& GetLocalization() { return *_localization; }
  loc::LangPackUpdater& GetLangPackUpdater() { return *_langPackUpdater; }
  eng::Camera& WorldCamera() { return _worldCamera; }
  eng::Camera& HudCamera() { return _hudCamera; }
  eng::DrawPass& GetDrawPass() { return *_drawPass; }
  eng::Templates& GetTemplates() { return *_templates; }
  PlayerSave& GetPlayer() { return *_player; }
  // The newest scene's answer for T (with what it inherits), or none: what a test asks of the screen
  // on show.
  template <typename T>
  std::shared_ptr<T> ResolveInScenes() {
    return _project->TryResolveInScenes<T>();
  }
  // The project's container: what every scene's container inherits.
  wirra::Container& Project() { return _project->GetContainer(); }
  // The layers a tap on the world finds colliders in: all but the canvases'.
  static constexpr std::uint32_t kWorldTapMask = ~(1u << eng::Canvas::kUiLayer);

 private:
  void ShowTower();
  void InstallDrawing();
  void InstallSound();
  void InstallTexts();
  // The font styles a language's theme names, loaded on first need.
  void EnsureFontStyles();
  void BindPlatform(wirra::Container& c);
  void ShowTitle();
  void LoadTables();
  void InstallAssets();

  AppOptions _options;
  eng::Folders _folders;
  std::unique_ptr<eng::Loop> _loop;
  std::unique_ptr<Platform> _platform;
  std::unique_ptr<eng::Renderer> _renderer;
  std::unique_ptr<eng::Input> _input;
  std::unique_ptr<eng::Sound> _sound;
  std::unique_ptr<eng::TextSystem> _texts;
  std::unique_ptr<LanguageProvider> _languages;
  std::unique_ptr<loc::Localization> _localization;
  std::unique_ptr<loc::LangPackUpdater> _langPackUpdater;
  eng::Scope _localizationCurrent, _languageChanged;
  eng::Camera _worldCamera, _hudCamera;
  std::unique_ptr<eng::DrawPass> _drawPass;
  std::unique_ptr<eng::UiSystem> _ui;
  std::unique_ptr<eng::EventSystem> _events;
  std::unique_ptr<eng::Templates> _templates;
  std::shared_ptr<SdkManager> _sdk;
  std::shared_ptr<SdkTipPanel> _tipPanel = std::make_shared<SdkTipPanel>();
  std::shared_ptr<CloudSaveManager> _cloud;
  std::shared_ptr<const TableContainer> _tables;  // none when they could not be read
  std::unique_ptr<PlayerSave> _player;
  std::unique_ptr<AppFocusSentinel> _focusSentinel;
  std::unique_ptr<wirra::ProjectContext> _project;
  bool _bundled = false;  // the packaged data has its catalog of bundles
  std::vector<eng::Scope> _hooks;
  bool _quit = false;
  std::vector<eng::TaskSource<>> _towerRequests;  // the tower asked for; it loads between frames
};

}  // namespace zintra
