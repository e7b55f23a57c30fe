/*
 * Raises an injected flag when a component is enabled and lowers it when the component is
 * disabled, one Set matched by one Unset. The injections are optional, and without a flag the
 * components do nothing. WidgetHideBehaviour chooses among four side flags by a bit mask and sends
 * both directions through one helper, so they share the same mapping.
 */
#include "modules/game_ui_base/hide_flag_behaviours.h"

#include "engine/reflect/type_builder.h"

namespace zintra {

void AUIDisableBehaviour::Describe(eng::TypeBuilder<AUIDisableBehaviour>& t) {
  t.Base<eng::Component>().InjectOptional<&AUIDisableBehaviour::_flag>("flag");
}

void LongtakeFlagBehaviour::Describe(eng::TypeBuilder<LongtakeFlagBehaviour>& t) {
  t.Base<eng::Component>().InjectOptional<&LongtakeFlagBehaviour::_longtakeFlag>("longtakeFlag");
}

void WidgetHideBehaviour::Describe(eng::TypeBuilder<WidgetHideBehaviour>& t) {
  t.Base<eng::Component>()
      .Field<&WidgetHideBehaviour::_hideFlags>("hideFlags")
      .InjectOptional<&WidgetHideBehaviour::_flag>("flag");
}

namespace {
const eng::RegisterType<AUIDisableBehaviour> auiDisable;
const eng::RegisterType<LongtakeFlagBehaviour> longtake;
const eng::RegisterType<WidgetHideBehaviour> widgetHide;
}  // namespace

void AUIDisableBehaviour::OnEnable() {
  if (_flag) _flag->Set();
}

void AUIDisableBehaviour::OnDisable() {
  if (_flag) _flag->Unset();
}

void LongtakeFlagBehaviour::OnEnable() {
  if (_longtakeFlag) _longtakeFlag->Set();
}

void LongtakeFlagBehaviour::OnDisable() {
  if (_longtakeFlag) _longtakeFlag->Unset();
}

// Applies op to the flag of each side whose bit is in _hideFlags: 5 is 1 + 4, so Top and Right.
// The mask is read afresh on each call, so it has to stay the same from enable to disable for the
// counts to balance.
template <typename Op>
void WidgetHideBehaviour::Each(Op op) {
  // This has to come first, since the table below takes addresses inside *_flag.
  if (!_flag) return;
  const std::pair<HideFlag, ReactiveToggleFlag*> sides[] = {{HideFlag::Top, &_flag->Top},
                                                            {HideFlag::Bottom, &_flag->Bottom},
                                                            {HideFlag::Right, &_flag->Right},
                                                            {HideFlag::Left, &_flag->Left}};
  for (auto [bit, flag] : sides)
    if (_hideFlags & static_cast<int>(bit)) op(*flag);
}

void WidgetHideBehaviour::OnEnable() {
  Each([](ReactiveToggleFlag& f) { f.Set(); });
}

void WidgetHideBehaviour::OnDisable() {
  Each([](ReactiveToggleFlag& f) { f.Unset(); });
}

}  // namespace zintra
