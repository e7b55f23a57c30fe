// The asset catalog (aa/catalog.bin): checked once when read, so a damaged one is a CatalogError
// naming the file, and every lookup in one that passed stays inside it.
#include "fuzz.h"
#include "lib/asset_loader/resource_catalog.h"

namespace zintra::fuzz {

std::vector<std::string> Seeds() {
  return {Packaged("aa/catalog.bin"),
          vantor::ResourceCatalog::Write({{}, {0}, {0, 1}}, {{1, 0}, {5, 2}, {9, 1}}),
          vantor::ResourceCatalog::Write({{}}, {})};
}

}  // namespace zintra::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zintra::fuzz;
  try {
    vantor::ResourceCatalog catalog(std::make_shared<const std::string>(Bytes(data, size)), "catalog.bin");
    for (std::uint32_t probe : {0u, 1u, 5u, 0x7882fdu, 0xFFFFFFu}) {
      vantor::AssetBundleId bundle;
      if (catalog.TryGetContainingBundle(vantor::Address(probe), bundle)) {
        auto deps = catalog.GetDependencies(bundle);
        for (int i = 0; i < deps.Count(); ++i) (void)deps[i];
      }
    }
    for (int b = 0; b < catalog.GetBundleCount(); ++b)
      (void)catalog.GetDependencies(vantor::AssetBundleId(b)).ToString();
  } catch (const vantor::CatalogError&) {
  }
  return 0;
}
