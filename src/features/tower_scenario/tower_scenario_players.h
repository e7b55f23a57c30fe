// The tower's command players. The camera player takes the world camera under a key with a focus
// shot over the camera's stack, onto a place or a cat, and lets go of it on release, when the shot
// below (the tower's own camera) eases back; whatever a play leaves held is let go when it ends. The
// cat player puts a story's cat on its anchor.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "features/tower_scenario/scenario_stage.h"
#include "lib/container/service_builder.h"
#include "modules/camera_handlers/camera_tweens.h"
#include "modules/scenario/code_commands.h"
#include "modules/scenario/command_control.h"

namespace zintra {

class CameraScenarioCommandPlayer final : public scenario::IScenarioCommandPlayer {
 public:
  CameraScenarioCommandPlayer(std::shared_ptr<CameraOwnership> ownership,
                              std::shared_ptr<IScenarioCatStage> cats);
  static void DescribeService(wirra::ServiceBuilder<CameraScenarioCommandPlayer>& s);

  bool CanPlayCommand(const scenario::ScenarioCommand& command) override;
  eng::Task<scenario::CommandControl> PlayCommandAsync(scenario::CommandPtr command,
                                                       wirra::Container& container, CancelToken ct) override;
  void Cleanup() override;
  bool Holds(const std::string& key) const { return _holds.contains(key); }

 private:
  void Acquire(const std::string& key, std::unique_ptr<FocusCameraHandler> shot);

  std::shared_ptr<CameraOwnership> _ownership;
  std::shared_ptr<IScenarioCatStage> _cats;
  std::map<std::string, std::unique_ptr<FocusCameraHandler>> _holds;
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
