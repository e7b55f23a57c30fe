// A camera in the scene: it looks from its object's position, orthographically, at the layers of its
// culling mask, into the screen or a render target set from code. The draw pass renders every live one.
#pragma once
#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace eng {

class CameraComponent final : public Component {
 public:
  static void Describe(TypeBuilder<CameraComponent>& t);

  // The camera as it stands this frame (position from the object).
  const Camera& View();
  void SetTarget(RenderTargetPtr target) { _camera.target = std::move(target); }
  // The orthographic size: 16 shows the world's 18 units across the portrait canvas.
  float HalfHeight() const { return _halfHeight; }
  void SetHalfHeight(float h) { _halfHeight = h; }
  void SetOrder(int order) { _order = order; }
  void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }
  // None keeps what the target holds.
  void SetClear(std::optional<Color> color) {
    _clears = color.has_value();
    _clearColor = color.value_or(Color{0, 0, 0, 0});
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Camera _camera;
  int _order = 0;
  float _halfHeight = 16;
  std::uint32_t _cullingMask = ~0u;
  bool _clears = false;
  Color _clearColor{0, 0, 0, 0};
  std::size_t _slot = 0;
  friend class DrawPass;
};

}  // namespace eng
