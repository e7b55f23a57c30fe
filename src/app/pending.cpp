// Binds the stand-ins' shared services to this run of the game, and fills injected fields from them.
#include "app/pending.h"

#include "app/game_app.h"
#include "app/project_services.h"
#include "app/timeline_cues.h"

namespace zintra {

ProjectServices& Bound() {
  static ProjectServices services;
  return services;
}

std::shared_ptr<BackKeyDispatcher> MakePendingBackKeys(std::function<void()>& tick);

eng::Scope InstallPending(GameApp& app) {
  auto& services = Bound();
  services.app = &app;
  // The app owns its templates; the container hands out a view of them.
  services.templates = std::shared_ptr<eng::Templates>(std::shared_ptr<void>(), &app.GetTemplates());
  services.backKeys = MakePendingBackKeys(services.tickBackKeys);
  services.cues = MakeTimelineCues(app.GetSound());
  auto tick = app.GetLoop().AddHook(eng::Phase::Update, 0, [](const eng::FrameTime&) {
    if (auto& tick = Bound().tickBackKeys) tick();
  });
  return eng::Scope([tick = std::make_shared<eng::Scope>(std::move(tick))]() mutable {
    tick->Release();
    Bound() = {};
  });
}

void InjectProject(eng::Component& component) {
  auto& services = Bound();
  for (const auto* inject : component.Type().Injected()) {
    if (inject->service == eng::TypeIdOf<eng::Templates>() && services.templates)
      inject->assign(&component, services.templates);
    else if (inject->service == eng::TypeIdOf<ITimelineCues>() && services.cues)
      inject->assign(&component, services.cues);
  }
}

}  // namespace zintra
