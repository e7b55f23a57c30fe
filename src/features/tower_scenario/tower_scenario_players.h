// The tower's command players. The camera player zooms the world camera onto a place or a cat under
// a key and gives it back on release; whatever a play leaves held is given back when it ends. The
// cat player puts a story's cat on its anchor.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "features/tower_scenario/scenario_stage.h"
#include "lib/container/service_builder.h"
#include "modules/scenario/code_commands.h"
#include "modules/scenario/command_control.h"

namespace zintra {

// One hold of the camera: it eases to the target and, released, eases back to where it was.
class FocusCameraMove {
 public:
  FocusCameraMove(std::shared_ptr<eng::Camera> camera, glm::vec2 position, float halfHeight, float duration,
                  eng::EaseShape ease);
  ~FocusCameraMove();
  // Back to the view it took over, over `seconds`.
  void Release(float seconds);

 private:
  std::shared_ptr<eng::Camera> _camera;
  glm::vec2 _fromPosition;
  float _fromHalfHeight;
  eng::Tween _move;
};

class CameraScenarioCommandPlayer final : public scenario::IScenarioCommandPlayer {
 public:
  CameraScenarioCommandPlayer(std::shared_ptr<eng::Camera> worldCamera,
                              std::shared_ptr<IScenarioCatStage> cats);
  static void DescribeService(wirra::ServiceBuilder<CameraScenarioCommandPlayer>& s);

  bool CanPlayCommand(const scenario::ScenarioCommand& command) override;
  eng::Task<scenario::CommandControl> PlayCommandAsync(scenario::CommandPtr command,
                                                       wirra::Container& container, CancelToken ct) override;
  void Cleanup() override;
  bool Holds(const std::string& key) const { return _holds.contains(key); }

 private:
  void Acquire(const std::string& key, std::unique_ptr<FocusCameraMove> move);

  std::shared_ptr<eng::Camera> _camera;
  std::shared_ptr<IScenarioCatStage> _cats;
  std::map<std::string, std::unique_ptr<FocusCameraMove>> _holds;
};

class CatActorScenarioCommandPlayer final : public scenario::IScenarioCommandPlayer {
 public:
  explicit CatActorScenarioCommandPlayer(std::shared_ptr<IScenarioCatStage> cats) : _cats(std::move(cats)) {}
  static void DescribeService(wirra::ServiceBuilder<CatActorScenarioCommandPlayer>& s) {
    s.Implements<scenario::IScenarioCommandPlayer>().Constructor<std::shared_ptr<IScenarioCatStage>>();
  }
  bool CanPlayCommand(const scenario::ScenarioCommand& command) override;
  eng::Task<scenario::CommandControl> PlayCommandAsync(scenario::CommandPtr command,
                                                       wirra::Container& container, CancelToken ct) override;
  void Cleanup() override {}

 private:
  std::shared_ptr<IScenarioCatStage> _cats;
};

}  // namespace zintra
