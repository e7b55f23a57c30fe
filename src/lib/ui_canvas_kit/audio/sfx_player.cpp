/*
 * Turns effect definitions into sound along two routes. An address is resolved by the cache once,
 * to a definition or a remembered failure, and the player puts the result on a quiet voice from
 * its pool, which grows when all are busy. The static helpers bypass both cache and pool and give
 * the sound an object of its own in the scene. A component at the end feeds its enable and disable
 * events into the first route.
 */
#include "lib/ui_canvas_kit/audio/sfx_player.h"

#include "engine/audio/clip_catalog.h"
#include "engine/reflect/type.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "lib/core/logger.h"

namespace zintra {

namespace {
constexpr Logger kLog("GlobalSfxCache");
}

// A mean of 0.8 with a drawn offset of 0.25 gives 0.8 × 0.75 = 0.6. Zero randomness returns before
// drawing, so it leaves the generator's sequence untouched.
float SfxDef::SampleRandom(float mean, float randomness, PseudoGaussian& jitter) {
  return randomness == 0 ? mean : mean * (1 - jitter.Next(randomness));
}

void GlobalSfxCache::Define(std::string address, SfxDef def) {
  // Forgets the settled answer, even a failure, so that the next Load sees the new definition.
  // Pointers that Load returned earlier for this address end here.
  _cache.erase(address);
  _defined.insert_or_assign(std::move(address), std::move(def));
}

const SfxDef* GlobalSfxCache::Load(std::string_view address) {
  // An entry without a value is a remembered failure: it answers null without asking the catalogue
  // or logging again.
  if (auto it = _cache.find(address); it != _cache.end()) return it->second ? &*it->second : nullptr;
  SfxDef def;
  if (auto d = _defined.find(address); d != _defined.end())
    def = d->second;
  else
    def.clip = std::string(address);
  // The catalogue reads and decodes at once: the definition is either ready or failed, never left
  // loading for a later request to wait on.
  auto& clips = _master->Sound().Clips();
  std::optional<SfxDef> entry;
  if (!clips.Has(def.clip)) {
    kLog.Error("no effect under the address \"{}\"", def.clip);
  } else if (auto clip = clips.Load(def.clip);
             clip->State() != eng::ClipState::Failed && clip->LoadAudioData()) {
    entry = std::move(def);
  }  // a clip that does not decode is reported by the catalogue under its address
  // Kept under the address asked for, which may differ from the clip's. Map nodes do not move, so
  // the returned pointer survives later insertions.
  auto [it, _] = _cache.emplace(std::string(address), std::move(entry));
  return it->second ? &*it->second : nullptr;
}

eng::Task<const SfxDef*> GlobalSfxCache::LoadAsync(std::string address) {
  co_return Load(address);
}

SfxPlayer::SfxPlayer(std::shared_ptr<AudioMaster> master, std::shared_ptr<GlobalSfxCache> cache)
    : _master(std::move(master)), _cache(std::move(cache)) {
  _voices.reserve(8);
}

SfxPlayer::~SfxPlayer() {
  Dispose();
}

void SfxPlayer::Dispose() {
  _disposed = true;
  _voices.clear();
}

eng::AudioSource* SfxPlayer::Play(const SfxDef* def) {
  if (!def || _disposed || !_master->IsInitialized()) return nullptr;
  auto clip = _master->Sound().Clips().Load(def->clip);
  if (clip->State() == eng::ClipState::Failed) return nullptr;
  eng::AudioSource* voice = nullptr;
  // The first quiet voice is taken over, so a pointer returned by an earlier Play may come to
  // carry another effect.
  for (auto& v : _voices) {
    if (!v->IsPlaying()) {
      voice = v.get();
      break;
    }
  }
  if (!voice) voice = _voices.emplace_back(_master->Sound().Mixer().CreateSource(_master->Sfx())).get();
  voice->SetClip(clip);
  voice->SetTime(def->startTime);
  voice->SetVolume(def->SampleVolume(_jitter));
  voice->SetPitch(def->SamplePitch(_jitter));
  voice->SetLoop(false);
  voice->Play(def->delay);
  return voice;
}

eng::AudioSourceComponent& SfxDefUtils::Play(const SfxDef& def, eng::Scene& scene, PseudoGaussian& jitter,
                                             std::optional<float> volume, bool loop) {
  auto& source = scene.CreateObject(def.clip).Add<eng::AudioSourceComponent>();
  source.SetClip(def.clip);
  // Tests for presence, not for zero: a given volume of 0 means silence and draws no sample.
  source.SetVolume(volume ? *volume : def.SampleVolume(jitter));
  source.SetPitch(def.SamplePitch(jitter));
  source.SetLoop(loop);
  source.Play(def.delay);
  return source;
}

eng::AudioSourceComponent& SfxDefUtils::PlayWithFadeIn(const SfxDef& def, eng::Scene& scene,
                                                       PseudoGaussian& jitter, float fadeIn, bool loop) {
  auto& source = Play(def, scene, jitter, 0.f, loop);
  eng::Tweens::Field(source, "volume", def.SampleVolume(jitter), fadeIn);
  return source;
}

void SfxDefUtils::FadeOutAndDestroy(eng::AudioSourceComponent& source, float fadeOut) {
  // The object may be destroyed before the fade ends, so the callback checks a reference to it.
  eng::Ref<eng::Object> object(source.GetObject());
  eng::Tweens::Field(source, "volume", 0, fadeOut).OnComplete([object] {
    if (object) object->Destroy();
  });
}

void PlaySfxOnLifecycleEvent::Describe(eng::TypeBuilder<PlaySfxOnLifecycleEvent>& t) {
  t.Base<eng::Component>()
      .Field<&PlaySfxOnLifecycleEvent::_playOnEnable>("playOnEnable", eng::AssetAddress)
      .Field<&PlaySfxOnLifecycleEvent::_playOnDisable>("playOnDisable", eng::AssetAddress)
      .InjectOptional<&PlaySfxOnLifecycleEvent::_player>("player");
}

void PlaySfxOnLifecycleEvent::OnEnable() {
  if (_player && !_playOnEnable.empty()) _player->LoadAndPlay(_playOnEnable);
}

void PlaySfxOnLifecycleEvent::OnDisable() {
  if (_player && !_playOnDisable.empty()) _player->LoadAndPlay(_playOnDisable);
}

namespace {
const eng::RegisterType<PlaySfxOnLifecycleEvent> lifecycle;
}

}  // namespace zintra
