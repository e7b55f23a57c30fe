#include "features/tower_scenario/tower_scenario_players.h"

#include <glm/common.hpp>

#include "engine/tasks/scheduler.h"
#include "engine/tween/tweens.h"
#include "features/tower_scenario/scenario_stage.h"
#include "lib/container/container.h"

namespace zintra {

using scenario::CommandControl;

namespace {
template <typename T>
const T* As(const scenario::ScenarioCommand& command) {
  return typeid(command) == typeid(T) ? static_cast<const T*>(&command) : nullptr;
}
// The wait of a cat zoom before the story goes on; the camera keeps moving after it.
constexpr double kCatFocusWait = 0.4;
constexpr float kReleaseSeconds = 0.6f;
eng::EaseShape Shape(eng::EaseType type) {
  eng::EaseShape shape;
  shape.ease = type;
  return shape;
}
}  // namespace

FocusCameraMove::FocusCameraMove(std::shared_ptr<eng::Camera> camera, glm::vec2 position, float halfHeight,
                                 float duration, eng::EaseShape ease)
    : _camera(std::move(camera)), _fromPosition(_camera->position), _fromHalfHeight(_camera->halfHeight) {
  const glm::vec2 from = _camera->position;
  const float fromSize = _camera->halfHeight;
  // The world camera is the app's and outlives every scene's tweens.
  eng::Camera* c = _camera.get();
  _move = eng::Tweens::Value(0, 1, duration, [c, from, fromSize, position, halfHeight](float t) {
            c->position = glm::mix(from, position, t);
            c->halfHeight = fromSize + (halfHeight - fromSize) * t;
          }).SetEase(ease.ease);
}

FocusCameraMove::~FocusCameraMove() {
  _move.Kill();
}

void FocusCameraMove::Release(float seconds) {
  _move.Kill();
  const glm::vec2 from = _camera->position, to = _fromPosition;
  const float fromSize = _camera->halfHeight, toSize = _fromHalfHeight;
  eng::Camera* c = _camera.get();
  // The camera eases back on its own; the hold itself ends now.
  eng::Tweens::Value(0, 1, seconds, [c, from, to, fromSize, toSize](float t) {
    c->position = glm::mix(from, to, t);
    c->halfHeight = fromSize + (toSize - fromSize) * t;
  }).SetEase(eng::EaseType::InOutQuad);
}

CameraScenarioCommandPlayer::CameraScenarioCommandPlayer(std::shared_ptr<eng::Camera> worldCamera,
                                                         std::shared_ptr<IScenarioCatStage> cats)
    : _camera(std::move(worldCamera)), _cats(std::move(cats)) {}

void CameraScenarioCommandPlayer::DescribeService(wirra::ServiceBuilder<CameraScenarioCommandPlayer>& s) {
  s.Implements<scenario::IScenarioCommandPlayer>()
      .Constructor<wirra::Named<std::shared_ptr<eng::Camera>, "WorldCamera">,
                   std::shared_ptr<IScenarioCatStage>>();
}

bool CameraScenarioCommandPlayer::CanPlayCommand(const scenario::ScenarioCommand& c) {
  return As<scenario::CameraAcquireForFocusScenarioCommand>(c) ||
         As<scenario::CameraReleaseScenarioCommand>(c) || As<scenario::CameraAcquireForCatScenarioCommand>(c);
}

void CameraScenarioCommandPlayer::Acquire(const std::string& key, std::unique_ptr<FocusCameraMove> move) {
  if (!_holds.emplace(key, std::move(move)).second)
    throw std::invalid_argument("the camera is held under \"" + key + "\" already");
}

eng::Task<CommandControl> CameraScenarioCommandPlayer::PlayCommandAsync(scenario::CommandPtr command,
                                                                        wirra::Container& container,
                                                                        CancelToken ct) {
  const scenario::ScenarioCommand& c = *command;
  if (const auto* focus = As<scenario::CameraAcquireForFocusScenarioCommand>(c)) {
    eng::EaseShape ease = focus->EaseFunc.value_or(Shape(eng::EaseType::InOutQuad));
    Acquire(focus->Key, std::make_unique<FocusCameraMove>(_camera, focus->Position, focus->CameraSize,
                                                          focus->Duration, ease));
    co_return CommandControl{};
  }
  if (const auto* cat = As<scenario::CameraAcquireForCatScenarioCommand>(c)) {
    const CatType who = cat->Cat.Resolve(container);
    glm::vec3 world{0};
    if (!_cats->TryGetCatPoint(who, cat->Offset, world))
      throw std::out_of_range("the tower has no box for " + CatTypeUtils::ToResourceKeyString(who));
    Acquire(cat->Key, std::make_unique<FocusCameraMove>(_camera, glm::vec2(world), cat->CameraSize,
                                                        cat->Duration, Shape(eng::EaseType::OutQuad)));
    co_await DelayAsync(kCatFocusWait, ct);
    co_return CommandControl{};
  }
  if (const auto* release = As<scenario::CameraReleaseScenarioCommand>(c)) {
    auto it = _holds.find(release->Key);
    if (it == _holds.end())
      throw std::invalid_argument("the camera is not held under \"" + release->Key + "\"");
    it->second->Release(kReleaseSeconds);
    _holds.erase(it);
    co_return CommandControl{};
  }
  throw std::out_of_range("command: " + c.ToString());
}

void CameraScenarioCommandPlayer::Cleanup() {
  for (auto& [key, move] : _holds) move->Release(kReleaseSeconds);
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
  if (attach->Locator.Strategy != Strategy::Fixed && attach->Locator.Strategy != Strategy::Random)
    throw std::out_of_range("command: an anchor strategy the tower does not know");
  _cats->AttachToAnchor(attach->Cat, attach->Locator);
  co_return CommandControl{};
}

}  // namespace zintra
