// Short sounds: each described by an `SfxDef` (a clip with its volume, pitch and their jitter, where
// it starts and after what delay), played fire-and-forget on voices of the effects group that are
// reused once quiet. Effects asked for by address are defined once and kept for the run in the
// global cache; an address with no clip is logged once and plays nothing.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_source_component.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/tasks/task.h"
#include "lib/container/service_builder.h"
#include "lib/core/sampler.h"
#include "lib/ui_canvas_kit/audio/audio_master.h"

namespace zintra {

struct SfxDef {
  std::string clip;  // the clip's address
  float volume = 1;
  float volumeRandomness = 0;
  float pitch = 1;
  float pitchRandomness = 0;
  float startTime = 0;  // seconds into the clip
  float delay = 0;      // seconds before it sounds

  // mean × (1 − a bell-shaped offset of the randomness), exactly the mean without randomness.
  static float SampleRandom(float mean, float randomness, PseudoGaussian& jitter);
  float SampleVolume(PseudoGaussian& jitter) const { return SampleRandom(volume, volumeRandomness, jitter); }
  float SamplePitch(PseudoGaussian& jitter) const { return SampleRandom(pitch, pitchRandomness, jitter); }
};

// Definitions by address, for the whole run. A load that fails is answered with none, to every
// request waiting for it and to later ones, and logged once.
class GlobalSfxCache {
 public:
  static void DescribeService(wirra::ServiceBuilder<GlobalSfxCache>& s) {
    s.Constructor<std::shared_ptr<AudioMaster>>();
  }
  explicit GlobalSfxCache(std::shared_ptr<AudioMaster> master) : _master(std::move(master)) {}

  // A designer's definition for an address; without one, the clip of that address plays plainly.
  void Define(std::string address, SfxDef def);
  // The clip in memory, ready to play; none when the address has no clip that plays.
  const SfxDef* Load(std::string_view address);
  eng::Task<const SfxDef*> LoadAsync(std::string address);
  void Preload(std::string_view address) { Load(address); }
  bool Cached(std::string_view address) const { return _cache.contains(address); }

 private:
  std::shared_ptr<AudioMaster> _master;
  std::map<std::string, SfxDef, std::less<>> _defined;
  std::map<std::string, std::optional<SfxDef>, std::less<>> _cache;
};

class SfxPlayer {
 public:
  static void DescribeService(wirra::ServiceBuilder<SfxPlayer>& s) {
    s.Constructor<std::shared_ptr<AudioMaster>, std::shared_ptr<GlobalSfxCache>>();
  }
  SfxPlayer(std::shared_ptr<AudioMaster> master, std::shared_ptr<GlobalSfxCache> cache);
  ~SfxPlayer();

  // The voice it plays on; null when nothing plays (no definition, disposed, no mixer).
  eng::AudioSource* Play(const SfxDef* def);
  eng::AudioSource* LoadAndPlay(std::string_view address) { return Play(_cache->Load(address)); }
  void Preload(std::string_view address) { _cache->Preload(address); }
  GlobalSfxCache& Cache() { return *_cache; }
  std::size_t Voices() const { return _voices.size(); }
  void Dispose();
  bool IsDisposed() const { return _disposed; }

 private:
  std::shared_ptr<AudioMaster> _master;
  std::shared_ptr<GlobalSfxCache> _cache;
  std::vector<std::unique_ptr<eng::AudioSource>> _voices;
  PseudoGaussian _jitter;
  bool _disposed = false;
};

// Ambience and long effects: a voice of its own on a new object of the scene, which a fade out can
// end together with its object.
struct SfxDefUtils {
  // Playing at the definition's sampled volume (or the one given), looping if asked.
  static eng::AudioSourceComponent& Play(const SfxDef& def, eng::Scene& scene, PseudoGaussian& jitter,
                                         std::optional<float> volume = std::nullopt, bool loop = false);
  // From silence up to a sampled volume over `fadeIn` seconds.
  static eng::AudioSourceComponent& PlayWithFadeIn(const SfxDef& def, eng::Scene& scene,
                                                   PseudoGaussian& jitter, float fadeIn, bool loop);
  // Down to silence over `fadeOut` seconds, then the object goes.
  static void FadeOutAndDestroy(eng::AudioSourceComponent& source, float fadeOut);
};

// Plays one effect when enabled and another when disabled, each only when set.
class PlaySfxOnLifecycleEvent final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<PlaySfxOnLifecycleEvent>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<SfxPlayer> _player;
  std::string _playOnEnable, _playOnDisable;
};

}  // namespace zintra
