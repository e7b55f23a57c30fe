/*
 * Answers which bundle holds an address and which bundles that one needs, straight from the
 * catalog's bytes. The data is a row of 32-bit words: the two counts, one dependency span per
 * bundle, then one word per address, followed by the dependency lists as single bytes. The
 * constructor checks all of this, and the lookups rely on it. Write builds the same layout.
 */
#include "lib/asset_loader/resource_catalog.h"

#include <algorithm>
#include <cstring>

#include <fmt/format.h>

namespace vantor {

AssetBundleId AssetBundleSpan::operator[](int index) const {
  if (index < 0 || index >= _count)
    throw std::out_of_range(fmt::format("dependency {} of {}", index, _count));
  return AssetBundleId(std::uint8_t((*_data).at(std::size_t(_start) + std::size_t(index))));
}

std::string AssetBundleSpan::ToString() const {
  std::string text;
  for (int i = 0; i < _count; ++i) {
    if (i) text += ", ";
    text += AssetBundleIdUtils::Name((*this)[i]);
  }
  return text;
}

// Throws CatalogError on the first broken rule; the name serves for messages alone.
ResourceCatalog::ResourceCatalog(std::shared_ptr<const std::string> data, const std::string& name)
    : _data(std::move(data)) {
  auto fail = [&](std::string_view what) { throw CatalogError(fmt::format("{}: {}", name, what)); };
  const std::string& d = *_data;
  if (d.size() < 4) fail("too short for its counts");
  std::uint16_t n, m;
  std::memcpy(&n, d.data(), 2);
  std::memcpy(&m, d.data() + 2, 2);
  if (n < 1) fail("no bundles");
  // With 2 bundles and 3 addresses the lists start at byte 4 + 4 * 5 = 24, and the address words
  // are 3 to 5.
  std::size_t listsAt = 4 + 4 * (std::size_t(n) + m);
  if (d.size() < listsAt)
    fail(fmt::format("{} bundles and {} addresses do not fit in {} bytes", n, m, d.size()));
  _bundleCount = n;
  _locStart = n + 1;
  _locEnd = n + 1 + m;
  for (int b = 0; b < n; ++b) {
    std::uint32_t span = Word(1 + b);
    // The low half is a byte offset from the start of the data, the high half a length: 0x00020018
    // means 2 ids from byte 24. With a length of 0 the offset is not looked at.
    std::size_t start = span & 0xFFFF, count = span >> 16;
    if (count == 0) continue;
    if (start < listsAt || start + count > d.size())
      fail(fmt::format("the dependency list of bundle {} lies outside the file", Hex::To2(std::uint8_t(b))));
    for (std::size_t i = 0; i < count; ++i)
      if (std::uint8_t(d[start + i]) >= n)
        fail(fmt::format("bundle {} depends on bundle {}, which does not exist", Hex::To2(std::uint8_t(b)),
                         Hex::To2(std::uint8_t(d[start + i]))));
  }
  for (int i = _locStart; i < _locEnd; ++i) {
    // The top byte is the bundle and the lower 24 bits are the address hash.
    std::uint32_t w = Word(i);
    if ((w >> 24) >= n)
      fail(fmt::format("address {} is in bundle {}, which does not exist", Hex::To6(w),
                       Hex::To2(std::uint8_t(w >> 24))));
    // The bundle byte is masked off, so one address cannot appear twice, even in different
    // bundles. The binary search needs this order.
    if (i > _locStart && (Word(i - 1) & 0xFFFFFF) >= (w & 0xFFFFFF))
      fail(fmt::format("the addresses are not in ascending order at {}", Hex::To6(w)));
  }
}

// Does no range check, so callers must keep the index inside the words the constructor has
// verified.
std::uint32_t ResourceCatalog::Word(int index) const {
  std::uint32_t w;
  std::memcpy(&w, _data->data() + 4 * std::size_t(index), 4);
  return w;
}

// Searches the half-open range from lo to hi and leaves `bundle` untouched when the address is
// absent.
bool ResourceCatalog::TryGetContainingBundle(Address address, AssetBundleId& bundle) const {
  std::uint32_t key = std::uint32_t(address);
  int lo = _locStart, hi = _locEnd;
  while (lo < hi) {
    int mid = (lo + hi) / 2;
    std::uint32_t w = Word(mid), k = w & 0xFFFFFF;
    if (k < key)
      lo = mid + 1;
    else if (k > key)
      hi = mid;
    else {
      bundle = AssetBundleId(std::uint8_t(w >> 24));
      return true;
    }
  }
  return false;
}

AssetBundleId ResourceCatalog::GetContainingBundle(Address address) const {
  AssetBundleId bundle;
  if (!TryGetContainingBundle(address, bundle))
    throw AddressNotFound("Address not found in ResourceCatalog: " + AddressUtils::ReadableString(address));
  return bundle;
}

AssetBundleSpan ResourceCatalog::GetDependencies(AssetBundleId bundle) const {
  // Without this check, an id past the last bundle would read an address word as if it were a
  // span.
  if (int(bundle) >= _bundleCount) throw std::out_of_range("no bundle " + AssetBundleIdUtils::Name(bundle));
  std::uint32_t span = Word(1 + int(bundle));
  // The span shares ownership of the data, so it may outlive the catalog.
  return AssetBundleSpan(_data, std::uint16_t(span & 0xFFFF), std::uint16_t(span >> 16));
}

std::string ResourceCatalog::Write(const std::vector<std::vector<std::uint8_t>>& dependencies,
                                   std::vector<std::pair<std::uint32_t, std::uint8_t>> locations) {
  std::sort(locations.begin(), locations.end());
  std::string out;
  auto put16 = [&](std::uint16_t v) { out.append(reinterpret_cast<const char*>(&v), 2); };
  auto put32 = [&](std::uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
  put16(std::uint16_t(dependencies.size()));
  put16(std::uint16_t(locations.size()));
  std::size_t at = 4 + 4 * (dependencies.size() + locations.size());
  for (const auto& list : dependencies) {
    // Offsets have 16 bits, so the end of each list must not pass 65535.
    if (at + list.size() > 0xFFFF) throw std::length_error("the dependency lists pass 64 KiB");
    // For lists {} and {0} with one address, the lists start at 4 + 4 * 3 = 16. The first word is
    // 0 and the second is 0x00010010.
    put32(list.empty() ? 0 : std::uint32_t(at) | (std::uint32_t(list.size()) << 16));
    at += list.size();
  }
  for (auto [hash, bundle] : locations) put32((hash & 0xFFFFFF) | (std::uint32_t(bundle) << 24));
  // Must follow the order of the loop above, which has already fixed the offsets.
  for (const auto& list : dependencies) out.append(list.begin(), list.end());
  return out;
}

}  // namespace vantor
