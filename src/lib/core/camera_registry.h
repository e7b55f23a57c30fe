// The cameras that code anywhere may need: the world camera, the HUD camera and the camera that
// renders a screen into a texture. An empty slot is filled by a search of the loaded scenes, which
// the owner supplies; a camera still missing after it is none, for the caller to handle.
#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include <glm/glm.hpp>

#include "engine/render/camera.h"
#include "lib/core/toggles.h"

namespace zintra {

enum class CameraType : std::uint8_t { World, HUD, ScreenRt01 };

class CameraRegistry {
 public:
  using Search = std::function<void(CameraRegistry&)>;  // registers what it finds
  explicit CameraRegistry(Search search = {}) : _search(std::move(search)) {}
  eng::Camera* Get(CameraType type);
  eng::Camera* World() { return Get(CameraType::World); }
  eng::Camera* HUD() { return Get(CameraType::HUD); }
  void Register(CameraType type, eng::Camera* camera) { Slot(type) = camera; }
  // Empties the slot, whatever it holds.
  void Unregister(CameraType type) { Slot(type) = nullptr; }
  // Stores the registry's camera into `target` when they differ, and says so.
  bool CompareGet(CameraType type, eng::Camera*& target);
  // The point of the HUD camera's world that shows `world` (through the view).
  glm::vec2 WorldToHUD(glm::vec2 world);

 private:
  eng::Camera*& Slot(CameraType type) { return _slots.at(std::size_t(type)); }
  Search _search;
  std::array<eng::Camera*, 3> _slots{};
};

// Hides the world camera while any full-screen UI covers it: it draws nothing, and the HUD camera
// clears to the world's background instead. Holds count per world camera: a new world camera
// starts a new count, and a token of the old one is ignored.
class WorldCameraDisableFlag {
 public:
  struct Token {
    eng::Camera* worldCamera = nullptr;
    bool IsValid() const { return worldCamera != nullptr; }
  };
  explicit WorldCameraDisableFlag(CameraRegistry& cameras) : _cameras(cameras) {}
  [[nodiscard]] Token Set();
  void Unset(Token token);

 private:
  CameraRegistry& _cameras;
  eng::Camera* _world = nullptr;
  eng::Camera* _hud = nullptr;
  ToggleCounter _holders;
  std::uint32_t _worldMask = 0;
};

}  // namespace zintra
