// Loads assets by text address through the catalog: `LoadAssetAsync` gives a load operation that
// completes on the main thread, `LoadAsset` the asset now. The catalog is read on first use; a
// catalog that cannot be read is an error naming it, and the next use tries again.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scope.h"
#include "lib/asset_loader/asset_op.h"

namespace vantor {

struct PathConfig {
  // `packaged` is the baked data folder; bundles and the catalog live below its aa/.
  static std::filesystem::path RuntimePath(const std::filesystem::path& packaged) { return packaged / "aa"; }
  static std::filesystem::path CatalogBin(const std::filesystem::path& packaged) {
    return RuntimePath(packaged) / "catalog.bin";
  }
  static std::filesystem::path GetAssetBundleLoadPath(const std::filesystem::path& packaged,
                                                      AssetBundleId id) {
    return RuntimePath(packaged) / AssetBundleIdUtils::Name(id);
  }
};

class VantorImpl {
 public:
  explicit VantorImpl(const std::filesystem::path& packaged);
  ~VantorImpl();
  const ResourceCatalog& Catalog() const { return _catalog; }
  AssetBundleLoader& Loader() { return _loader; }

  template <typename T>
  IAssetOp<T> LoadAssetAsync(std::string_view address) {
    return AssetOp<T>::Make(GetOpBlock(address));
  }
  template <typename T>
  T LoadAsset(std::string_view address) {
    return AssetType<T>::Decode(LoadBytes(address), std::string(address));
  }
  // The asset's bytes now; MissingAsset when the bundle lacks it, AddressNotFound when no bundle has it.
  AssetBytes LoadBytes(std::string_view address);
  bool Has(std::string_view address) const;
  int OpBlockCount() const { return int(_blocks.size()); }  // every block ever made, free or in use

 private:
  AssetOpBlock* GetOpBlock(std::string_view address);
  ResourceCatalog _catalog;
  AssetBundleLoader _loader;
  std::vector<std::unique_ptr<AssetOpBlock>> _blocks;
  std::vector<AssetOpBlock*> _opBlockPool;
};

class Vantor {
 public:
  // Where this run's packaged data is; the catalog is read on first use, until the scope ends.
  [[nodiscard]] static eng::Scope Install(std::filesystem::path packaged);
  static VantorImpl& Impl();  // reads the catalog on first use
  static bool Installed();

  template <typename T>
  static IAssetOp<T> LoadAssetAsync(std::string_view address) {
    return Impl().LoadAssetAsync<T>(address);
  }
  template <typename T>
  static T LoadAsset(std::string_view address) {
    return Impl().LoadAsset<T>(address);
  }
  // Finishes the bundle reads requested since the last frame.
  static void Update();
};

}  // namespace vantor
