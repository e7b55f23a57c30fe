// What a tower skin brings to the top of the tower: the background behind the world, the roof, and
// how the title logo is coloured for it. Each skin's roof set is a data asset at
// "TowerSkin_<skin>_RoofSet" (a template whose root holds a TowerSkinRoofSetAsset). The cache, bound
// in the project's container, keeps the loads of one skin at a time.
#pragma once
#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "lib/asset_loader/asset_op.h"
#include "modules/game_base/tower_skin.h"

namespace zintra {

struct TowerSkinRoofSet {
  std::string titleGradient;  // the logo picture in the skin's colours (a sprite address)
  eng::Color titleShadowColor{1, 0, 1, 1};
  std::string bgPrefab;    // template of the background slot
  std::string roofPrefab;  // template of the roof slot; its first child holds "@CatAnchors"
};

// The roof set as authored: the one component of its template's root.
class TowerSkinRoofSetAsset final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<TowerSkinRoofSetAsset>& t);
  TowerSkinRoofSet Values() const { return {_titleGradient, _titleShadowColor, _bgPrefab, _roofPrefab}; }

 private:
  std::string _titleGradient;
  eng::Color _titleShadowColor{1, 0, 1, 1};
  std::string _bgPrefab, _roofPrefab;
};

struct TowerSkinHandle {
  TowerSkinKey Key = TowerSkinKey::Day;
  vantor::IAssetOp<TowerSkinRoofSet> RoofSetOp;
  vantor::IAssetOp<vantor::AssetBytes> LobbyOp;  // none while the skin has no lobby of its own
  bool IsValid() const { return RoofSetOp != nullptr; }
};

class TowerSkinCache {
 public:
  static std::string GetAddress(TowerSkinKey skin, TowerSkinElementType element);
  bool TryGetHandle(TowerSkinKey skin, TowerSkinHandle& handle) const;
  static TowerSkinHandle CreateHandle(TowerSkinKey skin);  // starts both loads; leaves the cache
  void Reserve(TowerSkinKey skin);                         // this skin's handle replaces the last
  vantor::IAssetOp<TowerSkinRoofSet> GetRoofSetAsync(TowerSkinKey skin);
  // Now: from this skin's handle, else loaded once without touching the cache.
  TowerSkinRoofSet GetRoofSet(TowerSkinKey skin);
  void Clear() { _cache = {}; }

 private:
  TowerSkinHandle _cache;
};

}  // namespace zintra

template <>
struct vantor::AssetType<zintra::TowerSkinRoofSet> {
  static zintra::TowerSkinRoofSet Decode(const vantor::AssetBytes& bytes, const std::string& name);
};
