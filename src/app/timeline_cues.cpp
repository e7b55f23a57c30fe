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
  TimelineCues(std::shared_ptr<SfxPlayer> effects, std::shared_ptr<Taptic> taptic)
      : _effects(std::move(effects)), _taptic(std::move(taptic)) {}

  // An effect's definition is made once by address and kept; one without a clip is told once.
  void LoadAndPlaySound(const std::string& address) override { _effects->LoadAndPlay(address); }
  void PlaySoundDef(const std::string& address) override { _effects->LoadAndPlay(address); }

  // Silent while the player has turned haptics off.
  void Impact(int strength) override { _taptic->Impact(ImpactFeedback(std::clamp(strength, 0, 2))); }

  void RestartParticles(eng::Object& effect) override {
    if (auto* particles = effect.Get<eng::ParticleSystem>()) particles->Restart();
  }

 private:
  std::shared_ptr<SfxPlayer> _effects;
  std::shared_ptr<Taptic> _taptic;
};

const wirra::RegisterInstaller installer{
    "project", "timeline cues",
    [](wirra::Container& c) { c.Bind(MakeTimelineCues(c.Resolve<SfxPlayer>(), c.Resolve<Taptic>())); }};

}  // namespace

std::shared_ptr<ITimelineCues> MakeTimelineCues(std::shared_ptr<SfxPlayer> effects,
                                                std::shared_ptr<Taptic> taptic) {
  return std::make_shared<TimelineCues>(std::move(effects), std::move(taptic));
}

}  // namespace zintra
