// One dark layer at the bottom of the popup canvas, shown while any holder asks for it: popups that
// share one dimming instead of their own. Touches pass as soon as the last holder leaves.
#pragma once
#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "engine/ui/sprite_image.h"

namespace zintra {

class SharedPopupBgManager {
 public:
  static constexpr float kAlpha = 0.77f, kFade = 0.15f;
  explicit SharedPopupBgManager(eng::Object& parent) : _parent(parent) {}

  void Set(bool immediate);
  void Unset();
  bool Shown() const { return _target && _target->GetObject().ActiveSelf(); }

 private:
  void Init();
  eng::Ref<eng::Object> _parent;
  eng::Ref<eng::SpriteImage> _target;
  int _flag = 0;
};

class SharedPopupBgActiveScopeBehaviour final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<SharedPopupBgActiveScopeBehaviour>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool _immediate = false;
  std::shared_ptr<SharedPopupBgManager> _sharedPopupBgManager;
};

}  // namespace zintra
