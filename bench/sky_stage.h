// What the world benchmarks draw on: a frame loop through the shared renderer, with one world
// camera over the sky's colour.
#pragma once
#include "engine/render/camera.h"
#include "engine/render/draw_pass.h"
#include "engine/scene/loop.h"
#include "shared_renderer.h"

namespace bench {

struct SkyStage {
  eng::Loop loop;
  eng::DrawPass pass{SharedRenderer(), loop};
  eng::Camera world;

  SkyStage() {
    world.clear = eng::Color{0.75f, 0.9f, 0.96f, 1};
    pass.AddCamera(&world);
  }
};

}  // namespace bench
