// A loop with one scene, and a component with authored colour and alpha fields to fade.
#pragma once
#include <gtest/gtest.h>

#include "engine/scene/loop.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"

namespace eng::test {

class Tinted : public Component {
 public:
  static void Describe(TypeBuilder<Tinted>& t) {
    t.Base<Component>().Field<&Tinted::color>("color").OnChange<&Tinted::Touch>();
  }
  Color color;
  int changes = 0;
  void Touch() { ++changes; }
};

class Grouped : public Component {
 public:
  static void Describe(TypeBuilder<Grouped>& t) {
    t.Base<Component>().Field<&Grouped::alpha>("alpha").Field<&Grouped::label>("label");
  }
  float alpha = 1;
  std::string label;
};

struct TweenFixture : ::testing::Test {
  Loop loop;
  Scene& scene = loop.CreateScene("Test");
  Object& object = scene.CreateObject("Box");
  Transform& transform = object.GetTransform();

  // Whole frames of 1/60 s until `seconds` have passed.
  void Run(double seconds) {
    int frames = static_cast<int>(std::lround(seconds * 60));
    for (int i = 0; i < frames; ++i) loop.Frame(1.0 / 60);
  }
};

}  // namespace eng::test
