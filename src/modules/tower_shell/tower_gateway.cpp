/*
 * Decides when the tower is hidden and when it is entered again. Exit and Enter record the wanted
 * state, blocks postpone the enter, and the enter run fetches the reserved enter, shows the scene,
 * places the camera and then awaits the enter itself. Hides are counted, so the scene list and the
 * camera change on the first hide and the last show.
 */
#include "modules/tower_shell/tower_gateway.h"

#include "engine/core/log.h"
#include "modules/framework/input_locks.h"

namespace zintra {

void TowerEnterHolder::Reserve(TowerEnterType type, std::int32_t argument) {
  if (_reserved) eng::LogError("[TowerEnterHolder] There is already reserved track. Overwriting it.");
  auto enter = _provider->Provide(type);
  _reserved = enter;
  enter->Prepare(argument);
}

std::shared_ptr<ITowerEnter> TowerEnterHolder::Fetch() {
  if (_reserved) return std::exchange(_reserved, nullptr);
  return _provider->ProvideDefault();
}

bool TowerExitGrip::Release(const void* holder) {
  // A holder displaced by a later Claim gets false here and leaves the new holder in place.
  if (holder != _holder) return false;
  _holder = nullptr;
  return true;
}

void TowerVisibilitySwitch::SetInvisible() {
  if (!_hides.Set()) return;
  if (_list) _list->Deactivate();
  // The token from the first hide is kept until the last show hands it back to the camera flag.
  if (_camera) _token = _camera->Set();
}

void TowerVisibilitySwitch::SetVisible() {
  if (!_hides.Unset()) return;
  if (_list) _list->Activate();
  if (_camera) _camera->Unset(std::exchange(_token, {}));
}

TowerGateway::TowerGateway(std::shared_ptr<TowerEnterHolder> holder,
                           std::shared_ptr<TowerVisibilitySwitch> visibility,
                           std::shared_ptr<ITowerCameraPlacement> camera,
                           std::shared_ptr<InputLock> inputLock)
    : _holder(std::move(holder)),
      _visibility(std::move(visibility)),
      _camera(std::move(camera)),
      _inputLock(std::move(inputLock)) {}

void TowerGateway::Exit() {
  _targetEnter = false;
  if (_blocks.None()) _visibility->SetInvisible();
}

void TowerGateway::Enter() {
  _targetEnter = true;
  if (_blocks.None()) (void)RunEnter();
}

void TowerGateway::BlockEnter() {
  // Block, Exit, Enter, Unblock adds one hide here and none in Exit, and the single enter run at
  // the end removes it.
  if (_blocks.Set() && _targetEnter) _visibility->SetInvisible();
}

bool TowerGateway::UnblockEnter() {
  if (!_blocks.Unset() || !_targetEnter) return false;
  (void)RunEnter();
  return true;
}

float TowerGateway::ResolveCameraY(ITowerEnter& enter) {
  TowerCameraTarget target;
  if (!enter.ResolveFocusTarget(target)) target = _camera->ResolveTarget();
  return _camera->ResolveY(target);
}

eng::Task<> TowerGateway::RunEnter() {
  auto enter = _holder->Fetch();
  eng::LogInfo("[TowerGateway] enter {}", enter->Name());
  if (onEnter) onEnter(enter->Name());
  _entering = true;
  // Touches and the back key wait until the enter has run, on every path.
  eng::Scope locked = _inputLock ? _inputLock->Lock() : eng::Scope();
  // Destroyed before the input lock, so the entering flag is already false when input comes back.
  eng::Scope done([this] { _entering = false; });
  _visibility->SetVisible();
  _camera->PlaceCamera(ResolveCameraY(*enter));
  co_await enter->EnterAsync();
}

}  // namespace zintra
