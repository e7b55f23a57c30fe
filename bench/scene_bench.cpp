// A busy screen drawn the way the game draws it: sprite renderers and text components in a scene,
// moved every frame, through the draw pass and a camera at 1080 x 1920; beside a light screen of a
// tenth as many in the same run. Figures: median frame time, draw calls, allocations a steady frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>

#include "alloc/allocation_counter.h"
#include "engine/render/draw_pass.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/loop.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "frame_figures.h"
#include "shared_renderer.h"
#include "shared_text.h"
#include "sky_stage.h"

namespace {

using namespace eng;

// Sixteen one-unit sprites on one 512 x 512 page, as an atlas gives them.
std::vector<SpritePtr> AtlasSprites() {
  static TexturePtr page = Texture::Create(512, 512);
  std::vector<SpritePtr> sprites;
  for (int i = 0; i < 16; ++i) {
    auto s = std::make_shared<Sprite>();
    s->texture = page;
    glm::vec2 lo(static_cast<float>(i % 4) * 0.25f, static_cast<float>(i / 4) * 0.25f);
    s->uv = s->innerUv = {lo.x, lo.y, lo.x + 0.25f, lo.y + 0.25f};
    s->size = {128, 128};
    s->pivot = {64, 64};
    s->pixelsPerUnit = 128;
    sprites.push_back(std::move(s));
  }
  return sprites;
}

void BM_DrawScene(benchmark::State& state) {
  const int sprites = static_cast<int>(state.range(0)), texts = static_cast<int>(state.range(1));
  Renderer& renderer = bench::SharedRenderer();
  TextSystem& textSystem = bench::SharedTextSystem();
  bench::SkyStage stage;
  Loop& loop = stage.loop;
  Scope attached = textSystem.Attach(loop, &renderer);
  Scene& scene = loop.CreateScene("Busy");

  std::mt19937 random(7);
  std::uniform_real_distribution<float> x(-9, 9), y(-16, 16), v(-0.05f, 0.05f);
  const auto atlas = AtlasSprites();
  Object& floors = scene.CreateObject("Floors");
  std::vector<Transform*> moving;
  std::vector<glm::vec2> velocity;
  for (int i = 0; i < sprites; ++i) {
    Object& o = scene.CreateObject(fmt::format("Sprite{}", i), &floors);
    o.GetTransform().SetLocalPosition({x(random), y(random), 0});
    auto& r = o.Add<SpriteRenderer>();
    r.SetSprite(atlas[static_cast<std::size_t>(i) % atlas.size()]);
    r.SetOrder(i % 3 == 0 ? 1 : 0);  // two depths, as floors and the things on them
    moving.push_back(&o.GetTransform());
    velocity.emplace_back(v(random), v(random));
  }
  auto canvas = Object::Create("Canvas");
  canvas->GetTransform().SetLocalScale(glm::vec3(1.0f / 60));  // canvas units to world units
  for (int i = 0; i < texts; ++i) {
    auto& text = bench::AddSampleText(*canvas, i);
    // Above the sprites, as a template sets it.
    *static_cast<int*>(text.Type().FindField("order")->address(&text)) = 2;
  }
  scene.Attach(canvas);

  auto frame = [&] {
    for (std::size_t i = 0; i < moving.size(); ++i) {
      glm::vec3 p = moving[i]->LocalPosition();
      p.x += velocity[i].x;
      p.y += velocity[i].y;
      if (p.x < -9 || p.x > 9) velocity[i].x = -velocity[i].x;
      if (p.y < -16 || p.y > 16) velocity[i].y = -velocity[i].y;
      moving[i]->SetLocalPosition(p);
    }
    loop.Frame(1.0 / 60);
    renderer.Finish();
  };
  bench::TimeFrames(state, frame, /*warmup=*/5);
  state.counters["draw_calls"] = renderer.Stats().drawCalls;
}

// Baseline first: 200 sprites and 20 texts; then the figure, 2,000 sprites and 200 texts.
BENCHMARK(BM_DrawScene)->Args({200, 20})->Args({2000, 200})->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
