// Components that hold an app-wide flag exactly while their object is enabled, so a popup or an
// overlay raises it by being open: the tower's widget UI switched off, a cut-scene's longtake, and
// chosen sides of the tower's widget groups hidden. The flags are counted, so screens may overlap.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/scene/component.h"
#include "modules/game_base/flag_scopes.h"
#include "modules/tower_shell/tower_flags.h"

namespace zintra {

class AUIDisableBehaviour final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<AUIDisableBehaviour>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<AUIDisableFlag> _flag;
};

class LongtakeFlagBehaviour final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<LongtakeFlagBehaviour>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<ILongtakeFlag> _longtakeFlag;
};

// Which of the tower's widget groups to hide.
enum class HideFlag : std::int32_t { Top = 1, Bottom = 2, Right = 4, Left = 8, All = 15 };

class WidgetHideBehaviour final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<WidgetHideBehaviour>& t);
  void SetHideFlags(int flags) { _hideFlags = flags; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  template <typename Op>
  void Each(Op op);
  int _hideFlags = static_cast<int>(HideFlag::All);  // bits of HideFlag
  std::shared_ptr<WidgetHideFlag> _flag;
};

}  // namespace zintra
