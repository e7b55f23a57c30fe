// The per-save side files of new-badge marks: records of a cat byte and a 1- or 4-byte value, read
// from whatever the folder holds. Any bytes give 26 values, and writing them back reads the same.
#include <cstdlib>

#include "fuzz.h"
#include "modules/game_services/user_local_storage.h"

namespace zintra::fuzz {

std::vector<std::string> Seeds() {
  std::array<std::uint32_t, 26> values{};
  values[2] = 9;
  values[25] = 0xFFFFFFFFu;
  return {PerCatData::Write(values, 1), PerCatData::Write(values, 4), std::string("\x1e\x01\x03", 3)};
}

}  // namespace zintra::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto bytes = zintra::fuzz::Bytes(data, size);
  for (int valueSize : {1, 4}) {
    const auto values = zintra::PerCatData::Read(bytes, valueSize);
    auto kept = values;
    if (valueSize == 1)
      for (auto& v : kept) v &= 255;
    if (zintra::PerCatData::Read(zintra::PerCatData::Write(kept, valueSize), valueSize) != kept) std::abort();
  }
  return 0;
}
