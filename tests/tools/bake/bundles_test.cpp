// The bundles stage over a small baked folder: what lands in which bundle, the same bytes every
// time, the addresses file, and the faults it refuses.
#include <gtest/gtest.h>

#include <fstream>

#include "bake/stage.h"
#include "lib/asset_loader/bundle_file.h"
#include "lib/asset_loader/resource_catalog.h"
#include "temp_dir.h"

namespace bake {
namespace {

// Binary mode keeps the bytes as given, so the contents read back from a bundle can be compared
// with the text exactly.
void Put(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// Works on whatever lies in dir at the time and returns the faults of this run alone, as the
// Context is new at each call.
std::vector<Fault> RunBundles(const fs::path& dir) {
  Context context(dir / "content", dir / "out", dir / "cache", dir / "packs");
  for (auto make : Stages())
    if (auto stage = make(); stage->Name() == "bundles") stage->Run(context);
  return context.Faults();
}

// Lays out loose files for each test, which then calls RunBundles itself. Catalog and In read what
// that run wrote, so they are of use only after it.
struct Baked : ::testing::Test {
  fs::path dir = eng::testing::FreshTempDir("bundles");
  void SetUp() override { WriteLoose(); }
  // What the stages before write, anew at every bake.
  void WriteLoose() {
    Put(dir / "out/Resources/TableContainer.bytes", "tables");
    Put(dir / "out/aa/audio/index.txt", "Sfx_Bbong decompress\n");
    Put(dir / "out/aa/audio/Sfx_Bbong.ogg", "ogg");
    Put(dir / "out/aa/atlas/ui_0.png", "png");
    Put(dir / "out/aa/templates/ui/popup.flex", "flex");
  }
  vantor::ResourceCatalog Catalog() {
    return vantor::ResourceCatalog(std::make_shared<const std::string>(ReadFile(dir / "out/aa/catalog.bin")),
                                   "catalog.bin");
  }
  // Follows the route from address to asset: its hash gives the bundle's id in the catalog, the id
  // gives the file name, and the same hash finds the asset inside. The result is a string of its
  // own because the bundle ends with this call.
  std::string In(const vantor::ResourceCatalog& catalog, const char* address) {
    auto id = catalog.GetContainingBundle(vantor::AddressUtils::Hash(address));
    vantor::BundleFile bundle(ReadFile(dir / "out/aa" / vantor::AssetBundleIdUtils::Name(id)), "bundle");
    return std::string(bundle.Find(vantor::AddressUtils::Hash(address)).value());
  }
};

TEST_F(Baked, EveryAssetIsFoundByItsAddressAndTemplatesListWhatTheyNeed) {
  // Gives the popup template a second address; both must lead to the same contents.
  Put(dir / "content/addresses.yaml", "PopupContainer: ui/popup\n");
  ASSERT_TRUE(RunBundles(dir).empty());
  auto catalog = Catalog();
  EXPECT_EQ(In(catalog, "TableContainer"), "tables");
  EXPECT_EQ(In(catalog, "index"), "Sfx_Bbong decompress\n");
  EXPECT_EQ(In(catalog, "Sfx_Bbong"), "ogg");
  EXPECT_EQ(In(catalog, "PopupContainer"), "flex");
  EXPECT_EQ(In(catalog, "ui/popup"), "flex");
  // Tables in 00; atlas, audio, templates after it by name, templates last needing both others.
  EXPECT_EQ(catalog.GetContainingBundle(vantor::AddressUtils::Hash("TableContainer")),
            vantor::AssetBundleId(0));
  auto templates = catalog.GetContainingBundle(vantor::AddressUtils::Hash("ui/popup"));
  // The atlas is 01 and audio 02, which leaves 03 for the templates.
  EXPECT_EQ(catalog.GetDependencies(templates).ToString(), "01, 02");
  EXPECT_EQ(catalog.GetDependencies(vantor::AssetBundleId(1)).Count(), 0);

  EXPECT_FALSE(fs::exists(dir / "out/aa/templates")) << "the packed loose files leave the packaged data";
  EXPECT_TRUE(fs::exists(dir / "out/Resources/TableContainer.bytes"));

  std::string first = ReadFile(dir / "out/aa/catalog.bin");
  // The first run removed the packed loose files, so they must be written again or the second
  // would have less to pack.
  WriteLoose();
  ASSERT_TRUE(RunBundles(dir).empty());
  EXPECT_EQ(ReadFile(dir / "out/aa/catalog.bin"), first) << "the same bytes every time";
}

TEST_F(Baked, RefusesANameWithoutItsTemplateAndOneAddressTwice) {
  Put(dir / "content/addresses.yaml", "PopupContainer: ui/popup\nGone: ui/nothing\nSfx_Bbong: ui/popup\n");
  auto faults = RunBundles(dir);
  ASSERT_EQ(faults.size(), 2u);
  EXPECT_EQ(faults[0].line, 2);
  EXPECT_EQ(faults[0].message, "\"Gone\" names the template \"ui/nothing\", which the content does not have");
  EXPECT_NE(faults[1].message.find("\"Sfx_Bbong\" names two assets"), std::string::npos) << faults[1].message;
}

}  // namespace
}  // namespace bake
