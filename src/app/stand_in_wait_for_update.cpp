// Until the notice of its own issue exists, the enter that follows a player who has done all the
// tower has for now says so in the ok popup, in the notice's own words, once the veil has gone.
#include "engine/tasks/scheduler.h"
#include "lib/container/container.h"
#include "lib/container/installers.h"
#include "lib/ui_canvas_kit/audio/bgm_player.h"
#include "modules/framework/global_popup_opener.h"
#include "modules/framework/input_locks.h"
#include "modules/framework/scene_transition.h"
#include "modules/game_base/flag_scopes.h"
#include "modules/localization/text_sets.h"
#include "modules/tower_shell/tower_enters.h"

namespace zintra {
namespace {

class StandInWaitForUpdateNotice final : public IWaitForUpdateNotice {
 public:
  struct Services {
    std::shared_ptr<GlobalPopupOpener> popups;
    std::shared_ptr<SceneTransition> veil;
    std::shared_ptr<InputLock> input;
    std::shared_ptr<WidgetHideFlag> widgets;
    std::shared_ptr<BubbleDeactivateFlag> bubbles;
    std::shared_ptr<BgmPlayer> music;
  };
  explicit StandInWaitForUpdateNotice(Services s) : _s(std::move(s)) {}

  eng::Task<> ShowAfterVeilAsync() override {
    Services s = _s;  // the task may outlive the call
    // Nothing else moves until the notice is up.
    if (s.input) s.input->Set();
    if (s.widgets) s.widgets->SetAll();
    if (s.bubbles) s.bubbles->Set();
    if (s.music) s.music->SetBlock();
    eng::Scope held([s] {
      if (s.input) s.input->Unset();
      if (s.widgets) s.widgets->UnsetAll();
      if (s.bubbles) s.bubbles->Unset();
      if (s.music) s.music->UnsetBlock();
    });
    while (s.veil && !s.veil->IsExitState()) co_await eng::NextFrame();
    co_await eng::Delay(0.4);
    if (!s.popups) co_return;
    auto form = OkForm::Content(loc::TextForm(loc::TK(loc::WaitForUpdatesPopup::Speech_1)))
                    .Title(loc::TextForm(loc::TK(loc::WaitForUpdatesPopup::Title)));
    auto opened = s.popups->OpenAsync(std::move(form));
    held.Release();  // the popup holds the screen from here
    co_await opened;
  }

 private:
  Services _s;
};

template <typename T>
std::shared_ptr<T> Optional(wirra::Container& c) {
  std::shared_ptr<T> found;
  c.TryResolve(found);
  return found;
}

const wirra::RegisterInstaller standIn{
    "tower", "update notice stand-in",
    [](wirra::Container& c) {
      StandInWaitForUpdateNotice::Services s{
          Optional<GlobalPopupOpener>(c), Optional<SceneTransition>(c),      Optional<InputLock>(c),
          Optional<WidgetHideFlag>(c),    Optional<BubbleDeactivateFlag>(c), Optional<BgmPlayer>(c)};
      c.Bind(
          std::shared_ptr<IWaitForUpdateNotice>(std::make_shared<StandInWaitForUpdateNotice>(std::move(s))));
    },
    wirra::Priority::StandIn};

}  // namespace
}  // namespace zintra
