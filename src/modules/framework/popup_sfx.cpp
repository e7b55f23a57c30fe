/*
 * Plays one effect when a popup opens and another when it closes, unless the address is empty or a
 * suppression window is running. The two windows are static, so one call silences every instance.
 * The flag picks which pair of callbacks sounds, Start with OnDestroy or OnEnable with OnDisable,
 * so an opening is never played by both.
 */
#include "modules/framework/popup_sfx.h"

#include "engine/audio/sound.h"
#include "engine/scene/loop.h"

namespace zintra {

void PopupSfxPlayBehaviour::Describe(eng::TypeBuilder<PopupSfxPlayBehaviour>& t) {
  t.Base<eng::Component>()
      .Field<&PopupSfxPlayBehaviour::_open>("open", eng::AssetAddress)
      .Field<&PopupSfxPlayBehaviour::_close>("close", eng::AssetAddress)
      .Field<&PopupSfxPlayBehaviour::_playOnAwakeDestroy>("playOnAwakeDestroy");
}

namespace {
const eng::RegisterType<PopupSfxPlayBehaviour> registered;
}

double PopupSfxPlayBehaviour::Now() {
  return eng::Loop::Exists() ? eng::Loop::Current().Time().unscaledTime : 0;
}

void PopupSfxPlayBehaviour::SuppressPlayOpenForTime(float seconds) {
  // At time 10.0, 0.2 seconds holds sounds back up to and including 10.2. A later call replaces
  // the window.
  _openSuppressTime = Now() + seconds;
}

void PopupSfxPlayBehaviour::SuppressPlayCloseForTime(float seconds) {
  _closeSuppressTime = Now() + seconds;
}

bool PopupSfxPlayBehaviour::CanPlayOpen() const {
  // The comparison is strict: with no loop, Now() is 0 and the initial 0 < 0 keeps the sound
  // silent.
  return _openSuppressTime < Now() && !_open.empty();
}

bool PopupSfxPlayBehaviour::CanPlayClose() const {
  return _closeSuppressTime < Now() && !_close.empty();
}

void PopupSfxPlayBehaviour::Play(const std::string& address) const {
  if (auto* sound = eng::SharedSound()) sound->PlayEffect(address);
}

void PopupSfxPlayBehaviour::Start() {
  if (_playOnAwakeDestroy && CanPlayOpen()) Play(_open);
}

void PopupSfxPlayBehaviour::OnEnable() {
  if (!_playOnAwakeDestroy && CanPlayOpen()) Play(_open);
}

void PopupSfxPlayBehaviour::OnDisable() {
  if (!_playOnAwakeDestroy && CanPlayClose()) Play(_close);
}

void PopupSfxPlayBehaviour::OnDestroy() {
  if (_playOnAwakeDestroy && CanPlayClose()) Play(_close);
}

}  // namespace zintra
