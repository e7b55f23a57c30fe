// One bundle file: the assets of one group, each named by its address hash.
//   "ZBN1", u32 count; count entries of u32 hash, u32 offset, u32 size, ascending by hash; the bytes.
// The whole index is checked when the file is read, so an asset never reaches outside the file.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lib/asset_loader/address.h"

namespace vantor {

class BundleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class BundleFile {
 public:
  // BundleError naming `name` when the bytes break the format.
  BundleFile(std::string bytes, std::string name);
  const std::string& Name() const { return _name; }
  int Count() const { return int(_entries.size()); }
  // The asset of that name (six hex digits), or of that hash; none when the bundle lacks it.
  std::optional<std::string_view> Find(std::string_view name) const;
  std::optional<std::string_view> Find(Address address) const;
  std::size_t Size() const { return _bytes.size(); }
  std::vector<Address> Addresses() const;  // ascending

  static std::string Write(std::vector<std::pair<std::uint32_t, std::string>> assets);

 private:
  struct Entry {
    std::uint32_t hash, offset, size;
  };
  std::string _bytes, _name;
  std::vector<Entry> _entries;
};

}  // namespace vantor
