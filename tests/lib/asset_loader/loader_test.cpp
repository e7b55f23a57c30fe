// Loads through a small catalog of three bundles written here: joining, forced completion, pooled
// operations, and a bundle that fails and is loaded again once it is mended.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "lib/asset_loader/vantor.h"

namespace vantor {
namespace {

namespace fs = std::filesystem;

// Runs the loader against real files: before each fixture test SetUp writes three bundles and a
// catalog to a temporary folder and installs it, and TearDown undoes both. Tests ask for assets by
// address through Vantor's static functions. A synchronous load returns the bytes or throws; an
// asynchronous one returns an operation that Vantor::Update or WaitForCompletion finishes. The
// last test stands outside the fixture because it needs an install whose catalog is missing at
// first.
class Loader : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    dir = fs::temp_directory_path() / ("zintra-vantor-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "aa");
    Put("00", BundleFile::Write({{Hash("Table"), "rows"}}));
    Put("01", BundleFile::Write({{Hash("Atlas"), "pixels"}}));
    Put("02", BundleFile::Write({{Hash("Popup"), "tree"}, {Hash("Other"), "more"}}));
    // Bundle 02 depends on 01, which is how Popup brings in Atlas's bundle. Lost is listed under
    // 02 but was not written into it.
    Put("catalog.bin", ResourceCatalog::Write({{}, {}, {1}}, {{Hash("Table"), 0},
                                                              {Hash("Atlas"), 1},
                                                              {Hash("Popup"), 2},
                                                              {Hash("Other"), 2},
                                                              {Hash("Lost"), 2}}));
    install = Vantor::Install(dir);
  }
  void TearDown() override {
    // Released by hand so that the install ends while its folder still exists; the member itself
    // is destroyed only after TearDown.
    install.Release();
    fs::remove_all(dir);
  }
  static std::uint32_t Hash(const char* a) { return std::uint32_t(AddressUtils::Hash(a)); }
  void Put(const char* file, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the file is complete on return,
    // and opening it replaces any earlier content.
    std::ofstream(dir / "aa" / file, std::ios::binary) << bytes;
  }
  static std::string Text(const AssetBytes& a) { return std::string(a.bytes); }

