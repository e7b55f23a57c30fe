// Now and then a cat that shows no bubble thinks aloud: a short line rises over its head on a pill
// and fades. One thought at a time, 10 to 40 seconds apart, while the tower is shown.
#pragma once
#include <memory>

#include "engine/core/ref.h"
#include "engine/device/random.h"
#include "engine/scene/component.h"
#include "engine/tasks/routine.h"
#include "modules/localization/localization.h"

namespace eng {
class CanvasGroup;
class Graphic;
}  // namespace eng

namespace zintra {

class CatBubbleManager;
class TowerActor;

class CatRandomThoughtDaemon final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<CatRandomThoughtDaemon>& t);
  static constexpr float kOffsetY = 3.4f, kRise = 50, kRiseTime = 2, kFade = 0.5f, kShown = 1.5f;

  // `thought` is the pill on the in-world canvas, hidden until a cat thinks.
  void Init(eng::Object& thought, std::shared_ptr<CatBubbleManager> bubbles, TowerActor& tower,
            eng::Random& random);
  // One thought now, over the first cat that may have one; false when none may.
  bool TryThink();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::Routine Loop();
  bool Show(int floor);
  void HideThought();

  eng::Ref<eng::Object> _thought;
  eng::Ref<eng::CanvasGroup> _group;
  eng::Ref<eng::Graphic> _shadow;
  float _shadowAlpha = 1;
  std::shared_ptr<CatBubbleManager> _bubbles;
  eng::Ref<TowerActor> _tower;
  eng::Random* _random = nullptr;
  std::shared_ptr<loc::Localization> _words;
};

}  // namespace zintra
