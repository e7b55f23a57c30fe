// The per-cat and per-skin caches over the real packaged data.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "baked_data.h"
#include "lib/asset_loader/bundle_file.h"
#include "lib/asset_loader/vantor.h"
#include "modules/game_asset/cat_clip_cache.h"
#include "modules/game_asset/tower_skin_cache.h"

namespace zintra {
namespace {

// Checks the caches that keep assets per tower skin and per cat, first over baked data and then
// over a tiny catalog written to a temporary folder. A queued load stays pending until
// Vantor::Update runs, so the tests call it between asking and checking. The last test builds its
// own cache and install, so it also runs without baked data.
struct RealData : BakedData {};

TEST_F(RealData, EverySkinHasARoofSetAndTheCacheKeepsOneSkin) {
  TowerSkinCache skins;
  for (TowerSkinKey skin : TowerSkinKeyUtils::All) {
    TowerSkinRoofSet set = skins.GetRoofSet(skin);
    EXPECT_FALSE(set.roofPrefab.empty()) << TowerSkinKeyUtils::ToStringFast(skin);
  }
  TowerSkinHandle handle;
  EXPECT_FALSE(skins.TryGetHandle(TowerSkinKey::Day, handle));  // GetRoofSet left it as it was

  auto day = skins.GetRoofSetAsync(TowerSkinKey::Day);
  // Asking again for the held skin gives an equal result; asking for Night then takes the one
  // slot, so Day's handle can no longer be had below.
  EXPECT_EQ(skins.GetRoofSetAsync(TowerSkinKey::Day), day);
  auto night = skins.GetRoofSetAsync(TowerSkinKey::Night);
  EXPECT_NE(night, day);
  EXPECT_FALSE(skins.TryGetHandle(TowerSkinKey::Day, handle));
  // Each skin wears its own roof set.
  EXPECT_EQ(skins.GetRoofSet(TowerSkinKey::Night).titleGradient, "title/logo_night");
  EXPECT_EQ(skins.GetRoofSet(TowerSkinKey::Winter).roofPrefab, "tower_skins/winter_roof");
  EXPECT_EQ(TowerSkinCache::GetAddress(TowerSkinKey::Night, TowerSkinElementType::Lobby),
            "TowerSkin_Night_Lobby");
}

TEST_F(RealData, CatAssetsLoadOnceAndQueueTogether) {
  CatClipCache::Queue(CatMask(CatType::Rock) | CatType::Snow);
  EXPECT_FALSE(CatClipCache::Cache().IsLoaded(CatType::Rock));
  vantor::Vantor::Update();
  EXPECT_TRUE(CatClipCache::Cache().IsLoaded(CatType::Rock));
  const auto& rock = CatClipCache::Get(CatType::Rock);
  EXPECT_EQ(&CatClipCache::Get(CatType::Rock), &rock);
  EXPECT_FALSE(rock.bytes.empty());
  EXPECT_FALSE(BoxDefCache::Get(CatType::Snow).bytes.empty());
  // Snow was in the same mask as Rock, so the single Update brought both clips and this task is
  // done at once.
  auto task = CatClipCache::GetAsync(CatType::Snow);
  EXPECT_TRUE(task.Done());
}

// A cat whose asset cannot be had fails its reader and leaves the slot empty for the next try.
TEST(CatAssocAssetCache, AFailedLoadEmptiesItsSlot) {
  auto dir = std::filesystem::temp_directory_path() / ("zintra-catcache-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "aa");
  std::ofstream(dir / "aa" / "catalog.bin", std::ios::binary) << vantor::ResourceCatalog::Write(
      {{}, {}}, {{std::uint32_t(vantor::AddressUtils::Hash("Cat_01_Rock")), 1}});
  std::ofstream(dir / "aa" / "00", std::ios::binary) << vantor::BundleFile::Write({});
  auto install = vantor::Vantor::Install(dir);
  // The function passed in turns a cat into its address; for Rock that must be Cat_01_Rock, the
  // one name whose hash the catalog holds.
  CatAssocAssetCache<vantor::AssetBytes> cache(&CatTypeUtils::GetCatClipAddress);
  cache.Queue(CatType::Rock);
  vantor::Vantor::Update();  // bundle 01 is missing
  EXPECT_FALSE(cache.IsLoaded(CatType::Rock));
  std::ofstream(dir / "aa" / "01", std::ios::binary)
      << vantor::BundleFile::Write({{std::uint32_t(vantor::AddressUtils::Hash("Cat_01_Rock")), "rock"}});
  // No Update runs after the bundle is written, so Get itself loads within the call.
  EXPECT_EQ(cache.Get(CatType::Rock).bytes, "rock");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zintra
