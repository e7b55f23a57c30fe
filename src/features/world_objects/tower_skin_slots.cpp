/*
 * Fills three slots, sky, lobby and roof, from a skin's set. Switch empties each slot and
 * instantiates the new part under it, then wires up what the part needs: a WorldBG on the sky and,
 * through TowerLobby::Attach, the bushes of the lobby. Init has to come first, since a slot
 * without an object is passed over.
 */
#include "features/world_objects/tower_skin_slots.h"

#include "engine/templates/templates.h"
#include "features/world_objects/tower_lobby.h"
#include "features/world_objects/world_bg.h"

namespace zintra {

TowerSkinSlots::TowerSkinSlots(eng::Templates& templates, Instantiate instantiate, const eng::Camera& camera,
                               std::function<void()> bushRustle)
    : _templates(templates),
      _instantiate(std::move(instantiate)),
      _camera(camera),
      _bushRustle(std::move(bushRustle)) {}

void TowerSkinSlots::Init(eng::Object& bg, eng::Object& lobby, eng::Object& roof) {
  // The slots are containers: Switch replaces only their children, so these references serve from
  // skin to skin.
  _bg = eng::Ref<eng::Object>(bg);
  _lobby = eng::Ref<eng::Object>(lobby);
  _roof = eng::Ref<eng::Object>(roof);
}

std::string TowerSkinSlots::LobbyOf(const TowerSkinRoofSet& set) {
  std::string address = set.roofPrefab;
  constexpr std::string_view kRoof = "_roof";
  if (address.ends_with(kRoof)) address.replace(address.size() - kRoof.size(), kRoof.size(), "_lobby");
  return address;
}

void TowerSkinSlots::Clear(eng::Object& slot) {
  // Gone from the picture at once; destroyed at the end of the frame.
  for (const auto& child : slot.Children()) {
    child->SetActive(false);
    child->Destroy();
  }
}

void TowerSkinSlots::Switch(const TowerSkinRoofSet& set) {
  if (_bg) {
    Clear(*_bg);
    auto& sky = _instantiate(set.bgPrefab, *_bg);
    sky.Add<WorldBG>().Init(_camera, sky.Find("Sky"), sky.Find("Top"), sky.Find("Bottom"));
  }
  if (_lobby) {
    // Cleared before the template is looked up, so a skin without a lobby leaves the slot empty
    // instead of keeping the former skin's.
    Clear(*_lobby);
    const std::string lobby = LobbyOf(set);
    if (_templates.Has(lobby)) TowerLobby::Attach(_instantiate(lobby, *_lobby), _templates, _bushRustle);
  }
  if (_roof) {
    Clear(*_roof);
    _instantiate(set.roofPrefab, *_roof);
  }
}

}  // namespace zintra
