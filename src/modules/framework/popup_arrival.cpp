/*
 * Plays a popup's entrance through tweens on its transform and optional canvas group, and puts
 * both back to rest when it is disabled. With the defaults, scale runs from 0.85 to 1 in 0.3 s and
 * the fade ends halfway, at 0.15 s.
 */
#include "modules/framework/popup_arrival.h"

#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"

namespace zintra {

void PopupArrival::Describe(eng::TypeBuilder<PopupArrival>& t) {
  t.Base<eng::Component>()
      .Field<&PopupArrival::_uiGroup>("uiGroup")
      .Field<&PopupArrival::_scaleFrom>("scaleFrom")
      .Field<&PopupArrival::_duration>("duration")
      .Field<&PopupArrival::_fadeDuration>("fadeDuration");
}

namespace {
const eng::RegisterType<PopupArrival> registered;
}

void PopupArrival::OnEnable() {
  auto& t = GetTransform();
  // A tween left from an earlier showing would go on writing the scale over the start value set
  // next.
  eng::Tweens::Kill(t);
  t.SetLocalScale({_scaleFrom, _scaleFrom, 1});
  eng::Tweens::Scale(t, {1, 1, 1}, _duration).SetEase(eng::EaseType::OutBack);
  if (_uiGroup) {
    eng::Tweens::Kill(*_uiGroup);
    _uiGroup->alpha = 0;
    eng::Tweens::Fade(*_uiGroup, 1, _fadeDuration);
  }
}

void PopupArrival::OnDisable() {
  eng::Tweens::Kill(GetTransform());
  GetTransform().SetLocalScale({1, 1, 1});
  if (_uiGroup) {
    eng::Tweens::Kill(*_uiGroup);
    _uiGroup->alpha = 1;
  }
}

}  // namespace zintra
