// Base64 arrives in the cloud copy of the save and in signed answers.
#include <cstdlib>

#include "engine/formats/digest.h"
#include "fuzz.h"

namespace zintra::fuzz {

std::vector<std::string> Seeds() {
  return {"", "Zm9v", "Zm9vYg==", "Zm9vYmE=", "Zm9=YmE=", "Zm9vY", "////", "+/+/"};
}

}  // namespace zintra::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto text = zintra::fuzz::Bytes(data, size);
  if (auto decoded = eng::Base64Decode(text)) {
    // Three bytes for every four letters, less the padding.
    std::size_t padding = text.ends_with("==") ? 2 : text.ends_with("=") ? 1 : 0;
    if (decoded->size() != text.size() / 4 * 3 - padding) std::abort();
  }
  // Any bytes survive the round trip.
  if (eng::Base64Decode(eng::Base64Encode(text)) != std::string(text)) std::abort();
  return 0;
}
