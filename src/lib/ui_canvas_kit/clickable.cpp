#include "lib/ui_canvas_kit/clickable.h"

#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"

namespace zintra {

void Clickable::Describe(eng::TypeBuilder<Clickable>& t) {
  t.Base<eng::Button>();
}

void PressSink::Describe(eng::TypeBuilder<PressSink>& t) {
  t.Base<eng::Component>().Field<&PressSink::_depth>("depth");
}

namespace {
const eng::RegisterType<Clickable> clickable;
const eng::RegisterType<PressSink> pressSink;
}  // namespace

void PressSink::Awake() {
  auto* button = GetObject().Get<eng::Button>();
  if (!button) return;
  _subscription = button->pressedChanged.Connect([this](bool pressed) {
    if (pressed == _sunk) return;
    _sunk = pressed;
    if (auto* rect = dynamic_cast<eng::RectTransform*>(&GetTransform())) {
      rect->anchoredPosition.y += pressed ? -_depth : _depth;
      rect->SetDirty();
    }
  });
}

}  // namespace zintra
