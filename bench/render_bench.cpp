// Drawing a busy screen: sprites from one atlas and text-sized glyph quads at 1080 x 1920, beside a
// light screen in the same run. Figures: median frame time, draw calls, allocations a steady frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>

#include "alloc/allocation_counter.h"
#include "engine/render/renderer.h"
#include "frame_figures.h"
#include "shared_renderer.h"

namespace {

using namespace eng;

struct Scene {
  TexturePtr atlas = Texture::Create(512, 512);
  TexturePtr glyphs = Texture::Create(256, 256, TextureFormat::Alpha8);
  std::vector<Mesh> meshes;
  std::vector<DrawItem> items;
  std::vector<glm::vec2> velocity;

  Scene(int sprites, int texts) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-9, 9), y(-16, 16), v(-0.05f, 0.05f), u(0, 0.75f);
    meshes.resize(sprites + texts);
    for (int i = 0; i < sprites + texts; ++i) {
      Mesh& m = meshes[i];
      DrawItem d;
      d.mesh = &m;
      if (i < sprites) {
        float u0 = u(random), v0 = u(random);
        m.AddQuad({-0.5f, -0.5f}, {0.5f, 0.5f}, {u0, v0}, {u0 + 0.25f, v0 + 0.25f});
        d.texture = atlas.get();
        d.order = i % 3 == 0 ? 1 : 0;  // two depths, as floors and the things on them
      } else {
        for (int g = 0; g < 8; ++g) {  // a word of eight glyphs, 32 canvas units high
          m.AddQuad({g * 0.3f, 0}, {g * 0.3f + 0.28f, 0.5f}, {g / 8.0f, 0}, {g / 8.0f + 0.1f, 0.1f},
                    {91, 70, 54, 255});
        }
        d.texture = glyphs.get();
        d.order = 2;
      }
      d.transform[3] = glm::vec4(x(random), y(random), 0, 1);
      items.push_back(d);
      velocity.emplace_back(v(random), v(random));
    }
  }

  void Move() {
    for (std::size_t i = 0; i < items.size(); ++i) {
      glm::vec4& p = items[i].transform[3];
      p.x += velocity[i].x;
      p.y += velocity[i].y;
      if (p.x < -9 || p.x > 9) velocity[i].x = -velocity[i].x;
      if (p.y < -16 || p.y > 16) velocity[i].y = -velocity[i].y;
    }
  }
};

void BM_DrawScreen(benchmark::State& state) {
  Renderer& renderer = bench::SharedRenderer();
  Scene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  Camera world;
  world.clear = Color{0.75f, 0.9f, 0.96f, 1};
  const Camera* cameras[] = {&world};
  auto frame = [&] {
    renderer.BeginFrame();
    scene.Move();
    for (const auto& d : scene.items) renderer.Submit(d);
    renderer.Render(cameras);
    renderer.Present();
    renderer.Finish();
  };
  bench::TimeFrames(state, frame, /*warmup=*/5);
  state.counters["draw_calls"] = renderer.Stats().drawCalls;
}

// Baseline first: a light screen of 200 sprites and 20 words; then the figure, 2,000 and 200.
BENCHMARK(BM_DrawScreen)->Args({200, 20})->Args({2000, 200})->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
