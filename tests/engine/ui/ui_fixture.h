// A frame loop with the input, the event system and the UI's layout pass (no drawing), and a
// root canvas in canvas units, and small functions that make coloured rectangles under it.
#pragma once
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/ui_system.h"

namespace eng::test {

struct UiTest : ::testing::Test {
  Loop loop;
  Input input{loop};
  EventSystem events{input};
  UiSystem ui{loop, nullptr};
  Scene& scene = loop.CreateScene("Test");
  Object& root = scene.CreateObject("Canvas", nullptr, true);
  Canvas& canvas = root.Add<Canvas>();
  GraphicRaycaster& raycaster = root.Add<GraphicRaycaster>();

  UiTest() { input.SetScreen({540, 960}); }

  // A rectangle anchored in its parent; with anchors apart it stretches (size is then the delta).
  Object& Rect(const char* name, Object& parent, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 position,
               glm::vec2 size, bool graphic = true) {
    Object& o = scene.CreateObject(name, &parent, true);
    auto& r = static_cast<RectTransform&>(o.GetTransform());
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    r.anchoredPosition = position;
    r.sizeDelta = size;
    r.SetDirty();
    if (graphic) o.Add<Graphic>();
    return o;
  }
  Object& Box(const char* name, Object& parent, glm::vec2 centre, glm::vec2 size, bool graphic = true) {
    return Rect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, centre, size, graphic);
  }
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) loop.Frame(1.0 / 60);
  }
  // What a tap at a canvas point hits first, by name.
  std::string HitAt(glm::vec2 canvasPoint) {
    RaycastResult top;
    return events.RaycastTop(canvasPoint, top) ? top.GetObject()->Name() : "-";
  }
  // Window pixels at the test's screen, for input.
  void Tap(glm::vec2 pixel) {
    input.Down(pixel);
    input.Up(pixel);
    Frame();
  }
};

}  // namespace eng::test
