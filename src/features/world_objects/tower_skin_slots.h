// The parts of the tower a skin draws: the sky behind it, the lobby at its foot and the roof on top.
// Switching the skin replaces the three while the tower is shown; the boxes and cats stay.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "modules/game_asset/tower_skin_cache.h"

namespace eng {
class Templates;
}

namespace zintra {

class TowerSkinSlots {
 public:
  // Copies a template under a parent, injected before it wakes.
  using Instantiate = std::function<eng::Object&(std::string_view address, eng::Object& parent)>;

  TowerSkinSlots(eng::Templates& templates, Instantiate instantiate, const eng::Camera& camera,
                 std::function<void()> bushRustle);
  void Init(eng::Object& bg, eng::Object& lobby, eng::Object& roof);
  // The set's sky, lobby and roof in place of what the slots held.
  void Switch(const TowerSkinRoofSet& set);
  // The skin's lobby stands beside its roof: "tower_skins/day_roof" has "tower_skins/day_lobby".
  static std::string LobbyOf(const TowerSkinRoofSet& set);

  eng::Object* BG() const { return _bg.Get(); }
  eng::Object* Lobby() const { return _lobby.Get(); }
  eng::Object* Roof() const { return _roof.Get(); }

 private:
  static void Clear(eng::Object& slot);

  eng::Templates& _templates;
  Instantiate _instantiate;
  const eng::Camera& _camera;
  std::function<void()> _bushRustle;
  eng::Ref<eng::Object> _bg, _lobby, _roof;
};

}  // namespace zintra
