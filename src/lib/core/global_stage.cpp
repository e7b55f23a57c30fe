/*
 * Creates the inactive stage object and uses it as a staging place: copies and new canvases are
 * made under it, set up, and only then moved to their real parent. An object under an inactive
 * parent does not wake, so the order of make, configure and move is what keeps half-built objects
 * from starting.
 */
#include "lib/core/global_stage.h"

#include <stdexcept>

#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "engine/ui/canvas.h"

namespace zintra {

namespace {
const eng::RegisterType<HUDRoot> hudRoot;
const eng::RegisterType<CanvasRegisterBehaviour> canvasMarker;

// Anchors on opposite corners with a zero sizeDelta make the rect exactly as large as its parent.
// An object with a plain transform is left as it is.
void Expand(eng::Object& object) {
  if (auto* rect = dynamic_cast<eng::RectTransform*>(&object.GetTransform())) {
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    rect->anchoredPosition = {0, 0};
    rect->SetDirty();
  }
}
}  // namespace

void CanvasRegisterBehaviour::Describe(eng::TypeBuilder<CanvasRegisterBehaviour>& t) {
  t.Base<eng::Component>().Field<&CanvasRegisterBehaviour::canvasType>("canvasType");
}

GlobalStage::GlobalStage(eng::Scene& persistent) {
  auto& stage = persistent.CreateObject("Stage", nullptr, true);
  stage.SetActive(false);
  if (auto* rect = dynamic_cast<eng::RectTransform*>(&stage.GetTransform())) {
    rect->sizeDelta = {1080, 1920};
    rect->SetDirty();
  }
  _stage = eng::Ref<eng::Object>(stage);
}

eng::Object& GlobalStage::Get() const {
  if (!_stage) throw std::logic_error("the stage has gone with the program's scenes");
  return *_stage;
}

eng::Object& GlobalStage::InstantiateThroughStageInactive(const eng::Object& original,
                                                          eng::Object& destination) const {
  // The copy is itself made inactive, so moving it under an active destination does not wake it.
  eng::Object& copy = eng::Copy(original, Get(), {}, eng::Activation::Inactive);
  copy.SetParent(&destination);
  return copy;
}

eng::Object& CanvasFactory::Create(const GlobalStage& stage, eng::Object& hudRoot, int sortingOrder) {
  auto& canvas = stage.Get().GetScene()->CreateObject("", &stage.Get(), true);
  canvas.SetLayer(eng::Canvas::kUiLayer);
  Expand(canvas);
  auto& c = canvas.Add<eng::Canvas>();
  c.overrideSorting = true;
  c.sortingOrder = sortingOrder;
  // The move comes last: under an active HUD root the canvas can wake here, and by now its layer,
  // size and sorting are set.
  canvas.SetParent(&hudRoot);
  return canvas;
}

}  // namespace zintra
