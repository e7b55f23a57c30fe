// Binds the stand-ins' shared services to this run of the game, and fills injected fields from them.
#include "app/pending.h"

#include <vector>

#include "app/game_app.h"
#include "app/project_services.h"
#include "app/timeline_cues.h"
#include "modules/framework/noticer.h"
#include "modules/framework/quit_prompt.h"
#include "modules/framework/screen_templates.h"

namespace zintra {

ProjectServices& Bound() {
  static ProjectServices services;
  return services;
}

eng::Scope InstallPending(GameApp& app) {
  auto& services = Bound();
  services.app = &app;
  // The app owns its templates; the container hands out a view of them.
  services.templates = std::shared_ptr<eng::Templates>(std::shared_ptr<void>(), &app.GetTemplates());
  services.cues = MakeTimelineCues(app.GetSound());
  auto bound = std::make_shared<std::vector<eng::Scope>>();
  bound->push_back(BindScreenTemplates(app.GetTemplates()));
  services.backKeyLock = std::make_shared<BackKeyLock>();
  services.backKeys = std::make_shared<BackKeyDispatcher>(*services.backKeyLock);
  services.inputLock = std::make_shared<InputLock>(services.backKeyLock);
  services.interruptions = std::make_shared<InterruptionLock>();
  services.spinner = std::make_shared<Spinner>(services.inputLock, services.interruptions);
  Noticer::Initialize();
  // Confirming the quit prompt ends the game in order, after the frame in progress.
  bound->push_back(QuitManager::Bind([&app] { app.RequestQuit(); }));
  bound->push_back(app.GetLoop().AddHook(eng::Phase::Update, 0, [&app](const eng::FrameTime&) {
    if (auto& keys = Bound().backKeys) keys->Tick(app.GetInput().KeyWentDown(eng::Key::Back));
  }));
  return eng::Scope([bound] {
    for (auto it = bound->rbegin(); it != bound->rend(); ++it) it->Release();
    Bound() = {};
  });
}

void InjectProject(eng::Component& component) {
  auto& services = Bound();
  for (const auto* inject : component.Type().Injected()) {
    auto offer = [&](const auto& service) {
      using T = typename std::decay_t<decltype(service)>::element_type;
      if (inject->service == eng::TypeIdOf<T>() && service) inject->assign(&component, service);
    };
    offer(services.templates);
    offer(services.cues);
    offer(services.backKeyLock);
    offer(services.backKeys);
    offer(services.inputLock);
    offer(services.interruptions);
    offer(services.spinner);
  }
}

std::shared_ptr<BackKeyDispatcher> PendingBackKeyDispatcher() {
  return Bound().backKeys;
}

std::shared_ptr<Spinner> PendingSpinner() {
  return Bound().spinner;
}

}  // namespace zintra
