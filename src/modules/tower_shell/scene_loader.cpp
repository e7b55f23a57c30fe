#include "modules/tower_shell/scene_loader.h"

#include "modules/framework/camera_ownership.h"
#include "modules/framework/input_locks.h"

namespace zintra {

eng::Task<> SceneReloader::ReloadAsync() {
  // The reloader's own scene goes during the load: what it needs is copied into the coroutine.
  auto loader = _loader;
  auto inputLock = _inputLock;
  auto cameraLock = _cameraLock;
  eng::Scope input = inputLock->Lock();
  if (cameraLock) cameraLock->Set();
  eng::Scope camera([cameraLock] {
    if (cameraLock) cameraLock->Unset();
  });
  co_await loader->LoadTowerSceneAsync(true);
}

}  // namespace zintra
