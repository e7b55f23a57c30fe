/*
 * Serves packaged assets by address through the installed Vantor loader, ignoring the path
 * argument. Read and Has go straight to Vantor::Impl, so the loader must be installed before they
 * are called.
 */
#include "lib/asset_loader/catalog_source.h"

#include "lib/asset_loader/vantor.h"

namespace vantor {
namespace {

class CatalogSource final : public eng::PackagedSource {
 public:
  std::optional<std::string> Read(std::string_view address, const std::filesystem::path&) override {
    auto& impl = Vantor::Impl();
    if (!impl.Has(address)) return std::nullopt;
    // Copies the bytes, so the result does not depend on the bundle staying loaded.
    return std::string(impl.LoadBytes(address).bytes);
  }
  bool Has(std::string_view address, const std::filesystem::path&) override {
    return Vantor::Impl().Has(address);
  }
  std::string Where(std::string_view address, const std::filesystem::path&) const override;
};

// Also answers before installation, with the general wording.
std::string CatalogSource::Where(std::string_view address, const std::filesystem::path&) const {
  AssetBundleId bundle;
  if (Vantor::Installed() &&
      Vantor::Impl().Catalog().TryGetContainingBundle(AddressUtils::Hash(address), bundle))
    return "bundle " + AssetBundleIdUtils::Name(bundle) + " of the asset catalog";
  return "the asset catalog";
}

}  // namespace

std::shared_ptr<eng::PackagedSource> MakeCatalogSource() {
  return std::make_shared<CatalogSource>();
}

}  // namespace vantor
