// The winter skin's sled: while the player looks at the sky high over the roof it slides across for
// a while, then rests for a longer pause. It waits for the tower: on the title it never shows.
#pragma once
#include <memory>

#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/tasks/routine.h"

namespace zintra {

class WinterSledController final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<WinterSledController>& t);
  static constexpr float kStartDelay = 3, kPoll = 0.5f, kAboveRoof = 6.5f, kShown = 12, kPause = 30;

  // Whether the camera looks high enough over the roof at `roofY` for the sled.
  static bool SeesSky(const eng::Camera& camera, float roofY) {
    return (camera.cullingMask & 1u) != 0 && camera.position.y >= roofY + kAboveRoof;
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::Routine Loop();
  eng::Object* FindTower() const;

  eng::Ref<eng::Object> _target;
  std::shared_ptr<eng::Camera> _worldCamera;
};

}  // namespace zintra
