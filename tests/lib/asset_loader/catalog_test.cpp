// The address hash, the catalog's lookups and its checks, and the bundle file's.
#include <gtest/gtest.h>

#include "lib/asset_loader/bundle_file.h"
#include "lib/asset_loader/resource_catalog.h"

namespace vantor {
namespace {

// Builds catalogs and bundle files with their own Write functions, reads them back from memory and
// compares lookups with what went in. The damage tests start from a good file, change or cut
// chosen bytes, and expect the constructor itself to throw an error that carries the file name. No
// folder or install is involved; Shared only wraps the bytes in the shared pointer the catalog
// takes.
std::shared_ptr<const std::string> Shared(std::string s) {
  return std::make_shared<const std::string>(std::move(s));
}

TEST(Address, HashesTheLowByteOfEachCodeUnit) {
  EXPECT_EQ(Hasher::Hash(std::string_view("abc")), 0x0B885C8Bu);
  // A name is the low 24 bits of the hash as six hex digits: 0x0B885C8B gives 885c8b, so the top
  // byte is lost.
  EXPECT_EQ(AddressUtils::Name(AddressUtils::Hash("abc")), "885c8b");
  EXPECT_EQ(AddressUtils::Name(AddressUtils::Hash("Sfx_Bbong")), "7882fd");
  // An empty address still has a hash, named 001505 (5381), while a null pointer gives 0, so the
  // two stay distinct.
  EXPECT_EQ(AddressUtils::Name(AddressUtils::Hash("")), "001505");
  EXPECT_EQ(AddressUtils::Name(AddressUtils::Hash(static_cast<const char*>(nullptr))), "000000");
  // U+00E9 and U+01E9 share the low byte E9, U+4E2D and U+002D share 2D, so the two texts collide.
  EXPECT_EQ(Hasher::Hash(std::u16string_view(u"\u00e9\u4e2d")),
            Hasher::Hash(std::u16string_view(u"\u01e9\u002d")));
  EXPECT_EQ(AssetBundleIdUtils::Name(AssetBundleId(10)), "0a");
  EXPECT_EQ(AssetBundleIdUtils::Name(AssetBundleId(255)), "ff");
}

TEST(ResourceCatalog, FindsEveryAddressAndRefusesOthers) {
  // The first list holds each bundle's dependencies, indexed by bundle id; the second pairs
  // addresses with bundles, here deliberately unsorted.
  auto bytes = ResourceCatalog::Write({{}, {0}, {0, 1}}, {{0x300, 2}, {0x100, 0}, {0x200, 1}});
  ResourceCatalog catalog(Shared(bytes), "catalog.bin");
  EXPECT_EQ(catalog.GetBundleCount(), 3);
  EXPECT_EQ(catalog.GetContainingBundle(Address(0x100)), AssetBundleId(0));
  EXPECT_EQ(catalog.GetContainingBundle(Address(0x300)), AssetBundleId(2));
  // One address below the lowest entry, one between two entries and one above the highest.
  for (std::uint32_t missing : {0x50u, 0x150u, 0x400u}) {
    try {
      catalog.GetContainingBundle(Address(missing));
      FAIL();
    } catch (const AddressNotFound& e) {
      EXPECT_EQ(std::string(e.what()), "Address not found in ResourceCatalog: " + Hex::To6(missing));
    }
  }
  EXPECT_EQ(catalog.GetDependencies(AssetBundleId(2)).ToString(), "00, 01");
  EXPECT_EQ(catalog.GetDependencies(AssetBundleId(0)).Count(), 0);
  EXPECT_EQ(catalog.GetDependencies(AssetBundleId(0)).ToString(), "");
  ResourceCatalog empty(Shared(ResourceCatalog::Write({{}}, {})), "catalog.bin");
  EXPECT_THROW(empty.GetContainingBundle(Address(0)), AddressNotFound);
}

// A damaged catalog is refused when it is read, naming the file, before any lookup can leave it.
TEST(ResourceCatalog, RefusesDamagedFiles) {
  // The offsets patched below follow the layout: 4 bytes of counts, 4 bytes for each of the two
  // bundles, then 4 per address with the bundle in the top byte. So byte 13 turns 0x100 into
  // 0x7F00, above the 0x200 after it, and byte 19 is the second address's bundle.
  std::string good = ResourceCatalog::Write({{}, {0}}, {{0x100, 0}, {0x200, 1}});
  auto patched = [&](std::size_t at, std::uint8_t value) {
    std::string b = good;
    b[at] = char(value);
    return b;
  };
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"no bundles", std::string("\0\0\0\0", 4)},
      {"counts past the end", good.substr(0, 10)},
      {"more addresses than words", patched(2, 200)},
      {"a list outside the file", patched(8, 0xF0)},
      {"an address in a missing bundle", patched(4 + 8 + 4 + 3, 9)},
      {"addresses out of order", patched(4 + 8 + 1, 0x7F)},
      {"a dependency on a missing bundle", patched(good.size() - 1, 7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      ResourceCatalog(Shared(c.bytes), "aa/catalog.bin");
      // FAIL returns from the test, so the first case that is accepted hides the ones after it;
      // the trace tells which it was.
      FAIL();
    } catch (const CatalogError& e) {
      EXPECT_NE(std::string(e.what()).find("aa/catalog.bin"), std::string::npos) << e.what();
    }
  }
}

TEST(BundleFile, FindsAssetsByNameAndRefusesDamage) {
  std::string bytes = BundleFile::Write({{0x00beef, "second"}, {0x000001, "first"}});
  BundleFile bundle(bytes, "aa/01");
  EXPECT_EQ(bundle.Find(Address(1)).value(), "first");
  EXPECT_EQ(bundle.Find("00beef").value(), "second");
  EXPECT_FALSE(bundle.Find(Address(2)));
  // Text that is not hex is a plain miss, not an error.
  EXPECT_FALSE(bundle.Find("zzzzzz"));
  // In turn: cut short, a huge number with nothing behind it, the last byte missing, and the first
  // four bytes replaced.
  for (std::string damaged : {bytes.substr(0, 10), std::string("ZBN1\xff\xff\xff\x0f", 8),
                              bytes.substr(0, bytes.size() - 1), "XXXX" + bytes.substr(4)}) {
    try {
      BundleFile(damaged, "aa/01");
      FAIL();
    } catch (const BundleError& e) {
      EXPECT_NE(std::string(e.what()).find("aa/01"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace vantor
