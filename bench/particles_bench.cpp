// Particle effects as the game draws them: ten looping emitters of 200 particles each (2,000 alive),
// stepped, rebuilt and drawn through the draw pass at 1080 x 1920, beside the same scene with its
// emitters still (the frame's own cost) in the same run. Figures: median frame time, allocations a
// steady frame, draw calls.
#include <benchmark/benchmark.h>

#include "engine/particles/particle_system.h"
#include "engine/render/draw_pass.h"
#include "engine/scene/loop.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "frame_figures.h"
#include "shared_renderer.h"
#include "sky_stage.h"

namespace {

using namespace eng;

template <typename T>
void Set(ParticleSystem& p, const char* field, T value) {
  *static_cast<T*>(p.Type().FindField(field)->address(&p)) = std::move(value);
}

void BM_Particles(benchmark::State& state) {
  const bool running = state.range(0) != 0;
  Renderer& renderer = bench::SharedRenderer();
  bench::SkyStage stage;
  Loop& loop = stage.loop;
  Scene& scene = loop.CreateScene("Effects");

  // One sheet of four tiles on an atlas page, as the confetti has.
  static TexturePtr page = Texture::Create(256, 256);
  auto sheet = std::make_shared<Sprite>();
  sheet->texture = page;
  sheet->uv = sheet->innerUv = {0, 0, 0.5f, 0.125f};
  sheet->size = {128, 32};
  std::vector<ParticleSystem*> emitters;
  for (int i = 0; i < 10; ++i) {
    Object& o = scene.CreateObject(fmt::format("Emitter{}", i));
    o.GetTransform().SetLocalPosition(
        {static_cast<float>(i % 5) * 3.5f - 7, static_cast<float>(i / 5) * 12 - 6, 0});
    auto& p = o.Add<ParticleSystem>();
    Set(p, "looping", true);
    Set(p, "rate", 100.0f);
    Set(p, "lifetime", FloatRange{2, 2});
    Set(p, "startSpeed", FloatRange{2, 6});
    Set(p, "startSize", FloatRange{0.3f, 0.6f});
    Set(p, "startRotation", FloatRange{0, 360});
    Set(p, "angularVelocity", FloatRange{-300, 300});
    Set(p, "gravity", glm::vec2(0, -4));
    Set(p, "drag", 0.8f);
    Set(p, "startColor", ColorChoice{{Color::Hex("#F4846F"), Color::Hex("#FFC857"), Color::Hex("#6CC5A1")}});
    Set(p, "colorOverLife", Gradient{{0, Color::White()}, {0.8f, Color::White()}, {1, Color::Clear()}});
    Set(p, "sizeOverLife", LifeCurve{Curve::Through({{0, 0.5f}, {0.3f, 1}, {1, 0.8f}})});
    Set(p, "sprite", SpritePtr(sheet));
    Set(p, "tiles", glm::vec2(4, 1));
    Set(p, "frameMode", FrameMode::Random);
    p.SetMaxParticles(200);
    p.Stop(false, true);  // it played as it was added, before it was set up
    if (running) p.Play(false);
    emitters.push_back(&p);
  }

  auto frame = [&] {
    loop.Frame(1.0 / 60);
    renderer.Finish();
  };
  bench::TimeFrames(state, frame, /*warmup=*/150);  // past a lifetime: as many start as end
  std::size_t live = 0;
  for (auto* p : emitters) live += p->Particles().size();
  state.counters["particles"] = static_cast<double>(live);
  state.counters["draw_calls"] = renderer.Stats().drawCalls;
}

// Baseline first: the same emitters, still; then the figure, 2,000 particles alive.
BENCHMARK(BM_Particles)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
