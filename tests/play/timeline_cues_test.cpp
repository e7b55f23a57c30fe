/*
 * Builds a one-second timeline in memory, plays it through a director on a stage placed in a fresh
 * scene, and checks what came out at the far end. Sounds are read from the driver's sound report,
 * the haptic from a captured log line, and the particles from the burst's own system. The report
 * and the burst are both cleared before play, so that what is found afterwards comes from the
 * markers.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/director.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "modules/timeline_utils/timeline_receivers.h"
#include "play.h"

namespace zintra::play {
namespace {

// Sets only what the markers share; the payload sits in a field that differs by kind, so the
// caller fills it in.
eng::TimelineMarker Marker(eng::MarkerKind kind, double time) {
  eng::TimelineMarker m;
  m.kind = kind;
  m.time = time;
  return m;
}

// A cut-scene's sound, haptic and particle markers reach the game: the effects are heard, the
// impact reaches the device, and the effect named by the marker plays.
TEST(TimelineCues, SoundHapticAndParticleMarkersReachTheGame) {
  Game game;
  game.ClearTitle();
  auto& app = game.Driver().App();
  game.Do("sound");  // what the start played is not this test's

  eng::TimelineAsset timeline;
  timeline.address = "cues";
  timeline.duration = 1;
  timeline.markers = {Marker(eng::MarkerKind::Sfx, 0.1), Marker(eng::MarkerKind::SfxDef, 0.2),
                      Marker(eng::MarkerKind::Taptic, 0.3), Marker(eng::MarkerKind::ParticlePlay, 0.4)};
  // Indexes follow the list above, so reordering it means renumbering these.
  timeline.markers[0].name = "Sfx_ButtonClick";
  timeline.markers[1].sound = "Sfx_Nonogram_Fill";
  timeline.markers[2].impact = 2;
  timeline.markers[3].target = "Burst";

  auto& scene = app.GetLoop().CreateScene("Cues");
  auto stage = eng::Object::Create("Stage");
  auto& director = stage->Add<eng::Director>();
  director.SetAsset(&timeline);
  // Added by type name and wired through the field's reflected address, so the cast must match the
  // field's declared type.
  auto& receiver = stage->Add(*eng::TypeDesc::Find("TimelineControlNotificationReceiver"));
  *static_cast<eng::Ref<eng::Director>*>(receiver.Type().FindField("director")->address(&receiver)) =
      director;
  auto& burst = eng::Place(app.GetTemplates().Build("effects/coin_burst"), stage.get(), nullptr, {},
                           eng::Activation::Active);
  // The key must equal the particle marker's target.
  director.SetReference("Burst", &burst);
  auto& particles = burst.GetRequired<eng::ParticleSystem>();
  eng::Place(
      stage, nullptr, &scene, [&](eng::Component& c) { app.Project().Inject(c); }, eng::Activation::Active);
  particles.Stop(true, /*clear=*/true);  // it waits for its marker

  std::vector<std::string> infos;
  const int sink = eng::AddLogSink([&](eng::LogLevel, std::string_view line) { infos.emplace_back(line); });
  director.Play();
  // Runs past the last marker, at 0.4, leaving the burst about 0.1 s to emit.
  auto answer = game.Do("wait 0.5");
  // The sink writes to a local by reference, so it must go before that does.
  eng::RemoveLogSink(sink);
  EXPECT_EQ(answer.Get("errors").Size(), 0u) << answer.Dump();
  auto effects = game.Do("sound").Get("sound").Get("effects");
  ASSERT_EQ(effects.Size(), 2u);
  EXPECT_EQ(effects.At(0).AsString(), "Sfx_ButtonClick");
  EXPECT_EQ(effects.At(1).AsString(), "Sfx_Nonogram_Fill");
  EXPECT_TRUE(std::any_of(infos.begin(), infos.end(), [](const std::string& l) {
    return l.find("haptics: impact heavy") != std::string::npos;
  }));
  EXPECT_TRUE(particles.IsAlive());
  EXPECT_FALSE(particles.Particles().empty()) << "the burst went off";
}

}  // namespace
}  // namespace zintra::play
