/*
 * Runs the hint button's look and its delayed nudge, and plays the reveal of hinted cells. The
 * button keeps one deadline, _focusAt, which RenewFocusTimer sets, ForceDisableFocus clears and
 * Update turns into a pulse. Hinter is a coroutine that locks the input, sets markers one by one,
 * crosses the cells in model and view, then shrinks the markers away.
 */
#include "features/nonogram_game/level/hint_button.h"

#include "engine/audio/sound.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "features/nonogram_game/board/board_view.h"
#include "features/nonogram_game/level/nonogram_game_context.h"

namespace zintra::nonogram {

namespace {
const eng::RegisterType<HintButtonControl> buttonType;
const eng::RegisterType<Hinter> hinterType;
constexpr double kFocusDelay = 18;
}  // namespace

void HintButtonControl::Describe(eng::TypeBuilder<HintButtonControl>& t) {
  t.Base<eng::Component>()
      .Field<&HintButtonControl::_canvasGroup>("canvasGroup", eng::Required)
      .Field<&HintButtonControl::_amountContainer>("amountContainer", eng::Required)
      .Field<&HintButtonControl::_amountText>("amountText", eng::Required)
      .Field<&HintButtonControl::_adIcon>("adIcon", eng::Required)
      .Field<&HintButtonControl::_focus>("focus")
      .Field<&HintButtonControl::_button>("button", eng::Required);
}

void HintButtonControl::UpdateAmount(int items) {
  _amountContainer->SetActive(items != 0);
  _adIcon->SetActive(items == 0);
  _amountText->SetValue(std::to_string(items));
}

void HintButtonControl::SetActive(bool active) {
  // _isActive starts true, so without _isInitialized a first SetActive(true) would return here and
  // never start the timer.
  if (_isInitialized && _isActive == active) return;
  _isInitialized = true;
  _isActive = active;
  // Only the look changes: clicks still arrive, and the level checks IsActive to answer them with
  // a notice.
  _canvasGroup->alpha = active ? 1 : 0.7f;
  ForceDisableFocus();
  if (active) RenewFocusTimer();
}

void HintButtonControl::RenewFocusTimer() {
  if (!_isActive) return;
  ForceDisableFocus();
  auto* s = eng::Scheduler::Current();
  // Called at 40 s, the nudge is due at 58 s.
  _focusAt = (s ? s->Time().time : 0) + kFocusDelay;
}

void HintButtonControl::ForceDisableFocus() {
  _focusAt = -1;
  if (_focus) {
    // The pulse loops without end, so it's killed before the scale is put back; otherwise it would
    // go on writing its own.
    eng::Tweens::Kill(_focus->GetTransform());
    _focus->GetTransform().SetLocalScale({1, 1, 1});
    _focus->SetActive(false);
  }
}

void HintButtonControl::Update(const eng::FrameTime& time) {
  if (_focusAt < 0 || time.time < _focusAt) return;
  // Cleared first, so the pulse starts once per deadline.
  _focusAt = -1;
  // The nudge: a soft pulse until the next progress or tap.
  if (_focus) {
    _focus->SetActive(true);
    eng::Tweens::Scale(_focus->GetTransform(), 1.15f, 0.5f)
        .SetLoops(-1, eng::LoopType::Yoyo)
        .SetEase(eng::EaseType::InOutSine);
  }
}

void Hinter::Describe(eng::TypeBuilder<Hinter>& t) {
  t.Base<eng::Component>().Field<&Hinter::_marker>("marker", eng::AssetAddress);
}

// Cells and view are taken by value because they're used after the waits; the context is a
// reference and must outlive the task.
eng::Task<> Hinter::ApplyHintsWithEffectAsync(std::vector<int> cells, NonogramGameContext& context,
                                              eng::Ref<BoardView> view) {
  auto* input = eng::Input::Current();
  if (input) input->SetActive(false);
  // Unlocks in a destructor, so the input comes back however the coroutine ends.
  struct Unlock {
    eng::Input* input;
    ~Unlock() {
      if (input) input->SetActive(true);
    }
  } unlock{input};
  const int n = context.Level().Size();
  std::vector<eng::Ref<eng::Object>> markers;
  for (int cell : cells) {
    // Without a view, templates or a marker address the markers are skipped, but the cells below
    // are still crossed.
    if (!view || !context.services.templates || _marker.empty()) break;
    auto& marker = context.services.templates->Instantiate(_marker, view->GetObject());
    auto& rect = static_cast<eng::RectTransform&>(marker.GetTransform());
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.anchoredPosition = BoardView::GetCellCenter(cell, n);
    rect.sizeDelta = {100, 100};
    rect.SetLocalScale({0.7f, 0.7f, 1});
    rect.SetDirty();
    if (auto* g = marker.Get<eng::Graphic>()) g->SetColor(context.Chipset()[ColorChip::Hint_Cell]);
    if (!marker.Children().empty())
      if (auto* icon = marker.Children().front()->Get<eng::Graphic>())
        icon->SetColor(context.Chipset()[ColorChip::Hint_Icon]);
    eng::Tweens::Scale(rect, 1, 0.2f).SetEase(eng::EaseType::OutBack);
    markers.emplace_back(&marker);
    eng::TheDevice().haptics.Impact(eng::HapticImpact::Light);
    if (auto* sound = eng::SharedSound()) sound->PlayEffect("Sfx_Nonogram_Hint");
    // Three cells take 0.36 s here plus the 0.6 s below, so the crosses come after about a second.
    co_await eng::Delay(0.12);
  }
  co_await eng::Delay(0.6);
  // Straight into the model: a hint counts no guess and starts no analysis (it never fills a cell).
  for (int cell : cells) {
    context.Board().Fill(cell, FillState::Negative);
    if (view) view->Fill(cell, FillState::Negative);
  }
  co_await eng::NextFrame();
  for (auto& m : markers) {
    if (!m) continue;
    eng::Tweens::Scale(m->GetTransform(), 0.7f, 0.2f);
    // The callback runs after this loop, and needs its own copy: m refers into a local vector
    // that's gone by then.
    eng::Ref<eng::Object> gone = m;
    eng::Tweens::Interval(0.2f).OnComplete([gone] {
      if (gone) gone->Destroy();
    });
  }
}

}  // namespace zintra::nonogram
