/*
 * Checks a bundle's index once on construction, then finds assets in it by binary search. Write
 * produces the same layout that the constructor reads.
 */
#include "lib/asset_loader/bundle_file.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include <fmt/format.h>

namespace vantor {
namespace {

// memcpy allows any alignment; the value is taken in the machine's own byte order.
std::uint32_t Read32(const std::string& s, std::size_t at) {
  std::uint32_t v;
  std::memcpy(&v, s.data() + at, 4);
  return v;
}

}  // namespace

BundleFile::BundleFile(std::string bytes, std::string name)
    : _bytes(std::move(bytes)), _name(std::move(name)) {
  auto fail = [&](std::string_view what) { throw BundleError(fmt::format("bundle {}: {}", _name, what)); };
  if (_bytes.size() < 8 || _bytes.compare(0, 4, "ZBN1") != 0) fail("not a bundle");
  std::uint32_t count = Read32(_bytes, 4);
  // Dividing avoids an overflow in 12 * count. A 32-byte file has room for (32 - 8) / 12 = 2
  // entries, so a count of 3 fails.
  if ((_bytes.size() - 8) / 12 < count) fail(fmt::format("an index of {} assets does not fit", count));
  std::size_t dataAt = 8 + 12 * std::size_t(count);
  _entries.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    Entry e{Read32(_bytes, 8 + 12 * i), Read32(_bytes, 12 + 12 * i), Read32(_bytes, 16 + 12 * i)};
    // Find relies on strictly rising hashes, so duplicates are refused too.
    if (e.hash > 0xFFFFFF || (i > 0 && e.hash <= _entries.back().hash))
      fail("the index is not in ascending order");
    // The offset is compared with the file size first, so the subtraction cannot wrap. In a
    // 40-byte file, offset 30 allows a size of 10 but not 11.
    if (e.offset < dataAt || e.offset > _bytes.size() || e.size > _bytes.size() - e.offset)
      fail(fmt::format("asset {} lies outside the file", Hex::To6(e.hash)));
    _entries.push_back(e);
  }
}

// The view points into _bytes and is valid while this object lives. An empty asset gives an empty
// view, not nullopt.
std::optional<std::string_view> BundleFile::Find(Address address) const {
  auto it = std::lower_bound(_entries.begin(), _entries.end(), std::uint32_t(address),
                             [](const Entry& e, std::uint32_t h) { return e.hash < h; });
  if (it == _entries.end() || it->hash != std::uint32_t(address)) return std::nullopt;
  return std::string_view(_bytes).substr(it->offset, it->size);
}

std::optional<std::string_view> BundleFile::Find(std::string_view name) const {
  std::uint32_t hash = 0;
  if (name.size() != 6) return std::nullopt;
  auto [end, ec] = std::from_chars(name.data(), name.data() + 6, hash, 16);
  // from_chars stops at the first character that is not a hex digit, so all six must have been
  // used.
  if (ec != std::errc() || end != name.data() + 6) return std::nullopt;
  return Find(Address(hash));
}

std::vector<Address> BundleFile::Addresses() const {
  std::vector<Address> all;
  for (const Entry& e : _entries) all.push_back(Address(e.hash));
  return all;
}

std::string BundleFile::Write(std::vector<std::pair<std::uint32_t, std::string>> assets) {
  std::sort(assets.begin(), assets.end());
  std::string out = "ZBN1";
  auto put32 = [&](std::uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
  put32(std::uint32_t(assets.size()));
  // Two assets put the data at 8 + 24 = 32; if the first has 5 bytes, the second starts at 37.
  std::size_t at = 8 + 12 * assets.size();
  for (const auto& [hash, bytes] : assets) {
    put32(hash);
    put32(std::uint32_t(at));
    put32(std::uint32_t(bytes.size()));
    at += bytes.size();
  }
  for (const auto& [hash, bytes] : assets) out += bytes;
  return out;
}

}  // namespace vantor
