/*
 * Ties the mixer, the clip catalogue and the music pool together, and plays tunes and effects by
 * address. Construction goes in a fixed order: mixer, catalogue, layout, then the pool, which is
 * given the music group the layout has set. A change of tune gives the pool's voices back to fade
 * and rents one for the new tune, while effects use their own list of voices. Fades advance only
 * through Update.
 */
#include "engine/audio/sound.h"

#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace eng {
namespace {
Sound* shared = nullptr;
}

void SetSharedSound(Sound* sound) {
  shared = sound;
}
Sound* SharedSound() {
  return shared;
}

Sound::Sound(AudioOutput output, const std::filesystem::path& folder)
    : _mixer(std::make_unique<AudioMixer>(output)), _clips(std::make_unique<ClipCatalog>(*_mixer, folder)) {
  const auto layout = folder / "AudioMaster.mixer";
  // A folder without a layout logs nothing here; both groups then stay null.
  if (std::ifstream in(layout); in) {
    std::ostringstream text;
    text << in.rdbuf();
    LoadLayout(text.str(), layout.string());
  }
  _musicPool = std::make_unique<AudioSourcePool>(*_mixer, _musicGroup);
}

Sound::Sound(AudioOutput output, std::shared_ptr<PackagedSource> source)
    : _mixer(std::make_unique<AudioMixer>(output)), _clips(std::make_unique<ClipCatalog>(*_mixer, source)) {
  try {
    if (auto text = source->Read("AudioMaster", "AudioMaster.mixer"))
      LoadLayout(*text, source->Where("AudioMaster", "AudioMaster.mixer"));
    else
      LogError("the mixer layout \"AudioMaster\" is missing from {}",
               source->Where("AudioMaster", "AudioMaster.mixer"));
  } catch (const std::exception& e) {
    LogError("the mixer layout cannot be read: {}", e.what());
  }
  _musicPool = std::make_unique<AudioSourcePool>(*_mixer, _musicGroup);
}

void Sound::LoadLayout(const std::string& text, const std::string& where) {
  _mixer->LoadLayout(text, where);
  // Position alone decides: the first group found is music and the second effects, whatever their
  // names or roles.
  auto groups = _mixer->FindMatchingGroups("Master/");
  if (groups.size() >= 2) {
    _musicGroup = groups[0];
    _effectsGroup = groups[1];
  } else {
    LogError("{}: the master group needs the music group and then the effects group", where);
  }
}

Sound::~Sound() {
  if (shared == this) shared = nullptr;
  // Voices before the clips and the mixer they play through.
  _effects.clear();
  _musicPool.reset();
}

void Sound::PlayMusic(std::string_view address, float volume, double fadeIn) {
  if (address == _music) return;
  _musicPool->ReturnFadeOutAll(1);
  // Recorded before the load, so a tune that failed is not tried again when asked for repeatedly;
  // the old one fades out all the same.
  _music = address;
  auto clip = _clips->Load(address);
  if (clip->State() == ClipState::Failed) return;
  AudioSource* source = _musicPool->RentReuse(clip);
  source->SetLoop(true);
  _musicPool->FadeIn(source, volume, fadeIn, 0);
  // A reclaimed voice may still be playing and then goes on from where it is; a fresh one has to
  // be started.
  if (!source->IsPlaying()) source->Play();
}

void Sound::StopMusic(double fadeOut) {
  _music.clear();
  _musicPool->ReturnFadeOutAll(fadeOut);
}

AudioSource* Sound::PlayEffect(std::string_view address, float volume, float pitch) {
  auto clip = _clips->Load(address);
  if (clip->State() == ClipState::Failed) return nullptr;
  AudioSource* voice = nullptr;
  for (auto& v : _effects) {
    if (!v->IsPlaying()) {
      voice = v.get();
      break;
    }
  }
  // The list grows only when every voice is busy. It keeps ownership, and a later effect may take
  // over the returned voice once it has ended.
  if (!voice) voice = _effects.emplace_back(_mixer->CreateSource(_effectsGroup)).get();
  voice->SetClip(clip);
  voice->SetTime(0);
  voice->SetVolume(volume);
  voice->SetPitch(pitch);
  voice->Play();
  return voice;
}

void Sound::Update(double unscaledSeconds) {
  _musicPool->Update(unscaledSeconds);
  _mixer->Update(unscaledSeconds);
}

}  // namespace eng
