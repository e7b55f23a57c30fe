/*
 * Adapts shared screens to this edition through small components that do their work in Awake or on
 * a click. Each Describe lists the fields and services the engine fills in, and the Awake bodies
 * rely on those being in place.
 */
#include "modules/framework/regional_widgets.h"

#include "engine/device/device.h"
#include "engine/io/settings.h"

namespace zintra {

void AnchoredPositionYOffsetForChineseBuild::Describe(
    eng::TypeBuilder<AnchoredPositionYOffsetForChineseBuild>& t) {
  t.Base<eng::Component>()
      .Field<&AnchoredPositionYOffsetForChineseBuild::_target>("target", eng::Required)
      .Field<&AnchoredPositionYOffsetForChineseBuild::_offset>("offset");
}
void DestroySelfOnAndroidForChineseBuild::Describe(eng::TypeBuilder<DestroySelfOnAndroidForChineseBuild>& t) {
  t.Base<eng::Component>();
}
void GameCenterButtonForChineseBuild::Describe(eng::TypeBuilder<GameCenterButtonForChineseBuild>& t) {
  t.Base<eng::Component>();
}
void TapTapButtonForChineseBuild::Describe(eng::TypeBuilder<TapTapButtonForChineseBuild>& t) {
  t.Base<eng::Component>().InjectOptional<&TapTapButtonForChineseBuild::_settings>("settings");
}

namespace {
// These constants register the types during static initialization, before any scene code asks for
// them.
const eng::RegisterType<AnchoredPositionYOffsetForChineseBuild> offset;
const eng::RegisterType<DestroySelfOnAndroidForChineseBuild> destroySelf;
const eng::RegisterType<GameCenterButtonForChineseBuild> gameCenter;
const eng::RegisterType<TapTapButtonForChineseBuild> tapTap;
}  // namespace

// The offset is added to the current position, not assigned: y at -120 with an offset of 40
// becomes -80.
void AnchoredPositionYOffsetForChineseBuild::Awake() {
  if (!_target) return;
  _target->anchoredPosition.y += static_cast<float>(_offset);
  // anchoredPosition is written as a plain member, so the transform has to be told that it
  // changed.
  _target->SetDirty();
}

void TapTapButtonForChineseBuild::Awake() {
  auto* button = GetObject().Get<Clickable>();
  if (!button) return;
  // _clicked owns the connection, so it ends with this component, whose pointer the handler
  // captures. The setting is read at each click, and missing settings count as an empty value.
  _clicked = button->clicked.Connect([this] {
    const std::string url = _settings ? _settings->String(kUrlKey) : std::string();
    if (!url.empty() && eng::TheDevice().links) eng::TheDevice().links->Open(url);
  });
}

}  // namespace zintra
