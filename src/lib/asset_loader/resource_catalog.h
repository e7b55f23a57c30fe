// The catalog of bundles (aa/catalog.bin), kept as one byte array and read in place:
//   u16 N bundles, u16 M addresses;
//   N words: a bundle's dependency list, byte offset (bits 0-15) and entry count (bits 16-31);
//   M words: address hash (bits 0-23) and the id of the bundle that holds it (24-31), ascending;
//   the dependency lists, one bundle id a byte.
// Counts, order and spans are checked once when the catalog is made, so lookups never leave it.
#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "lib/asset_loader/address.h"

namespace vantor {

// A catalog that breaks its format; the message names the file.
class CatalogError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An address that no asset has: "Address not found in ResourceCatalog: 885c8b".
class AddressNotFound : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

class AssetBundleSpan {
 public:
  AssetBundleSpan(std::shared_ptr<const std::string> data, std::uint16_t start, std::uint16_t count)
      : _data(std::move(data)), _start(start), _count(count) {}
  int Count() const { return _count; }
  AssetBundleId operator[](int index) const;  // std::out_of_range outside the list
  std::string ToString() const;               // "00, 0a, 1f"

 private:
  std::shared_ptr<const std::string> _data;
  std::uint16_t _start, _count;
};

class ResourceCatalog {
 public:
  // `name` (the file) is in every error.
  ResourceCatalog(std::shared_ptr<const std::string> data, const std::string& name);
  int GetBundleCount() const { return _bundleCount; }
  int GetAddressCount() const { return _locEnd - _locStart; }
  AssetBundleId GetContainingBundle(Address address) const;  // AddressNotFound
  bool TryGetContainingBundle(Address address, AssetBundleId& bundle) const;
  AssetBundleSpan GetDependencies(AssetBundleId bundle) const;

  // The bytes of a catalog: dependencies[b] lists bundle b's; locations are (hash, bundle) pairs.
  static std::string Write(const std::vector<std::vector<std::uint8_t>>& dependencies,
                           std::vector<std::pair<std::uint32_t, std::uint8_t>> locations);

 private:
  std::uint32_t Word(int index) const;
  std::shared_ptr<const std::string> _data;
  int _bundleCount = 0, _locStart = 0, _locEnd = 0;
};

}  // namespace vantor
