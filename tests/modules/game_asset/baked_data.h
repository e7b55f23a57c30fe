// A test over the data as baked from content/: the catalog of bundles installed, the asset caches
// empty before and after. Skipped where no baked data is at hand.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "lib/asset_loader/vantor.h"
#include "modules/game_asset/cat_clip_cache.h"

namespace zintra {

struct BakedData : ::testing::Test {
  void SetUp() override {
    const char* data = std::getenv("ZINTRA_DATA");
    if (!data || !std::filesystem::exists(std::filesystem::path(data) / "aa" / "catalog.bin"))
      GTEST_SKIP() << "needs baked data";
    ClearAssetCaches();
    install = vantor::Vantor::Install(data);
  }
  void TearDown() override {
    ClearAssetCaches();
    install.Release();
  }
  eng::Scope install;
};

}  // namespace zintra
