/*
 * Slides the four HUD edge groups out and in as the hide flag's values change. Init builds a
 * tweener for each group given, and Start subscribes each edge of the flag to its SetImmersiveMode
 * method, which calls Hide or Show only if the state really changes. The tweeners keep that state
 * in Shown and stop running tweens before starting new ones, so a reversal midway continues from
 * the current position. The left edge also blocks the quest cells' message pops while it is away.
 */
#include "features/tower_widgets/widget_visibility_daemon.h"

#include "engine/scene/object.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "modules/game_base/flag_scopes.h"

namespace zintra {

namespace {
const eng::RegisterType<WidgetVisibilityDaemon> registered;

// The slot itself stays where the layout puts it; its first child is what slides. Gives null for
// an empty slot or a child without a RectTransform, and callers skip those.
eng::RectTransform* FirstChildRect(eng::Object& slot) {
  if (slot.Children().empty()) return nullptr;
  return dynamic_cast<eng::RectTransform*>(&slot.Children().front()->GetTransform());
}

void SetAnchoredX(eng::RectTransform& r, float x) {
  r.anchoredPosition.x = x;
  r.SetDirty();
}
}  // namespace

void TopBottomWidgetGroupTweener::Show() {
  Shown = true;
  if (!_target) return;
  _target->GetObject().SetActive(true);
  _tween.Kill();
  _tween = eng::Tweens::AnchorPosY(*_target, 0, 0.38f).SetEase(eng::EaseType::OutBack, 0.9f);
}

void TopBottomWidgetGroupTweener::Hide() {
  Shown = false;
  if (!_target) return;
  _tween.Kill();
  // Slid off the screen it stays active: what reads the top bar (the pencils' and the gold's
  // pills, the rewards that fly to them) finds it where it left.
  _tween = eng::Tweens::AnchorPosY(*_target, _hideY, 0.4f);
}

void SideWidgetGroupTweener::CollectMovers(bool lastFirst, float inactiveX) {
  _movers.clear();
  const auto& slots = _target->GetObject().Children();
  for (std::size_t k = 0; k < slots.size(); ++k) {
    // With three slots and lastFirst set, k = 0, 1, 2 visits slots 2, 1, 0. The order in _movers
    // later decides the delay of each button.
    eng::Object& slot = *slots[lastFirst ? slots.size() - 1 - k : k];
    eng::RectTransform* button = FirstChildRect(slot);
    if (!button) continue;
    if (slot.ActiveSelf())
      _movers.push_back(button);
    else
      SetAnchoredX(*button, inactiveX);
  }
}

void SideWidgetGroupTweener::Show() {
  Shown = true;
  if (!_target) return;
  eng::Object& group = _target->GetObject();
  group.SetActive(true);
  _fade.Kill();
  if (auto* canvasGroup = group.Get<eng::CanvasGroup>())
    _fade = eng::Tweens::Fade(*canvasGroup, 1, 0.35f).SetEase(eng::EaseType::OutQuad);
  CollectMovers(false, 0);
  // Stopped before the resize, which may shrink the list and drop handles of slides still running
  // from an earlier call.
  for (auto& t : _moves) t.Kill();
  _moves.resize(_movers.size());
  // Each button starts 0.02 s after the one before: the third waits 0.04 s and arrives 0.39 s
  // after the call.
  for (std::size_t i = 0; i < _movers.size(); ++i)
    _moves[i] = eng::Tweens::AnchorPosX(*_movers[i], 0, 0.35f)
                    .SetEase(eng::EaseType::OutBack, 1.5f)
                    .SetDelay(static_cast<float>(i) * kStagger);
}

void SideWidgetGroupTweener::Hide() {
  Shown = false;
  if (!_target) return;
  eng::Object& group = _target->GetObject();
  auto* canvasGroup = group.Get<eng::CanvasGroup>();
  _fade.Kill();
  for (auto& t : _moves) t.Kill();
  if (!group.ActiveInHierarchy()) {
    // Nothing would be seen: the hidden state at once.
    group.SetActive(false);
    if (canvasGroup) canvasGroup->alpha = 0;
    // Inactive slots are moved too, so a button whose slot is turned on before the next Show
    // slides in with the rest.
    for (const auto& slot : group.Children())
      if (auto* button = FirstChildRect(*slot)) SetAnchoredX(*button, _hideX);
    return;
  }
  if (canvasGroup) _fade = eng::Tweens::Fade(*canvasGroup, 0, 0.2f).SetEase(eng::EaseType::InQuad);
  CollectMovers(true, _hideX);
  _moves.resize(_movers.size());
  eng::Ref<eng::RectTransform> target = _target;
  for (std::size_t i = 0; i < _movers.size(); ++i) {
    _moves[i] = eng::Tweens::AnchorPosX(*_movers[i], _hideX, 0.23f)
                    .SetEase(eng::EaseType::OutBack)
                    .SetDelay(static_cast<float>(i) * kStagger);
    // All slides take equally long, so the one with the longest delay ends last and may switch the
    // group off. With five buttons that is 0.08 + 0.23 = 0.31 s, after the 0.2 s fade. The
    // callback holds its own reference to the group rather than the tweener, and checks it in case
    // the group is gone.
    if (i + 1 == _movers.size())
      _moves[i].OnComplete([target] {
        if (target) target->GetObject().SetActive(false);
      });
  }
}

void WidgetVisibilityDaemon::Describe(eng::TypeBuilder<WidgetVisibilityDaemon>& t) {
  t.Base<eng::Component>().InjectOptional<&WidgetVisibilityDaemon::_hideFlag>("hideFlag");
}

// A group passed as null keeps a tweener without a target, whose Show and Hide change nothing but
// Shown.
void WidgetVisibilityDaemon::Init(eng::RectTransform* top, eng::RectTransform* bottom,
                                  eng::RectTransform* right, eng::RectTransform* left,
                                  std::function<void(bool)> blockPops) {
  if (top) _top = TopBottomWidgetGroupTweener(*top, kTopY);
  if (bottom) _bottom = TopBottomWidgetGroupTweener(*bottom, kBottomY);
  if (right) _right = SideWidgetGroupTweener(*right, kRightX);
  if (left) _left = SideWidgetGroupTweener(*left, kLeftX);
  _blockPops = std::move(blockPops);
}

// The scopes are kept in _subscriptions so that they live as long as the daemon. Without a hide
// flag, the edges move only through direct calls to the SetImmersiveMode methods.
void WidgetVisibilityDaemon::Start() {
  if (!_hideFlag) return;
  _subscriptions.push_back(_hideFlag->Top.Prop().Subscribe([this](bool v) { SetImmersiveModeForTop(v); }));
  _subscriptions.push_back(
      _hideFlag->Bottom.Prop().Subscribe([this](bool v) { SetImmersiveModeForBottom(v); }));
  _subscriptions.push_back(
      _hideFlag->Right.Prop().Subscribe([this](bool v) { SetImmersiveModeForRight(v); }));
  _subscriptions.push_back(_hideFlag->Left.Prop().Subscribe([this](bool v) { SetImmersiveModeForLeft(v); }));
}

// Immersive is the opposite of shown, so equal values mean there is work to do: enable = true
// while Shown is true hides the group, and a repeated true finds Shown false and returns.
void WidgetVisibilityDaemon::SetImmersiveModeForTop(bool enable) {
  if (_top.Shown != enable) return;
  enable ? _top.Hide() : _top.Show();
}

void WidgetVisibilityDaemon::SetImmersiveModeForBottom(bool enable) {
  if (_bottom.Shown != enable) return;
  enable ? _bottom.Hide() : _bottom.Show();
}

void WidgetVisibilityDaemon::SetImmersiveModeForRight(bool enable) {
  if (_right.Shown != enable) return;
  enable ? _right.Hide() : _right.Show();
}

void WidgetVisibilityDaemon::SetImmersiveModeForLeft(bool enable) {
  if (_left.Shown != enable) return;
  if (enable) {
    _left.Hide();
    if (_blockPops) _blockPops(true);
  } else {
    _left.Show();
    // Hidden with the tower, nothing would pop meanwhile: the block lifts at once.
    if (IsActiveAndEnabled())
      Run(PopMessage());
    else if (_blockPops)
      _blockPops(false);
  }
}

eng::Routine WidgetVisibilityDaemon::PopMessage() {
  co_await eng::Delay(kPopDelay);
  // The edge may have been hidden again during the delay; the block set by that hide must then
  // stay.
  if (_left.Shown && _blockPops) _blockPops(false);
}

}  // namespace zintra
