/*
 * Puts a line of text on a panel that switches itself off. SdkTipPanel passes the line to the
 * ToastMgr on the root it instantiated, or logs it while there is none. ToastMgr waits a frame,
 * sets the text and toggles the panel, and that toggle starts HidePanel's timer.
 */
#include "app/sdk_tip_panel.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tasks/scheduler.h"
#include "engine/templates/templates.h"
#include "engine/text/text.h"

namespace zintra {

namespace {
const eng::RegisterType<HidePanel> hidePanel;
const eng::RegisterType<ToastMgr> toastMgr;

eng::Routine HideLater(HidePanel& panel, float seconds) {
  // Unscaled time, so the panel still goes away while the game's time is slowed or stopped.
  co_await eng::Delay(seconds, eng::TimeBase::Unscaled);
  panel.DeActive();
}
}  // namespace

void HidePanel::Describe(eng::TypeBuilder<HidePanel>& t) {
  t.Base<eng::Component>().Field<&HidePanel::afterSeconds>("afterSeconds");
}

void HidePanel::DeActive() {
  GetObject().SetActive(false);
}

void HidePanel::OnEnable() {
  Run(HideLater(*this, afterSeconds));
}

void ToastMgr::Describe(eng::TypeBuilder<ToastMgr>& t) {
  t.Base<eng::Component>().Field<&ToastMgr::_panelPath>("panel").Field<&ToastMgr::_textPath>("text");
}

eng::Object* ToastMgr::Panel() const {
  return GetObject().Find(_panelPath);
}

eng::Text* ToastMgr::ToastText() const {
  eng::Object* o = GetObject().Find(_textPath);
  return o ? o->Get<eng::Text>() : nullptr;
}

void ToastMgr::Show(std::string message) {
  _pending = std::move(message);
  // Two calls before the next frame start one routine, and it shows the second message, since
  // `_pending` was overwritten.
  if (!std::exchange(_queued, true)) Run(ShowNextFrame());
}

eng::Routine ToastMgr::ShowNextFrame() {
  co_await eng::NextFrame();
  // Cleared before the early return below, so a missing panel doesn't keep later calls from
  // queuing.
  _queued = false;
  eng::Object* panel = Panel();
  if (!panel) co_return;
  if (auto* text = ToastText()) text->SetValue(_pending);
  panel->SetActive(false);  // shown again: its hiding starts over
  panel->SetActive(true);
}

void SdkTipPanel::Instantiate(eng::Templates& templates, eng::Loop& loop) {
  if (_toast) return;
  if (!templates.Has(kAddress)) {
    eng::LogWarning("[SdkTipPanel] no tip panel in the packaged data");
    return;
  }
  auto& root = templates.Instantiate(kAddress, loop.Persistent());
  if (auto* toast = root.Get<ToastMgr>()) _toast = eng::Ref<ToastMgr>(*toast);
}

void SdkTipPanel::Show(std::string message) {
  if (!_toast) {
    eng::LogInfo("[SdkTipPanel] {}", message);
    return;
  }
  _toast->Show(std::move(message));
}

}  // namespace zintra
