/*
 * Keeps the packaged bytes of cat figures and of box definitions, one cache for each kind. Each
 * cache is a function-local static, built at its first use with the function that turns a cat into
 * an address, and the lookups and queue calls forward to it. Two address lists are registered at
 * start-up for the packaged data. ClearAssetCaches empties both caches along with the gift
 * pictures, effects and shared catalogs.
 */
#include "modules/game_asset/cat_clip_cache.h"

#include "engine/core/address_uses.h"
#include "modules/game_asset/cat_fx.h"
#include "modules/game_asset/resource_loaders.h"
#include "modules/game_asset/shared_catalogs.h"

namespace zintra {
namespace {

std::vector<std::string> AllFigures() {
  std::vector<std::string> all;
  // The cats run from 0 to 25 here, matching the 26 slots of CatAssocAssetCache; a further cat
  // needs both numbers raised.
  for (int cat = 0; cat < 26; ++cat) all.push_back(CatClipCache::GetAddress(CatType(cat)));
  return all;
}

std::vector<std::string> AllBoxes() {
  std::vector<std::string> all;
  for (int cat = 0; cat < 26; ++cat) all.push_back(CatTypeUtils::GetBoxDefAddress(CatType(cat)));
  return all;
}

// Every cat's figure and box must be in the packaged data: the roof and the tower show any cat.
const eng::UsesAddresses figures("cat figures", &AllFigures);
const eng::UsesAddresses boxes("cat boxes", &AllBoxes);

}  // namespace

CatAssocAssetCache<vantor::AssetBytes>& CatClipCache::Cache() {
  static CatAssocAssetCache<vantor::AssetBytes> cache(&CatTypeUtils::GetCatClipAddress);
  return cache;
}

const vantor::AssetBytes& CatClipCache::Get(CatType cat) {
  return Cache().Get(cat);
}

eng::Task<vantor::AssetBytes> CatClipCache::GetAsync(CatType cat) {
  return Cache().GetAsync(cat);
}

void CatClipCache::Queue(CatType cat) {
  Cache().Queue(cat);
}

void CatClipCache::Queue(CatMask cats) {
  Cache().Queue(cats);
}

CatAssocAssetCache<vantor::AssetBytes>& BoxDefCache::Cache() {
  static CatAssocAssetCache<vantor::AssetBytes> cache(&CatTypeUtils::GetBoxDefAddress);
  return cache;
}

const vantor::AssetBytes& BoxDefCache::Get(CatType cat) {
  return Cache().Get(cat);
}

bool BoxDefCache::IsLoaded(CatType cat) {
  return Cache().IsLoaded(cat);
}

void BoxDefCache::Queue(CatMask cats) {
  Cache().Queue(cats);
}

// References handed out by the two Get calls end here, because clearing destroys the bytes they
// point to.
void ClearAssetCaches() {
  CatClipCache::Cache().Clear();
  BoxDefCache::Cache().Clear();
  GiftSpriteCache::Clear();
  CatFx::Clear();
  ClearSharedCatalogs();
}

}  // namespace zintra
