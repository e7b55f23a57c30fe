/*
 * Loads dialog panels on demand and shares them, with the holder object under the root recording
 * the state of each. A holder without children means a load is running, one with a child is ready,
 * and one that vanishes tells waiting requests that the load failed. The typed getters go through
 * the same path and then check the panel's class.
 */
#include "modules/scenario/dialog/dialog_singleton.h"

#include "engine/core/errors.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/tasks/scheduler.h"
#include "engine/templates/templates.h"
#include "engine/ui/canvas.h"
#include "lib/container/container.h"
#include "modules/framework/back_key_receiver.h"
#include "modules/scenario/dialog/dialog_panel_simple.h"
#include "modules/scenario/dialog/dialog_panel_zoom.h"

namespace zintra::scenario {

// The container is kept by reference and has to outlive this service; the other parts are shared.
DialogSingleton::DialogSingleton(wirra::Container& container, std::shared_ptr<eng::Object> root,
                                 std::shared_ptr<BackKeyDispatcher> backKeys,
                                 std::shared_ptr<eng::Templates> templates)
    : _container(container),
      _root(std::move(root)),
      _backKeys(std::move(backKeys)),
      _templates(std::move(templates)) {}

void DialogSingleton::DescribeService(wirra::ServiceBuilder<DialogSingleton>& s) {
  s.Constructor<wirra::Container&, wirra::Named<std::shared_ptr<eng::Object>, "DialogRoot">,
                std::shared_ptr<BackKeyDispatcher>, std::shared_ptr<eng::Templates>>();
}

namespace {
// Destroyed children are passed over, so the holder of a failed load does not count as a running
// one.
eng::Object* ChildNamed(eng::Object& parent, const std::string& name) {
  for (const auto& child : parent.Children())
    if (child->Name() == name && !child->IsDestroyed()) return child.get();
  return nullptr;
}
// The holder must already have a child; the first one carries the panel.
eng::Ref<DialogPanelBase> PanelIn(eng::Object& holder) {
  auto* panel = holder.Children().front()->Get<DialogPanelBase>();
  if (!panel) throw std::logic_error("no dialog panel in " + holder.Path());
  return eng::Ref<DialogPanelBase>(panel);
}
}  // namespace

eng::Task<eng::Ref<DialogPanelBase>> DialogSingleton::GetAsync(std::string address) {
  if (eng::Object* holder = ChildNamed(*_root, address)) {
    // The holder can be destroyed while this request waits, which a plain reference would not
    // show.
    eng::Ref<eng::Object> held(*holder);
    // An earlier request is loading it: wait for the panel, or for the holder to go with a failed load.
    while (held && held->Children().empty()) co_await eng::NextFrame();
    if (!held) throw std::runtime_error("the dialog \"" + address + "\" could not be loaded");
    co_return PanelIn(*held);
  }
  auto holderOwned = eng::Object::Create(address, true);
  eng::Object& holder = *holderOwned;
  // Kept inactive, so nothing in it appears while the panel is being set up.
  holder.SetActive(false);
  holder.SetLayer(eng::Canvas::kUiLayer);
  // Attached before the first wait, so a second request for the same address finds this holder
  // instead of starting another load.
  holder.SetParent(_root.get());
  if (auto* rect = holder.Get<eng::RectTransform>()) {
    // Anchors at opposite corners with no extra size make the holder fill its parent.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    rect->anchoredPosition = {0, 0};
  }
  eng::Ref<eng::Object> held(holder);
  eng::Ref<DialogPanelBase> panel;
  try {
    co_await eng::NextFrame();  // the load completes on the next frame, as the catalog's loads do
    if (!held) throw eng::CancelledError("the dialog root went while its panel loaded");
    eng::Object& copy = _container.InstantiateTemplateDeactivated(*_templates, address, *held);
    auto* found = copy.Get<DialogPanelBase>();
    if (!found) throw std::logic_error("the template \"" + address + "\" holds no dialog panel");
    panel = eng::Ref<DialogPanelBase>(found);
  } catch (...) {
    // The holder may itself be what disappeared, so it is tested before it is destroyed.
    if (held) held->Destroy();
    throw;
  }
  // There is no wait from the panel's creation to the return, so a request polling frame by frame
  // sees it fully prepared.
  panel->Cleanup();
  eng::Object& copy = panel->GetObject();
  auto& receiver = copy.Add<BackKeyReceiver>();
  receiver.Connect(_backKeys, BackKeyReceiver::FindTargetDelegate(copy));
  // The panel is switched off before its holder is switched on; in the other order it could appear
  // before being shown.
  copy.SetActive(false);
  held->SetActive(true);
  co_return panel;
}

eng::Task<eng::Ref<DialogPanelSimple>> DialogSingleton::GetSimpleAsync() {
  eng::Ref<DialogPanelBase> panel = co_await GetAsync(kSimple);
  auto* simple = dynamic_cast<DialogPanelSimple*>(panel.Get());
  if (!simple) throw std::logic_error("the dialog \"DialogSimple\" is not a simple panel");
  co_return eng::Ref<DialogPanelSimple>(simple);
}

eng::Task<eng::Ref<DialogPanelZoom>> DialogSingleton::GetZoomAsync() {
  eng::Ref<DialogPanelBase> panel = co_await GetAsync(kZoom);
  // The address alone does not prove the class, since the template decides which panel it holds.
  auto* zoom = dynamic_cast<DialogPanelZoom*>(panel.Get());
  if (!zoom) throw std::logic_error("the dialog \"DialogZoom\" is not a zoom panel");
  co_return eng::Ref<DialogPanelZoom>(zoom);
}

}  // namespace zintra::scenario
