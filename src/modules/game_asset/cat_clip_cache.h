// Each cat's figure ("Cat_03_Unicorn": a template, the shared rig in the cat's coat and markings)
// and each cat's box definition ("Box_03_Unicorn"), loaded by address once and kept.
#pragma once
#include <string>

#include "lib/asset_loader/asset_op.h"
#include "modules/game_asset/cat_assoc_asset_cache.h"

namespace zintra {

struct CatClipCache {
  static std::string GetAddress(CatType cat) { return CatTypeUtils::GetCatClipAddress(cat); }
  // The figure's packaged template; the bytes stay valid for the run.
  static const vantor::AssetBytes& Get(CatType cat);
  static eng::Task<vantor::AssetBytes> GetAsync(CatType cat);
  static void Queue(CatType cat);
  static void Queue(CatMask cats);
  static CatAssocAssetCache<vantor::AssetBytes>& Cache();
};

struct BoxDefCache {
  static const vantor::AssetBytes& Get(CatType cat);
  static bool IsLoaded(CatType cat);
  static void Queue(CatMask cats);
  static CatAssocAssetCache<vantor::AssetBytes>& Cache();
};

// Forgets every cached asset and shared catalog; the caches outlive no installation of the loader.
void ClearAssetCaches();

}  // namespace zintra
