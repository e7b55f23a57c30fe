/*
 * Builds the addresses of a tower skin's assets, starts their loads and keeps the resulting handle
 * for one skin at a time. GetRoofSetAsync reserves the skin and hands back the load in progress,
 * while GetRoofSet waits for the result, from the kept handle if it is for that skin and through a
 * separate load otherwise. Loaded bytes go through Decode, which builds the authored template and
 * copies its values out. The objects at namespace scope do their work by being constructed;
 * nothing refers to them by name.
 */
#include "modules/game_asset/tower_skin_cache.h"

#include "engine/core/address_uses.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/templates/templates.h"
#include "lib/asset_loader/vantor.h"
#include "lib/container/container.h"
#include "lib/container/installers.h"

namespace zintra {
namespace {

std::vector<std::string> AllRoofSets() {
  std::vector<std::string> all;
  for (TowerSkinKey skin : TowerSkinKeyUtils::All)
    all.push_back(TowerSkinCache::GetAddress(skin, TowerSkinElementType::RoofSet));
  return all;
}

// Every skin the table lists needs its roof set, whatever its art: the bake refuses one missing.
const eng::UsesAddresses roofSets("tower skin roof sets", &AllRoofSets);

const eng::RegisterType<TowerSkinRoofSetAsset> registered;

const wirra::RegisterInstaller cache{"project", "tower skin cache",
                                     [](wirra::Container& c) { c.Bind<TowerSkinCache>(); }};

}  // namespace

void TowerSkinRoofSetAsset::Describe(eng::TypeBuilder<TowerSkinRoofSetAsset>& t) {
  // titleShadowColor is the one field not marked Required; its member starts out as {1, 0, 1, 1}.
  t.Base<eng::Component>()
      .Field<&TowerSkinRoofSetAsset::_titleGradient>("titleGradient", eng::Required | eng::AssetAddress)
      .Field<&TowerSkinRoofSetAsset::_titleShadowColor>("titleShadowColor")
      .Field<&TowerSkinRoofSetAsset::_bgPrefab>("bgPrefab", eng::Required | eng::AssetAddress)
      .Field<&TowerSkinRoofSetAsset::_roofPrefab>("roofPrefab", eng::Required | eng::AssetAddress);
}

std::string TowerSkinCache::GetAddress(TowerSkinKey skin, TowerSkinElementType element) {
  static std::string sb = "TowerSkin_";
  // Cuts the reused buffer back to the 10 characters of "TowerSkin_"; without this each call would
  // append to the previous address.
  sb.resize(10);
  sb += TowerSkinKeyUtils::ToStringFast(skin);
  sb += '_';
  sb += TowerSkinKeyUtils::ToStringFast(element);
  return sb;
}

bool TowerSkinCache::TryGetHandle(TowerSkinKey skin, TowerSkinHandle& handle) const {
  // A default handle has Key Day, so without IsValid() an empty cache would pass for a reserved
  // Day skin.
  if (_cache.IsValid() && _cache.Key == skin) {
    handle = _cache;
    return true;
  }
  handle = {};
  return false;
}

TowerSkinHandle TowerSkinCache::CreateHandle(TowerSkinKey skin) {
  TowerSkinHandle handle{
      skin, vantor::Vantor::LoadAssetAsync<TowerSkinRoofSet>(GetAddress(skin, TowerSkinElementType::RoofSet)),
      nullptr};
  std::string lobby = GetAddress(skin, TowerSkinElementType::Lobby);
  // The roof set is requested unconditionally, but a lobby only if the loader has its address;
  // otherwise LobbyOp stays null and users must test it.
  if (vantor::Vantor::Impl().Has(lobby))
    handle.LobbyOp = vantor::Vantor::LoadAssetAsync<vantor::AssetBytes>(lobby);
  return handle;
}

void TowerSkinCache::Reserve(TowerSkinKey skin) {
  TowerSkinHandle handle;
  // Asking again for the kept skin does not restart its loads.
  if (!TryGetHandle(skin, handle)) _cache = CreateHandle(skin);
}

vantor::IAssetOp<TowerSkinRoofSet> TowerSkinCache::GetRoofSetAsync(TowerSkinKey skin) {
  Reserve(skin);
  return _cache.RoofSetOp;
}

TowerSkinRoofSet TowerSkinCache::GetRoofSet(TowerSkinKey skin) {
  TowerSkinHandle handle;
  if (TryGetHandle(skin, handle)) {
    // The local handle is a copy, so emptying _cache still leaves the next line an op to wait on.
    if (handle.RoofSetOp->IsDone() && handle.RoofSetOp->Failed()) _cache = {};  // the next call loads anew
    return handle.RoofSetOp->WaitForCompletion();
  }
  return vantor::Vantor::LoadAsset<TowerSkinRoofSet>(GetAddress(skin, TowerSkinElementType::RoofSet));
}

}  // namespace zintra

zintra::TowerSkinRoofSet vantor::AssetType<zintra::TowerSkinRoofSet>::Decode(const vantor::AssetBytes& bytes,
                                                                             const std::string& name) {
  auto tree = eng::Templates::BuildFrom(bytes.bytes, name);
  return tree->GetRequired<zintra::TowerSkinRoofSetAsset>().Values();
}
