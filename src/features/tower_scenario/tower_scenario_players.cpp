/*
 * Carries out a story's camera and cat commands on the tower. Each player says by exact command
 * type what it can play, and throws when handed anything else. The camera player owns its shots in
 * a map by key, so a hold lasts over many commands, from an acquire to the release with the same
 * key or to Cleanup.
 */
#include "features/tower_scenario/tower_scenario_players.h"

#include "engine/tasks/scheduler.h"
#include "features/tower_scenario/scenario_stage.h"
#include "lib/container/container.h"

namespace zintra {

using scenario::CommandControl;

namespace {
template <typename T>
const T* As(const scenario::ScenarioCommand& command) {
  // Matches the exact type only: a class derived from T gives null, where dynamic_cast would
  // accept it.
  return typeid(command) == typeid(T) ? static_cast<const T*>(&command) : nullptr;
}
// The wait of a cat zoom before the story goes on; the camera keeps moving after it.
constexpr double kCatFocusWait = 0.4;
}  // namespace

CameraScenarioCommandPlayer::CameraScenarioCommandPlayer(std::shared_ptr<CameraOwnership> ownership,
                                                         std::shared_ptr<IScenarioCatStage> cats)
    : _ownership(std::move(ownership)), _cats(std::move(cats)) {}

void CameraScenarioCommandPlayer::DescribeService(wirra::ServiceBuilder<CameraScenarioCommandPlayer>& s) {
  s.Implements<scenario::IScenarioCommandPlayer>()
      .Constructor<std::shared_ptr<CameraOwnership>, std::shared_ptr<IScenarioCatStage>>();
}

bool CameraScenarioCommandPlayer::CanPlayCommand(const scenario::ScenarioCommand& c) {
  return As<scenario::CameraAcquireForFocusScenarioCommand>(c) ||
         As<scenario::CameraReleaseScenarioCommand>(c) || As<scenario::CameraAcquireForCatScenarioCommand>(c);
}

void CameraScenarioCommandPlayer::Acquire(const std::string& key, std::unique_ptr<FocusCameraHandler> shot) {
  // Checked before the insert, because emplace would keep the old shot and drop the new one
  // without a word.
  if (_holds.contains(key)) throw std::invalid_argument("the camera is held under \"" + key + "\" already");
  // The map owns the handler through a pointer, so this reference stays valid while other keys
  // come and go.
  FocusCameraHandler& handler = *_holds.emplace(key, std::move(shot)).first->second;
  _ownership->GiveOwnership(handler);
}

eng::Task<CommandControl> CameraScenarioCommandPlayer::PlayCommandAsync(scenario::CommandPtr command,
                                                                        wirra::Container& container,
                                                                        CancelToken ct) {
  // Stays valid across the wait below, since the coroutine keeps its own command parameter.
  const scenario::ScenarioCommand& c = *command;
  if (const auto* focus = As<scenario::CameraAcquireForFocusScenarioCommand>(c)) {
    const eng::EaseFunc ease = focus->EaseFunc ? eng::ToFunc(focus->EaseFunc->ease) : nullptr;
    Acquire(focus->Key,
            std::make_unique<FocusCameraHandler>(focus->Duration, focus->Position, focus->CameraSize, ease));
    co_return CommandControl{};
  }
  if (const auto* cat = As<scenario::CameraAcquireForCatScenarioCommand>(c)) {
    const CatType who = cat->Cat.Resolve(container);
    glm::vec3 world{0};
    // The point is found before anything is acquired, so an unknown cat leaves no hold behind.
    if (!_cats->TryGetCatPoint(who, cat->Offset, world))
      throw std::out_of_range("the tower has no box for " + CatTypeUtils::ToResourceKeyString(who));
    Acquire(cat->Key, std::make_unique<FocusCameraHandler>(cat->Duration, glm::vec2(world), cat->CameraSize,
                                                           eng::EaseCache::OutQuad()));
    // The shot is already held here. If the wait is cancelled, it stays in the map until a release
    // or Cleanup.
    co_await DelayAsync(kCatFocusWait, ct);
    co_return CommandControl{};
  }
  if (const auto* release = As<scenario::CameraReleaseScenarioCommand>(c)) {
    auto it = _holds.find(release->Key);
    if (it == _holds.end())
      throw std::invalid_argument("the camera is not held under \"" + release->Key + "\"");
    // Ownership is given back before the erase, which destroys the handler it refers to.
    _ownership->ReleaseOwnership(*it->second);
    _holds.erase(it);
    co_return CommandControl{};
  }
  throw std::out_of_range("command: " + c.ToString());
}

// Lets go of whatever is still held, in key order and not in the order of acquiring. With nothing
// held it does nothing.
void CameraScenarioCommandPlayer::Cleanup() {
  for (auto& [key, shot] : _holds) _ownership->ReleaseOwnership(*shot);
  _holds.clear();
}

bool CatActorScenarioCommandPlayer::CanPlayCommand(const scenario::ScenarioCommand& c) {
  return As<scenario::CatActorAttachToAnchorScenarioCommand>(c) != nullptr;
}

eng::Task<CommandControl> CatActorScenarioCommandPlayer::PlayCommandAsync(scenario::CommandPtr command,
                                                                          wirra::Container&, CancelToken) {
  const auto* attach = As<scenario::CatActorAttachToAnchorScenarioCommand>(*command);
  if (!attach) throw std::out_of_range("command: " + command->ToString());
  using Strategy = scenario::CatAnchorLocator::EStrategy;
  // Tested before the stage is called, so an unknown strategy moves no cat.
  if (attach->Locator.Strategy != Strategy::Fixed && attach->Locator.Strategy != Strategy::Random)
    throw std::out_of_range("command: an anchor strategy the tower does not know");
  _cats->AttachToAnchor(attach->Cat, attach->Locator);
  co_return CommandControl{};
}

}  // namespace zintra
