// The project's fixed UI sorting orders and engine layers, and the world camera's size for a screen.
#pragma once
#include <cstdint>

namespace zintra {

struct UISortingOrder {
  static constexpr int Activity = 10, CatClipNonogram = 11, Dialog = 20, Popup = 30, InstantMoneyWidget = 40,
                       Effect = 50;
};

enum class LayerIndex : int {
  Default = 0,
  UI = 5,
  Background = 7,
  ChoreItem = 8,
  CatActor = 9,
  AUI = 10,
  WorldTouchable = 11
};

struct LayerMask {
  static constexpr std::uint32_t ToMask(LayerIndex l) { return 1u << (int(l) & 31); }
  static constexpr bool Contains(std::uint32_t mask, LayerIndex l) { return (mask & ToMask(l)) != 0; }
  // What a tap may hit: UI, chore items, cat actors, world UI and touchable world objects.
  static constexpr std::uint32_t AllInteractable = 3872;
};
static_assert(LayerMask::AllInteractable ==
              (LayerMask::ToMask(LayerIndex::UI) | LayerMask::ToMask(LayerIndex::ChoreItem) |
               LayerMask::ToMask(LayerIndex::CatActor) | LayerMask::ToMask(LayerIndex::AUI) |
               LayerMask::ToMask(LayerIndex::WorldTouchable)));

// 16 on a 9:16 portrait screen; a wider screen sees less height, a taller one more.
constexpr float CameraOrthoSize(float screenWidth, float screenHeight) {
  return 16.0f * 0.5625f / (screenWidth / screenHeight);
}

}  // namespace zintra
