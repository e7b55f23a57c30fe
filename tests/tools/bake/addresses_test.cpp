/*
 * Registers two addresses with only one of them present in the output folder, runs the "addresses"
 * stage alone, and checks that the absent one is refused at the place in this source that lists
 * it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "bake/stage.h"
#include "engine/core/address_uses.h"
#include "temp_dir.h"

namespace bake {
namespace {

// The expected line is counted from here, so the registration must begin on the very next line,
// with nothing put between them.
const int kListedOn = __LINE__ + 1;
const eng::UsesAddresses uses("the test menu",
                              [] { return std::vector<std::string>{"ui/panel", "menu/missing"}; });

TEST(Addresses, AnAddressTheCodeAsksForAndNoStageMadeIsRefusedWhereTheCodeListsIt) {
  auto dir = eng::testing::FreshTempDir("addresses");
  fs::create_directories(dir / "out/aa/templates/ui");
  std::ofstream(dir / "out/aa/templates/ui/panel.flex") << "x";
  Context context(dir / "content", dir / "out", dir / "cache", dir / "packs");
  for (auto make : Stages())
    if (auto stage = make(); stage->Name() == "addresses") stage->Run(context);
  // Every module linked in lists its own addresses too; only this file's are looked at.
  std::vector<Fault> faults;
  for (const Fault& f : context.Faults())
    if (fs::path(f.file).filename() == "addresses_test.cpp") faults.push_back(f);
  // Exactly one fault also shows that ui/panel, whose .flex file was written above, was accepted.
  ASSERT_EQ(faults.size(), 1u);
  const Fault& fault = faults[0];
  EXPECT_EQ(fault.line, kListedOn);
  EXPECT_EQ(fault.message, "the test menu asks for \"menu/missing\", which the content does not have");
}

}  // namespace
}  // namespace bake
