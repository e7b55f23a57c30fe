// The effect and popup canvases. An empty slot is filled by a search of the loaded scenes; when
// that finds none, the miss is logged and a canvas is made at the type's sorting order, so a
// lookup always gives a canvas.
#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "engine/scene/object.h"

namespace zintra {

enum class CanvasType : std::uint8_t { Effect, Popup };

class CanvasRegistry {
 public:
  using Search = std::function<void(CanvasRegistry&)>;            // registers what it finds
  using Factory = std::function<eng::Object&(int sortingOrder)>;  // a full-size canvas under the HUD
  CanvasRegistry(Search search, Factory factory) : _search(std::move(search)), _factory(std::move(factory)) {}
  eng::Object& Get(CanvasType type);
  eng::Object& Effect() { return Get(CanvasType::Effect); }
  eng::Object& Popup() { return Get(CanvasType::Popup); }
  void Register(CanvasType type, eng::Object* canvas) { _slots.at(std::size_t(type)) = canvas; }
  void Unregister(CanvasType type) { _slots.at(std::size_t(type)) = nullptr; }
  static int SortingOrder(CanvasType type);

 private:
  Search _search;
  Factory _factory;
  std::array<eng::Object*, 2> _slots{};
};

}  // namespace zintra
