// A loop with a scene, a shared animation library the test fills, and helpers to make curves.
#pragma once
#include <gtest/gtest.h>

#include "engine/animation/animation_library.h"
#include "engine/scene/loop.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace eng::test {

struct AnimationFixture : ::testing::Test {
  Loop loop;
  Scene& scene = loop.CreateScene("Test");
  std::shared_ptr<AnimationLibrary> library = std::make_shared<AnimationLibrary>();

  AnimationFixture() { AnimationLibrary::SetShared(library); }
  ~AnimationFixture() override { AnimationLibrary::SetShared(nullptr); }

  static ClipCurve Linear(std::string path, std::string component, std::string property,
                          std::vector<std::pair<float, float>> points) {
    return {std::move(path), std::move(component), std::move(property), Curve::Through(points, true)};
  }
  void Run(double seconds) {
    int frames = static_cast<int>(std::lround(seconds * 60));
    for (int i = 0; i < frames; ++i) loop.Frame(1.0 / 60);
  }
};

}  // namespace eng::test
