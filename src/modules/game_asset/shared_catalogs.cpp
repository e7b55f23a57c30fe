/*
 * Holds the small catalogs and sounds that many screens share, and decodes them from packaged
 * templates. When a catalog is loaded, the loader calls the matching Decode at the end of the
 * file, which builds the template and copies the values out of the component on its root. The
 * results are kept in three ways: in asset handles, in one optional for the common icons, and in
 * one slot for each premium cat's stickers. ClearSharedCatalogs empties them all, after which the
 * next use loads again.
 */
#include "modules/game_asset/shared_catalogs.h"

#include <memory>
#include <stdexcept>

#include "engine/core/address_uses.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/tasks/task_source.h"
#include "engine/templates/templates.h"
#include "lib/asset_loader/asset_task.h"

namespace zintra {
namespace {

const eng::RegisterType<EarnParticleCatalogAsset> earnParticles;
const eng::RegisterType<CommonIconCatalogAsset> commonIcons;
const eng::RegisterType<AlbumStickersAsset> albumStickers;

// Loaded at start-up or by every screen that earns or sells: the bake refuses data without them.
const eng::UsesAddresses shared("shared catalogs", [] {
  return std::vector<std::string>{"Sfx_Bbong", "Sfx_CoinEarn", "EarnParticleCatalog", "CommonIcons"};
});

// The built tree serves only to read the component and is local to this function. The `auto`
// return type drops any reference, so the caller receives its own copy of the values. GetRequired
// makes the component a must: a template without it is not a valid catalog.
template <typename Asset>
auto RootValues(const vantor::AssetBytes& bytes, const std::string& name) {
  auto tree = eng::Templates::BuildFrom(bytes.bytes, name);
  return tree->GetRequired<Asset>().Values();
}

std::optional<CommonIconCatalog>& CommonIcons() {
  static std::optional<CommonIconCatalog> instance;
  return instance;
}

// Slots follow the order of CatTypeUtils::Premiums and not the cats' own numbers: the cat that
// stands third there uses slot 2. PremiumSlot makes the translation.
std::array<std::optional<AlbumStickers>, CatTypeUtils::PremiumCount>& StickerSlots() {
  static std::array<std::optional<AlbumStickers>, CatTypeUtils::PremiumCount> slots;
  return slots;
}

std::size_t PremiumSlot(CatType cat) {
  for (std::size_t i = 0; i < CatTypeUtils::Premiums.size(); ++i)
    if (CatTypeUtils::Premiums[i] == cat) return i;
  // Every sticker lookup passes through here, so LoadPremiumCatStickers and even IsLoaded throw
  // for a cat that is not premium, rather than answer with nothing.
  throw std::out_of_range("album stickers: cat " + std::to_string(int(cat)) + " is not a premium cat");
}

}  // namespace

vantor::VantorAssetHandle<vantor::AssetBytes>& CommonSfxCatalog::BbongHandle() {
  static vantor::VantorAssetHandle<vantor::AssetBytes> handle("Sfx_Bbong");
  return handle;
}

vantor::VantorAssetHandle<vantor::AssetBytes>& CommonSfxCatalog::CoinEarnHandle() {
  static vantor::VantorAssetHandle<vantor::AssetBytes> handle("Sfx_CoinEarn");
  return handle;
}

void CommonSfxCatalog::Prewarm() {
  BbongHandle().Prewarm();
  CoinEarnHandle().Prewarm();
}

// The result refers to a member of this catalog and is good only as long as the catalog is.
const std::string& EarnParticleCatalog::operator[](CurrencyType currency) const {
  switch (currency) {
    case CurrencyType::Gold:
      return GoldParticle;
    case CurrencyType::Gem:
      return GemParticle;
    case CurrencyType::Pencil:
      return PencilParticle;
  }
  // Reached only by a value that is none of the three currencies, such as a bad number cast to the
  // enum. A new currency needs its own case, or it ends up here.
  throw std::out_of_range("currencyType");
}

vantor::VantorAssetHandle<EarnParticleCatalog>& EarnParticleCatalog::Handle() {
  static vantor::VantorAssetHandle<EarnParticleCatalog> handle("EarnParticleCatalog");
  return handle;
}

// The quoted names are the keys of the authored data and stand apart from the member names: a
// member can be renamed freely, but a changed key no longer matches templates already made.
void EarnParticleCatalogAsset::Describe(eng::TypeBuilder<EarnParticleCatalogAsset>& t) {
  t.Base<eng::Component>()
      .Field<&EarnParticleCatalogAsset::_gold>("goldParticle", eng::Required | eng::AssetAddress)
      .Field<&EarnParticleCatalogAsset::_gem>("gemParticle", eng::Required | eng::AssetAddress)
      .Field<&EarnParticleCatalogAsset::_pencil>("pencilParticle", eng::Required | eng::AssetAddress)
      .Field<&EarnParticleCatalogAsset::_mainMissionFlag>("mainMissionFlagParticle",
                                                          eng::Required | eng::AssetAddress)
      .Field<&EarnParticleCatalogAsset::_sideMissionFlag>("sideMissionFlagParticle",
                                                          eng::Required | eng::AssetAddress)
      .Field<&EarnParticleCatalogAsset::_pang>("pangFx", eng::Required | eng::AssetAddress);
}

// Once the icons are kept, the task is finished on return and carries a copy of them. Until then
// each call asks the loader, and the completion callback fills the optional for later calls.
eng::Task<CommonIconCatalog> CommonIconCatalog::GetAsync() {
  if (CommonIcons()) {
    eng::TaskSource<CommonIconCatalog> done;
    done.TrySetResult(*CommonIcons());
    return done.GetTask();
  }
  auto op = vantor::Vantor::LoadAssetAsync<CommonIconCatalog>("CommonIcons");
  op->AddOnComplete([](const CommonIconCatalog& icons) { CommonIcons() = icons; });
  return vantor::ToTask(op);
}

void CommonIconCatalog::Clear() {
  CommonIcons().reset();
}

void CommonIconCatalogAsset::Describe(eng::TypeBuilder<CommonIconCatalogAsset>& t) {
  t.Base<eng::Component>().Field<&CommonIconCatalogAsset::_adBadge>("adBadge",
                                                                    eng::Required | eng::AssetAddress);
}

// Blocks until the stickers are loaded if this is the cat's first use. The slot is assigned only
// after the wait has given a result, so a wait that throws leaves it empty and the next call tries
// again. The reference points into the slot and ends with Clear.
const AlbumStickers& AlbumStickers::LoadPremiumCatStickers(CatType cat) {
  auto& slot = StickerSlots()[PremiumSlot(cat)];
  if (!slot) slot = vantor::Vantor::LoadAssetAsync<AlbumStickers>(GetAddress(cat))->WaitForCompletion();
  return *slot;
}

// Only looks at the slot and starts no load.
bool AlbumStickers::IsLoaded(CatType cat) {
  return StickerSlots()[PremiumSlot(cat)].has_value();
}

void AlbumStickers::Clear() {
  StickerSlots() = {};
}

void AlbumStickersAsset::Describe(eng::TypeBuilder<AlbumStickersAsset>& t) {
  t.Base<eng::Component>()
      .Field<&AlbumStickersAsset::_detailStickers>("detailStickers", eng::Required | eng::AssetAddress)
      .Field<&AlbumStickersAsset::_diaryStickers>("diaryStickers", eng::Required | eng::AssetAddress);
}

void GlobalAssetPrewarm::Prewarm() {
  // Only a head start: an asset that cannot be had fails where it is used, naming it.
  for (void (*prewarm)() : {&CommonSfxCatalog::Prewarm}) {
    // The try sits inside the loop so that one failing entry does not keep later ones from their
    // turn. It catches what is thrown during the call itself; a load that fails afterwards does
    // not come through here.
    try {
      prewarm();
    } catch (const std::exception& e) {
      eng::LogWarning("prewarm: {}", e.what());
    }
  }
}

// ClearAssetCaches calls this as its last step. A new shared handle or catalog has to be added
// here, or it would keep its old asset after the others are dropped.
void ClearSharedCatalogs() {
  CommonSfxCatalog::BbongHandle().Reset();
  CommonSfxCatalog::CoinEarnHandle().Reset();
  EarnParticleCatalog::Handle().Reset();
  CommonIconCatalog::Clear();
  AlbumStickers::Clear();
}

}  // namespace zintra

// This specialisation lets a handle or load typed EarnParticleCatalog yield finished values
// instead of raw bytes. The other two Decode functions do the same for their catalogs, each naming
// the component that its template must carry.
zintra::EarnParticleCatalog vantor::AssetType<zintra::EarnParticleCatalog>::Decode(
    const vantor::AssetBytes& bytes, const std::string& name) {
  return zintra::RootValues<zintra::EarnParticleCatalogAsset>(bytes, name);
}

zintra::CommonIconCatalog vantor::AssetType<zintra::CommonIconCatalog>::Decode(
    const vantor::AssetBytes& bytes, const std::string& name) {
  return zintra::RootValues<zintra::CommonIconCatalogAsset>(bytes, name);
}

zintra::AlbumStickers vantor::AssetType<zintra::AlbumStickers>::Decode(const vantor::AssetBytes& bytes,
                                                                       const std::string& name) {
  return zintra::RootValues<zintra::AlbumStickersAsset>(bytes, name);
}
