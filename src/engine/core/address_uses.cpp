/*
 * Constructing a UsesAddresses appends one entry to a process-wide list; the list function is
 * stored here, not called.
 */
#include "engine/core/address_uses.h"

namespace eng {
namespace {
std::vector<AddressUse>& Uses() {
  // Built on first use, so a UsesAddresses constructed during static initialisation finds it
  // ready.
  static std::vector<AddressUse> uses;
  return uses;
}
}  // namespace

const std::vector<AddressUse>& AddressUses() {
  return Uses();
}

UsesAddresses::UsesAddresses(const char* what, std::vector<std::string> (*list)(),
                             std::source_location where) {
  Uses().push_back({what, list, where});
}

}  // namespace eng
