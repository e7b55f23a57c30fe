// The pointer guide of tutorials: a layer over the HUD darkens the screen around one spot, points at
// it, and waits for the tap; the tap fades the layer away and tells the tutorial to go on.
#pragma once
#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "engine/templates/templates.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/sprite_image.h"
#include "modules/framework/input_locks.h"
#include "modules/framework/interruption_lock.h"
#include "modules/framework/screen_builder.h"

namespace zintra {

// Zero fields (and no sprite) keep what the template has.
struct PointerGuideOption {
  float pointerDistance = 0;
  float pointerAngle = 0;  // degrees, the pointer turned about the spot
  eng::SpritePtr vignetteSprite;
  glm::vec2 vignetteSize{0};
};

class PointerGuideLayer final : public eng::Component, public eng::IPointerClickHandler {
 public:
  static void Describe(eng::TypeBuilder<PointerGuideLayer>& t);
  static constexpr float kFadeIn = 0.3f, kFadeOut = 0.6f;

  void SetContainerPosition(glm::vec2 world);
  void SetPointerDistance(float distance);
  void SetPointerAngle(float degrees);
  void SetVignetteSprite(eng::SpritePtr sprite);
  void SetVignetteSize(glm::vec2 size);
  void SetPointerActive(bool value);
  void SetCallback(std::function<void()> callback) { _callback = std::move(callback); }
  void ApplyOption(const PointerGuideOption& opt);
  bool Dismissed() const { return _dismissed; }

  void OnPointerClick(eng::PointerEventData&) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::Ref<eng::Object> _container;
  eng::Ref<eng::CanvasGroup> _uiGroup;
  eng::Ref<eng::SpriteImage> _vignetteImage;
  eng::Ref<eng::Object> _pointer, _pointerContainer;
  std::function<void()> _callback;
  bool _dismissed = false;
};

class PointerGuider {
 public:
  static constexpr const char* kAddress = "PointerGuideLayer";

  PointerGuider(ScreenBuilder build, std::shared_ptr<InputLock> inputLock,
                std::shared_ptr<InterruptionLock> interruptionLock, eng::Object& hudRoot);
  ~PointerGuider() { Dispose(); }

  void Prewarm() {}  // templates are read at once
  // Input stays locked while the layer is made.
  eng::Task<eng::Ref<PointerGuideLayer>> CreateAsync(glm::vec2 pointerPosition, PointerGuideOption opt);
  PointerGuideLayer& Create(glm::vec2 pointerPosition, const PointerGuideOption& opt);
  // Points at the object's place on the canvas and calls back on the tap.
  void Create(const eng::Object& target, std::function<void()> callback, PointerGuideOption opt = {});
  void Dispose();

 private:
  ScreenBuilder _build;
  std::shared_ptr<InputLock> _inputLock;
  eng::Ref<eng::Object> _hudRoot;
  eng::Ref<PointerGuideLayer> _inst;
};

}  // namespace zintra
