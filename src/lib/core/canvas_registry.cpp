#include "lib/core/canvas_registry.h"

#include "lib/core/logger.h"
#include "lib/core/ui_layers.h"

namespace zintra {
namespace {
constexpr Logger kLog("CanvasRegistry");
}

int CanvasRegistry::SortingOrder(CanvasType type) {
  return type == CanvasType::Effect ? UISortingOrder::Effect : UISortingOrder::Popup;
}

eng::Object& CanvasRegistry::Get(CanvasType type) {
  auto& slot = _slots.at(std::size_t(type));
  if (!slot && _search) _search(*this);
  if (!slot) {
    kLog.Error("Searched entire scenes but the given canvas not found: {}",
               type == CanvasType::Effect ? "Effect" : "Popup");
    slot = &_factory(SortingOrder(type));
  }
  return *slot;
}

}  // namespace zintra
