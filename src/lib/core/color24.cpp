#include "lib/core/color24.h"

namespace zintra {

void Color24::PutHexInplace(std::string& text, std::size_t index) const {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  for (std::uint8_t byte : {R, G, B}) {
    text.at(index++) = kDigits[byte >> 4];
    text.at(index++) = kDigits[byte & 15];
  }
}

}  // namespace zintra
