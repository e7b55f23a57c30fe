/*
 * Turns the stored mute switches into mixer levels, and the held mute sources into listener
 * volume. A setter stores and saves the switch before it applies the level, and Refresh applies
 * both levels again from storage. A level set before both mixer groups exist is skipped, so a
 * later Refresh has to supply it.
 */
#include "lib/ui_canvas_kit/audio/audio_master.h"

namespace zintra {

MuteFlag::MuteFlag(eng::AudioMixer& mixer) : _mixer(mixer) {
  _mixer.SetListenerVolume(kListenerVolume);
}

void MuteFlag::Set(MuteSource bits) {
  const auto b = static_cast<std::uint32_t>(bits);
  if (_source & b) return;
  const bool wasFree = _source == 0;
  _source |= b;
  if (wasFree && _source != 0) _mixer.SetListenerVolume(0);
}

void MuteFlag::Unset(MuteSource bits) {
  const auto b = static_cast<std::uint32_t>(bits);
  if (!(_source & b)) return;
  _source &= ~b;
  // The volume returns only once no bit is left, and releasing a source that isn't held has
  // already returned above.
  if (_source == 0) _mixer.SetListenerVolume(kListenerVolume);
}

// Leaves the held bits alone, so releasing the last source later still restores the volume.
void MuteFlag::Mute() {
  _mixer.SetListenerVolume(0);
}

void MuteFlag::Unmute() {
  _mixer.SetListenerVolume(kListenerVolume);
}

AudioMaster::AudioMaster(std::shared_ptr<eng::Sound> sound, std::shared_ptr<eng::PrefStore> prefs)
    : _sound(std::move(sound)),
      _prefs(std::move(prefs)),
      _bgmMuted(*_prefs, kBgmMuteKey, false),
      _sfxMuted(*_prefs, kSfxMuteKey, false),
      _mutes(_sound->Mixer()) {
  Refresh();
  _events = _sound->Mixer().Subscribe([this](eng::AudioEvent e) {
    if (e == eng::AudioEvent::FocusGained || e == eng::AudioEvent::OutputDeviceChanged) Refresh();
  });
}

void AudioMaster::Refresh() {
  InternalSetBgmMuted(BgmMuted());
  InternalSetSfxMuted(SfxMuted());
}

void AudioMaster::SetBgmMuted(bool muted) {
  _bgmMuted.Set(muted);
  _prefs->Save();
  InternalSetBgmMuted(muted);
}

void AudioMaster::SetSfxMuted(bool muted) {
  _sfxMuted.Set(muted);
  _prefs->Save();
  InternalSetSfxMuted(muted);
}

void AudioMaster::InternalSetBgmMuted(bool muted) {
  if (IsInitialized()) _sound->Mixer().SetFloat("BgmVolume", muted ? kOff : kBgmOn);
}

void AudioMaster::InternalSetSfxMuted(bool muted) {
  if (IsInitialized()) _sound->Mixer().SetFloat("SfxVolume", muted ? kOff : kSfxOn);
}

}  // namespace zintra
