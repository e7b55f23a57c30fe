// The picture loaders' paths, the shared catalogs over the real packaged data, and what a failed load
// leaves behind: nothing that waits for ever, and a next call that loads again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "baked_data.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "lib/asset_loader/asset_handle.h"
#include "lib/asset_loader/bundle_file.h"
#include "lib/asset_loader/vantor.h"
#include "modules/game_asset/cat_clip_cache.h"
#include "modules/game_asset/cat_fx.h"
#include "modules/game_asset/resource_loaders.h"
#include "modules/game_asset/shared_catalogs.h"

namespace zintra {
namespace {

// Checks how keys become resource paths, and how the shared catalogs and loaders behave when a
// load succeeds or fails. The failure tests install a catalog that points to a bundle file not yet
// on disk, let a load fail, write the bundle and ask again. The last tests run over baked data.
// Cached state outlives a single test, so the fixtures clear it before and after each one.
TEST(ResourceLoaders, PathsFollowTheirKeys) {
  CatThumbnailLoader::GetPath(CatType::Stationmaster, "_Hidden");  // a longer text built before
  // The cat's number is padded to two digits, 25 for Snow and 03 for Unicorn, and the suffix
  // follows the name directly.
  EXPECT_EQ(CatThumbnailLoader::GetPath(CatType::Snow, "_Glow"), "CatThumbnails/25_Snow_Glow");
  EXPECT_EQ(CatThumbnailLoader::GetPath(CatType::Unicorn), "CatThumbnails/03_Unicorn");
  EXPECT_EQ(CatDiarySpriteLoader::GetPath(CatType::Unicorn), "CatDiarySprites/03_Unicorn_Diary");
  EXPECT_EQ(FriendMedalLoader::BuildPath(CatType::Unicorn), "FriendMedals/03_Unicorn");
  EXPECT_EQ(GiftSpriteCache::GetPath(7), "Gifts/07");
  EXPECT_EQ(TreasurePhotoLoader::GetPath({CatType::Normal, TreasureIndex::First}), "TreasurePhotos/0000");
  // Two digits for the cat, then two for the treasure counted from zero: Unicorn is 03 and Third
  // is 02, which gives 0302.
  EXPECT_EQ(TreasurePhotoLoader::GetPath({CatType::Unicorn, TreasureIndex::Third}), "TreasurePhotos/0302");
  EXPECT_EQ(NpcPortraitLoader::GetAddress(NpcKey::GiftMerchant), "Npc_01");
  EXPECT_EQ(AlbumStickers::GetAddress(CatType::Unicorn), "AlbumStickers_Unicorn");
}

TEST(ResourceLoaders, AGiftWithoutAPictureIsRememberedAsEmpty) {
  GiftSpriteCache::Clear();
  EXPECT_FALSE(GiftSpriteCache::Has(42));
  EXPECT_EQ(GiftSpriteCache::Get(42), nullptr);
  // Has tells whether the id was looked up, not whether a picture exists: the null from Get is
  // stored as an answer.
  EXPECT_TRUE(GiftSpriteCache::Has(42));  // not looked up again
  ClearAssetCaches();
  EXPECT_FALSE(GiftSpriteCache::Has(42));
}

TEST(SharedCatalogs, EarnParticlesByCurrencyAndNoOther) {
  EarnParticleCatalog catalog{"gold", "gem", "pencil", "main", "side", "pang"};
  EXPECT_EQ(catalog[CurrencyType::Gold], "gold");
  EXPECT_EQ(catalog[CurrencyType::Gem], "gem");
  EXPECT_EQ(catalog[CurrencyType::Pencil], "pencil");
  // Only the first three strings answer to a currency; index 3 must throw and not run on into
  // "main".
  try {
    (void)catalog[CurrencyType(3)];
    FAIL() << "no error for currency 3";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "currencyType");
  }
}

// A packaged folder whose catalog names four addresses in bundle 01, which does not exist yet.
struct BrokenBundle : ::testing::Test {
  void SetUp() override {
    ClearAssetCaches();
    std::filesystem::create_directories(dir / "aa");
    std::ofstream(dir / "aa" / "catalog.bin", std::ios::binary)
        << vantor::ResourceCatalog::Write({{}, {}}, {{Hash("Sfx_Bbong"), 1},
                                                     {Hash("Sfx_CoinEarn"), 1},
                                                     {Hash("AlbumStickers_Holiday"), 1},
                                                     {Hash("Fx_Particle_Heart"), 1}});
    std::ofstream(dir / "aa" / "00", std::ios::binary) << vantor::BundleFile::Write({});
    install = vantor::Vantor::Install(dir);
  }
  void TearDown() override {
    // Cached handles go first, while the install they were loaded through still stands; the folder
    // goes last.
    ClearAssetCaches();
    install.Release();
    std::filesystem::remove_all(dir);
  }
  // Catalog and bundle entries are both keyed by the address hash cut to 32 bits, so both are
  // built through this one helper.
  static std::uint32_t Hash(const char* address) {
    return std::uint32_t(vantor::AddressUtils::Hash(address));
  }
  // Replaces the whole of bundle 01: an address left out of the list is still in the catalog but
  // has no asset behind it.
  void WriteBundle(std::vector<std::pair<std::uint32_t, std::string>> assets) {
    std::ofstream(dir / "aa" / "01", std::ios::binary) << vantor::BundleFile::Write(assets);
  }
  // The process id keeps test processes running side by side apart. Tests within one process share
  // the folder name, so a bundle left over from one would keep the next from seeing its load fail.
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("zintra-loaders-" + std::to_string(::getpid()));
  eng::Scope install;
};

TEST_F(BrokenBundle, AHandleWhoseLoadFailedLoadsAgain) {
  auto& bbong = CommonSfxCatalog::BbongHandle();
  CommonSfxCatalog::Prewarm();
  vantor::Vantor::Update();  // the bundle read fails
  // Prewarm and Update do not throw for the failed load; the error comes out here, at the first
  // read.
  EXPECT_ANY_THROW(CommonSfxCatalog::Bbong());
  EXPECT_FALSE(bbong.HasOp());  // dropped, not kept failing
  WriteBundle({{Hash("Sfx_Bbong"), "bbong"}});
  EXPECT_EQ(CommonSfxCatalog::Bbong().bytes, "bbong");
  EXPECT_EQ(&CommonSfxCatalog::Bbong(), &CommonSfxCatalog::Bbong());  // held once loaded
}

TEST_F(BrokenBundle, AlbumStickersFailTheirCallerAndTryAgain) {
  EXPECT_THROW(AlbumStickers::LoadPremiumCatStickers(CatType::Rock), std::out_of_range);  // not premium
  std::string first, second;
  // If nothing is thrown, the text stays empty and the check at the end of the test fails.
  try {
    AlbumStickers::LoadPremiumCatStickers(CatType::Holiday);
  } catch (const std::exception& e) {
    first = e.what();
  }
  EXPECT_FALSE(AlbumStickers::IsLoaded(CatType::Holiday));
  WriteBundle({});  // the bundle is there now, without the stickers
  // The cause differs this time, a missing asset and not a missing file, so the error must name
  // the address.
  try {
    AlbumStickers::LoadPremiumCatStickers(CatType::Holiday);
  } catch (const vantor::MissingAsset& e) {
    second = e.what();
  }
  EXPECT_FALSE(first.empty());
  EXPECT_NE(second.find("AlbumStickers_Holiday"), std::string::npos)
      << second;  // a new load, not the old error
}

TEST_F(BrokenBundle, TheHeartsWaitersFailAndTheNextCallLoadsIt) {
  CatFx::PrewarmHeart();
  auto first = CatFx::HeartAsync(), second = CatFx::HeartAsync();  // both wait on the one load
  EXPECT_FALSE(first.Done());
  vantor::Vantor::Update();
  EXPECT_TRUE(first.Failed());
  EXPECT_TRUE(second.Failed());
  WriteBundle({{Hash("Fx_Particle_Heart"), "heart"}});
  // The failed load was dropped, so this call starts a new one, which again needs an Update to
  // finish.
  auto third = CatFx::HeartAsync();
  vantor::Vantor::Update();
  ASSERT_TRUE(third.Done());
  EXPECT_EQ(third.Result().bytes, "heart");
  EXPECT_TRUE(CatFx::HeartAsync().Done());  // kept
}

// The catalogs as baked from content/.
struct RealCatalogs : BakedData {};

TEST_F(RealCatalogs, PrewarmedCatalogsArriveWithTheirAssets) {
  GlobalAssetPrewarm::Prewarm();
  // Prewarm has only begun the load here; the Update below completes it.
  EXPECT_TRUE(CommonSfxCatalog::BbongHandle().HasOp());
  vantor::Vantor::Update();
  const EarnParticleCatalog& earn = EarnParticleCatalog::Instance();
  // This local shares the namespace's name, but lookup before :: ignores variables, so
  // vantor::Vantor::Update() further down still compiles.
  auto& vantor = vantor::Vantor::Impl();
  // The catalog's fields hold addresses, not loaded assets, so each one is checked against the
  // installed data.
  for (const std::string* address :
       {&earn.GoldParticle, &earn.GemParticle, &earn.PencilParticle, &earn.MainMissionFlagParticle,
        &earn.SideMissionFlagParticle, &earn.PangFx})
    EXPECT_TRUE(vantor.Has(*address)) << *address;
  EXPECT_FALSE(CommonSfxCatalog::CoinEarn().bytes.empty());
  auto icons = CommonIconCatalog::GetAsync();
  vantor::Vantor::Update();
  ASSERT_TRUE(icons.Done());
  EXPECT_EQ(icons.Result().AdBadge, "nonogram/icon_ad");
  EXPECT_TRUE(CommonIconCatalog::GetAsync().Done());  // kept
}

TEST_F(RealCatalogs, AHeartRisesWhereItIsAskedFor) {
  eng::Loop loop;
  eng::Scene& scene = loop.CreateScene("Tower");
  eng::Object& cat = scene.CreateObject("Cat");
  auto heart = CatFx::InstantiateHeartAsync(cat, {1, 2}, true);
  vantor::Vantor::Update();
  ASSERT_TRUE(heart.Done());
  eng::Object* fx = heart.Result();
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(fx->Parent(), &cat);
  // The caller gives x and y only; the call adds the z of 0.5, and all three are relative to the
  // cat.
  EXPECT_EQ(fx->GetTransform().LocalPosition(), glm::vec3(1, 2, 0.5f));
  ASSERT_NE(fx->Get<eng::ParticleSystem>(), nullptr);
  EXPECT_TRUE(fx->Get<eng::ParticleSystem>()->IsPlaying());
}

}  // namespace
}  // namespace zintra