  fs::path dir;
  eng::Scope install;
};

TEST_F(Loader, SynchronousLoadsBringTheirDependencies) {
  EXPECT_EQ(Text(Vantor::LoadAsset<AssetBytes>("Table")), "rows");
  EXPECT_EQ(Text(Vantor::LoadAsset<AssetBytes>("Popup")), "tree");
  BundlePtr atlas;
  // Nothing above asked for Atlas; its bundle is resolved only because Popup's bundle depends on
  // it.
  EXPECT_TRUE(Vantor::Impl().Loader().TryGetResolvedBundle(AssetBundleId::Scripts, atlas));
  EXPECT_THROW(Vantor::LoadAsset<AssetBytes>("Nowhere"), AddressNotFound);
  EXPECT_THROW(Vantor::LoadAsset<AssetBytes>("Lost"), MissingAsset);  // listed, not in its bundle
}

TEST_F(Loader, RequestsForOneBundleJoinAndCompleteOnTheNextUpdate) {
  auto a = Vantor::LoadAssetAsync<AssetBytes>("Popup");
  auto b = Vantor::LoadAssetAsync<AssetBytes>("Other");
  EXPECT_FALSE(a->IsDone());
  EXPECT_EQ(Vantor::Impl().Loader().PendingRequests(), 2);  // bundle 02 and its dependency 01, once
  std::vector<std::string> order;
  a->AddOnComplete([&](const AssetBytes& x) { order.push_back(Text(x)); });
  b->AddOnComplete([&](const AssetBytes& x) { order.push_back(Text(x)); });
  Vantor::Update();
  // Both finish in a single update, and their handlers run in the order the loads were requested.
  EXPECT_EQ(order, (std::vector<std::string>{"tree", "more"}));
  AssetBytes result;
  EXPECT_TRUE(a->TryGetResult(result));
  // Loaded bundles answer at once, and a handler added late runs at once.
  auto c = Vantor::LoadAssetAsync<AssetBytes>("Popup");
  EXPECT_TRUE(c->IsDone());
  bool ran = false;
  c->AddOnComplete([&](const AssetBytes&) { ran = true; });
  EXPECT_TRUE(ran);
}

TEST_F(Loader, WaitForCompletionFinishesNowAndBlocksArePooled) {
  auto a = Vantor::LoadAssetAsync<AssetBytes>("Popup");
  EXPECT_EQ(Text(a->WaitForCompletion()), "tree");
  // Waiting also clears the requests for the bundle and its dependency, with no call to Update.
  EXPECT_EQ(Vantor::Impl().Loader().PendingRequests(), 0);
  for (int i = 0; i < 100; ++i) Vantor::LoadAssetAsync<AssetBytes>("Other")->WaitForCompletion();
  // One block serves every load that completes before the next starts.
  EXPECT_EQ(Vantor::Impl().OpBlockCount(), 1);
}

TEST_F(Loader, AFailedBundleFailsItsWaitersAndIsTriedAgain) {
  // Removes the dependency, not bundle 02 that holds both assets, so the failure has to travel
  // from 01 to the two operations.
  fs::remove(dir / "aa" / "01");
  auto a = Vantor::LoadAssetAsync<AssetBytes>("Popup");
  auto b = Vantor::LoadAssetAsync<AssetBytes>("Other");
  int failed = 0;
  // A handler that takes the operation also runs on failure, and each failed one adds 1 to the
  // count.
  for (auto& op : {a, b}) op->AddOnComplete([&](AssetOpBase& o) { failed += o.Failed(); });
  Vantor::Update();
  EXPECT_EQ(failed, 2);
  // A finished, failed operation keeps its error, and waiting on it throws that instead of loading
  // again.
  EXPECT_THROW(a->WaitForCompletion(), BundleError);
  EXPECT_EQ(Vantor::Impl().Loader().PendingRequests(), 0);
  // The failed requests are gone, so this is a fresh attempt, which fails because the file is
  // still absent.
  EXPECT_THROW(Vantor::LoadAsset<AssetBytes>("Popup"), BundleError);

  Put("01", BundleFile::Write({{Hash("Atlas"), "pixels"}}));  // mended
  auto again = Vantor::LoadAssetAsync<AssetBytes>("Popup");
  EXPECT_EQ(Text(again->WaitForCompletion()), "tree");
}

TEST(LoaderCatalog, AMissingOrDamagedCatalogNamesItAndIsReadAgain) {
  auto dir = fs::temp_directory_path() / ("zintra-vantor-bad-" + std::to_string(::getpid()));
  fs::create_directories(dir / "aa");
  // Installing does not read the catalog: with none in the folder this succeeds, and the first
  // call to Impl throws.
  auto install = Vantor::Install(dir);
  try {
    Vantor::Impl();
    FAIL();
  } catch (const CatalogError& e) {
    EXPECT_NE(std::string(e.what()).find("catalog.bin"), std::string::npos);
  }
  std::ofstream(dir / "aa" / "catalog.bin", std::ios::binary) << "\x01\x00\x09\x00";
  EXPECT_THROW(Vantor::Impl(), CatalogError);
  {
    std::ofstream(dir / "aa" / "catalog.bin", std::ios::binary | std::ios::trunc)
        << ResourceCatalog::Write({{}}, {});
    std::ofstream(dir / "aa" / "00", std::ios::binary) << BundleFile::Write({});
  }
  // The same install now works without being made again, because a failed catalog read is not
  // remembered.
  EXPECT_EQ(Vantor::Impl().Catalog().GetBundleCount(), 1);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace vantor
