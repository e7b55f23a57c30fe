// Addresses that code asks for by name: a popup's template, a cat's figure, a clip. Each module lists
// the ones it uses where it uses them, so that the bake refuses content that lacks one instead of the
// game failing on the day it asks:
//
//   const eng::UsesAddresses uses("cat figures", [] { return AllFigureAddresses(); });
#pragma once
#include <source_location>
#include <string>
#include <vector>

namespace eng {

struct AddressUse {
  const char* what;  // for the message: what the addresses are for
  std::vector<std::string> (*list)();
  std::source_location where;
};

const std::vector<AddressUse>& AddressUses();

struct UsesAddresses {
  UsesAddresses(const char* what, std::vector<std::string> (*list)(),
                std::source_location where = std::source_location::current());
};

}  // namespace eng
