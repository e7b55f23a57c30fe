// The sky behind the tower, hung under the view: it fills a taller or shorter screen, and what
// hangs high in it sinks a little as the camera climbs, so the sky seems far away.
#pragma once
#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace zintra {

class WorldBG final : public eng::Component, public eng::ILateUpdate {
 public:
  static void Describe(eng::TypeBuilder<WorldBG>& t);
  static constexpr float kClimb = 180;

  // The height of `Top` over the view's middle for a camera at `cameraY`.
  static float TopY(float initialSize, float cameraY) {
    const float t = std::fmin(std::fmax(cameraY, 0.f), kClimb) / kClimb;
    return initialSize + 0.5f * (1 - t);
  }
  // `full` fills the view, `top` and `bottom` hang from its edges.
  void Init(const eng::Camera& camera, eng::Object* full, eng::Object* top, eng::Object* bottom);
  void LateUpdate(const eng::FrameTime&) override { Refresh(); }

 protected:
  void OnEnable() override { Refresh(); }

 private:
  void Refresh();

  const eng::Camera* _camera = nullptr;
  eng::Ref<eng::Object> _full, _top, _bottom;
  glm::vec3 _fullScale{1};
  float _initialSize = 16;
  float _lastSize = std::numeric_limits<float>::quiet_NaN();
  float _lastY = std::numeric_limits<float>::quiet_NaN();
};

}  // namespace zintra
