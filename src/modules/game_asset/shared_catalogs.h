// Small assets many screens share, grouped into catalogs loaded by one address each and kept until
// the loader's installation ends: the common sounds, the particles that fly when money is earned,
// the ad badge, each premium cat's album stickers. `GlobalAssetPrewarm` starts the shared sounds
// loading at start-up so that the first coin's sound does not wait for its bundle.
#pragma once
#include <array>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "lib/asset_loader/asset_handle.h"
#include "lib/asset_loader/asset_op.h"
#include "modules/game_base/cat_type.h"
#include "modules/game_base/currency.h"

namespace zintra {

struct CommonSfxCatalog {
  static vantor::VantorAssetHandle<vantor::AssetBytes>& BbongHandle();
  static vantor::VantorAssetHandle<vantor::AssetBytes>& CoinEarnHandle();
  static const vantor::AssetBytes& Bbong() { return BbongHandle().Result(); }
  static const vantor::AssetBytes& CoinEarn() { return CoinEarnHandle().Result(); }
  static void Prewarm();
};

// What flies from a reward to the money it adds, by template address.
struct EarnParticleCatalog {
  std::string GoldParticle, GemParticle, PencilParticle;
  std::string MainMissionFlagParticle, SideMissionFlagParticle;
  std::string PangFx;

  // Gold, gem or pencil; std::out_of_range naming "currencyType" for any other value.
  const std::string& operator[](CurrencyType currency) const;

  static vantor::VantorAssetHandle<EarnParticleCatalog>& Handle();
  static const EarnParticleCatalog& Instance() { return Handle().Result(); }
  static void Prewarm() { Handle().Prewarm(); }
};

// The catalog as authored: the one component of its template's root.
class EarnParticleCatalogAsset final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<EarnParticleCatalogAsset>& t);
  EarnParticleCatalog Values() const {
    return {_gold, _gem, _pencil, _mainMissionFlag, _sideMissionFlag, _pang};
  }

 private:
  std::string _gold, _gem, _pencil, _mainMissionFlag, _sideMissionFlag, _pang;
};

// The badge shown on whatever an advert pays for, as a sprite address.
struct CommonIconCatalog {
  std::string AdBadge;
  // The catalog, loaded on first call; a failed load fails the task and the next call tries again.
  static eng::Task<CommonIconCatalog> GetAsync();
  static void Clear();
};

class CommonIconCatalogAsset final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<CommonIconCatalogAsset>& t);
  CommonIconCatalog Values() const { return {_adBadge}; }

 private:
  std::string _adBadge;
};

// The stickers of a premium cat's album pages, as template addresses.
struct AlbumStickers {
  std::string DetailStickers, DiaryStickers;

  static std::string GetAddress(CatType cat) {
    return "AlbumStickers_" + std::string(CatTypeUtils::ToStringFast(cat));
  }
  // Loaded on first use and kept; std::out_of_range for a cat that is not premium. A failed load
  // reaches the caller and leaves the slot empty for the next call.
  static const AlbumStickers& LoadPremiumCatStickers(CatType cat);
  static bool IsLoaded(CatType cat);
  static void Clear();
};

class AlbumStickersAsset final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<AlbumStickersAsset>& t);
  AlbumStickers Values() const { return {_detailStickers, _diaryStickers}; }

 private:
  std::string _detailStickers, _diaryStickers;
};

struct GlobalAssetPrewarm {
  // The shared sounds; once, as the app's services are installed.
  static void Prewarm();
};

// Forgets every shared catalog; called as the loader's installation ends.
void ClearSharedCatalogs();

}  // namespace zintra

template <>
struct vantor::AssetType<zintra::EarnParticleCatalog> {
  static zintra::EarnParticleCatalog Decode(const vantor::AssetBytes& bytes, const std::string& name);
};
template <>
struct vantor::AssetType<zintra::CommonIconCatalog> {
  static zintra::CommonIconCatalog Decode(const vantor::AssetBytes& bytes, const std::string& name);
};
template <>
struct vantor::AssetType<zintra::AlbumStickers> {
  static zintra::AlbumStickers Decode(const vantor::AssetBytes& bytes, const std::string& name);
};
