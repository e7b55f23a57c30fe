// Flows that take the tower over clear the screen edge by edge through the widget hide flag; the
// daemon slides the matching HUD group away and back. The top and bottom groups move as one; a
// side group's buttons slide one after another, first slot first in and last slot first out.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scope.h"
#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"
#include "engine/tasks/routine.h"
#include "engine/tween/tween.h"

namespace zintra {

class WidgetHideFlag;

class TopBottomWidgetGroupTweener {
 public:
  TopBottomWidgetGroupTweener() = default;
  TopBottomWidgetGroupTweener(eng::RectTransform& target, float hideY) : _target(target), _hideY(hideY) {}
  void Show();
  void Hide();
  bool Shown = true;

 private:
  eng::Ref<eng::RectTransform> _target;
  float _hideY = 0;
  eng::Tween _tween;
};

class SideWidgetGroupTweener {
 public:
  static constexpr float kStagger = 0.02f;
  SideWidgetGroupTweener() = default;
  SideWidgetGroupTweener(eng::RectTransform& target, float hideX) : _target(target), _hideX(hideX) {}
  void Show();
  void Hide();
  bool Shown = true;

 private:
  // The buttons that slide: the first child of each slot that has one and is active; the others are
  // put at `x` at once.
  void CollectMovers(bool lastFirst, float inactiveX);

  eng::Ref<eng::RectTransform> _target;
  float _hideX = 0;
  eng::Tween _fade;
  std::vector<eng::Tween> _moves;
  std::vector<eng::RectTransform*> _movers;
};

class WidgetVisibilityDaemon final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<WidgetVisibilityDaemon>& t);
  static constexpr float kTopY = 450, kBottomY = -450, kRightX = 180, kLeftX = -180, kPopDelay = 0.2f;

  // The HUD's edge groups; `blockPops` stops and lets go the quest cells' message pops.
  void Init(eng::RectTransform* top, eng::RectTransform* bottom, eng::RectTransform* right,
            eng::RectTransform* left, std::function<void(bool)> blockPops = {});

  void SetImmersiveModeForTop(bool enable);
  void SetImmersiveModeForBottom(bool enable);
  void SetImmersiveModeForRight(bool enable);
  void SetImmersiveModeForLeft(bool enable);
  bool LeftShown() const { return _left.Shown; }

 protected:
  void Start() override;

 private:
  eng::Routine PopMessage();

  std::shared_ptr<WidgetHideFlag> _hideFlag;
  TopBottomWidgetGroupTweener _top, _bottom;
  SideWidgetGroupTweener _right, _left;
  std::function<void(bool)> _blockPops;
  std::vector<eng::Scope> _subscriptions;
};

}  // namespace zintra
