// Moves the player between scenes: the tower scene for the player's state, in place of every open
// scene, behind the veil when asked. The switch itself happens between frames, never inside the
// frame that asked for it; the task completes once the new tower is built.
#pragma once
#include <memory>

#include "engine/tasks/task.h"

namespace zintra {

class CameraUpdateLock;
class InputLock;

class ISceneLoader {
 public:
  virtual ~ISceneLoader() = default;
  virtual eng::Task<> LoadTowerSceneAsync(bool transition) = 0;
};

// The tower built again for the current player state (a new skin, a new language, the cloud copy
// chosen). Input and the camera handlers wait until the new tower is there; both locks belong to the
// project, so they outlive the scene that asked.
class SceneReloader {
 public:
  SceneReloader(std::shared_ptr<ISceneLoader> loader, std::shared_ptr<InputLock> inputLock,
                std::shared_ptr<CameraUpdateLock> cameraLock)
      : _loader(std::move(loader)), _inputLock(std::move(inputLock)), _cameraLock(std::move(cameraLock)) {}
  eng::Task<> ReloadAsync();

 private:
  std::shared_ptr<ISceneLoader> _loader;
  std::shared_ptr<InputLock> _inputLock;
  std::shared_ptr<CameraUpdateLock> _cameraLock;
};

}  // namespace zintra
