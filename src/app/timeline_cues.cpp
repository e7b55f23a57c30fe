#include "app/timeline_cues.h"

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "engine/scene/object.h"
#include "lib/container/container.h"
#include "lib/container/installers.h"

namespace zintra {
namespace {

class TimelineCues final : public ITimelineCues {
 public:
  TimelineCues(eng::Sound& sound, eng::Haptics& haptics) : _sound(sound), _haptics(haptics) {}

  // Effects are decoded once by the catalogue, so loading and playing is the same call; a clip that
  // cannot be played is reported by the catalogue under its address.
  void LoadAndPlaySound(const std::string& address) override { _sound.PlayEffect(address); }
  void PlaySoundDef(const std::string& address) override { _sound.PlayEffect(address); }

  void Impact(int strength) override {
    static constexpr eng::HapticImpact kStyles[] = {eng::HapticImpact::Light, eng::HapticImpact::Medium,
                                                    eng::HapticImpact::Heavy};
    _haptics.Impact(kStyles[std::clamp(strength, 0, 2)]);
  }

  void RestartParticles(eng::Object& effect) override {
    if (auto* particles = effect.Get<eng::ParticleSystem>()) particles->Restart();
  }

 private:
  eng::Sound& _sound;
  eng::Haptics& _haptics;
};

const wirra::RegisterInstaller installer{
    "project", "timeline cues", [](wirra::Container& c) {
      c.Bind(MakeTimelineCues(*c.Resolve<eng::Sound>(), *c.Resolve<eng::Haptics>()));
    }};

}  // namespace

std::shared_ptr<ITimelineCues> MakeTimelineCues(eng::Sound& sound, eng::Haptics& haptics) {
  return std::make_shared<TimelineCues>(sound, haptics);
}

}  // namespace zintra
