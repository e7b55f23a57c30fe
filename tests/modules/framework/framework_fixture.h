// A frame loop with input, events and layout (no drawing), the baked templates handed to the screen
// machinery, a popup canvas, and the app-wide locks, back key and spinner, as the game composes them.
#pragma once
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/ui_system.h"
#include "modules/framework/back_key_dispatcher.h"
#include "modules/framework/input_locks.h"
#include "modules/framework/interruption_lock.h"
#include "modules/framework/screen_builder.h"
#include "modules/framework/spinner.h"
#include "modules/framework/tooltip.h"
#include "packaged_data.h"

namespace zintra::test {

struct FrameworkTest : ::testing::Test {
  eng::Loop loop;
  eng::Input input{loop};
  eng::EventSystem events{input};
  eng::UiSystem ui{loop, nullptr};
  eng::Templates templates{eng::test::PackagedData()};  // as the game finds them, through the catalog
  std::shared_ptr<eng::Templates> shared{std::shared_ptr<void>(), &templates};
  ScreenBuilder build{shared};
  eng::Scene& scene = loop.CreateScene("Test");
  eng::Object& canvas = MakeCanvas();
  std::shared_ptr<BackKeyLock> backKeyLock = std::make_shared<BackKeyLock>();
  std::shared_ptr<BackKeyDispatcher> backKeys = std::make_shared<BackKeyDispatcher>(*backKeyLock);
  std::shared_ptr<InputLock> inputLock = std::make_shared<InputLock>(backKeyLock);
  std::shared_ptr<InterruptionLock> interruptions = std::make_shared<InterruptionLock>();
  std::shared_ptr<Spinner> spinner = std::make_shared<Spinner>(inputLock, interruptions, shared);
  eng::Scope tick = loop.AddHook(eng::Phase::Update, 0, [this](const eng::FrameTime&) {
    backKeys->Tick(input.KeyWentDown(eng::Key::Back));
  });

  FrameworkTest() {
    input.SetScreen({540, 960});
    Tooltipper::Instance().SetTemplates(shared);
  }
  ~FrameworkTest() override {
    Tooltipper::Instance().SetTemplates(nullptr);
    EXPECT_FALSE(TouchLock::IsLocked()) << "a test left the touch lock held";
  }

  eng::Object& MakeCanvas() {
    auto& root = scene.CreateObject("PopupCanvas", nullptr, true);
    root.Add<eng::Canvas>().sortingOrder = 30;
    root.Add<eng::GraphicRaycaster>();
    return root;
  }
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) loop.Frame(1.0 / 60);
  }
  void Seconds(double s) { Frame(static_cast<int>(s * 60 + 0.5)); }
  void Back() {
    input.PressKey(eng::Key::Back);
    Frame();
  }
  // Canvas units (1080 x 1920, y up) to the test screen's pixels.
  void TapCanvas(glm::vec2 p) {
    const glm::vec2 pixel{p.x * 0.5f, (1920 - p.y) * 0.5f};
    input.Down(pixel);
    input.Up(pixel);
    Frame();
  }
};

}  // namespace zintra::test
