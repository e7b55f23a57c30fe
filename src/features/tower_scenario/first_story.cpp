#include "features/tower_scenario/first_story.h"

#include "engine/core/log.h"
#include "engine/tasks/scheduler.h"
#include "modules/framework/interruption_lock.h"
#include "modules/framework/popup_stack.h"
#include "modules/game_base/mission_key.h"
#include "modules/game_models/user_data.h"
#include "modules/game_services/transactor.h"
#include "modules/scenario/cat_scenario.h"
#include "modules/scenario/scenario_player.h"
#include "modules/scenario/scenario_texts.h"
#include "modules/tower_shell/tower_flags.h"

namespace zintra {

FirstStoryStarter::FirstStoryStarter(std::shared_ptr<UserData> data, std::shared_ptr<Transactor> transactor,
                                     std::shared_ptr<scenario::ScenarioPlayer> player,
                                     std::shared_ptr<scenario::ScenarioTexts> texts,
                                     std::shared_ptr<InterruptionLock> interruptions,
                                     std::shared_ptr<PopupStack> popups,
                                     std::shared_ptr<ILongtakeFlag> longtake,
                                     std::shared_ptr<scenario::CatFixedScenarioAnchorCollection> anchors)
    : _data(std::move(data)),
      _transactor(std::move(transactor)),
      _player(std::move(player)),
      _texts(std::move(texts)),
      _interruptions(std::move(interruptions)),
      _popups(std::move(popups)),
      _longtake(std::move(longtake)),
      _anchors(std::move(anchors)) {}

void FirstStoryStarter::DescribeService(wirra::ServiceBuilder<FirstStoryStarter>& s) {
  s.Implements<wirra::ITickable>()
      .Constructor<std::shared_ptr<UserData>, std::shared_ptr<Transactor>,
                   std::shared_ptr<scenario::ScenarioPlayer>, std::shared_ptr<scenario::ScenarioTexts>,
                   std::shared_ptr<InterruptionLock>, std::shared_ptr<PopupStack>,
                   wirra::Optional<std::shared_ptr<ILongtakeFlag>>,
                   wirra::Optional<std::shared_ptr<scenario::CatFixedScenarioAnchorCollection>>>();
}

bool FirstStoryStarter::ShouldPlay(const UserData& data) {
  auto& d = const_cast<UserData&>(data);
  return d.CatRepo.Count() == 1 && d.CatRepo.TryGet(CatType::Normal) != nullptr &&
         d.MainMissionProgress.NotInProgressNow() && !d.MissionResult.IsCompletedTutorialMission();
}

void FirstStoryStarter::Tick() {
  if (_looked) return;
  _looked = true;
  if (ShouldPlay(*_data)) eng::Forget(RunAsync());
}

eng::Task<> FirstStoryStarter::RunAsync() {
  // Held by the starter's own task: the services outlive the scene's last frame only as long as it.
  auto player = _player;
  auto texts = _texts;
  auto transactor = _transactor;
  auto interruptions = _interruptions;
  auto popups = _popups;
  auto data = _data;
  auto longtake = _longtake;
  // Without the packaged table every story takes a random story spot.
  auto anchors = _anchors ? _anchors : std::make_shared<scenario::CatFixedScenarioAnchorCollection>();
  co_await eng::Delay(kAfterEnter);
  // Whatever asks the player first (a cloud save's question, a popup) goes first; the story waits.
  while (interruptions->IsLocked() || popups->OpenedCount() > 0 || player->IsPlaying())
    co_await eng::NextFrame();
  if (!ShouldPlay(*data)) co_return;
  // The story takes the tower over, as a mission's accept does: the HUD, bubbles, scrolling and the
  // quit prompt keep out of it until it ends.
  eng::Scope takeover = longtake ? longtake->Lock() : eng::Scope();
  try {
    co_await scenario::CatScenarioUtils::PlayCatZoomScenarioAsync(*player, *texts, *anchors, CatType::Normal,
                                                                  CatScenarioType::Mission_0_Accept);
  } catch (const eng::CancelledError&) {
    co_return;  // skipped, or the tower went: the story waits for the next visit
  }
  takeover.Release();
  co_await eng::Delay(0.3);
  if (!transactor->ExecuteMissionStart(MissionKey::First(CatType::Normal)))
    eng::LogError("[FirstStory] Transaction failed.");
}

}  // namespace zintra
