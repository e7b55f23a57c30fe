// Brotli: packed downloads and support payloads. A corrupt or hostile stream is refused, never grown
// without bound.
#include <cstdlib>

#include "engine/formats/brotli.h"
#include "fuzz.h"

namespace zintra::fuzz {

std::vector<std::string> Seeds() {
  std::string save(3000, 'a');
  for (std::size_t i = 0; i < save.size(); i += 7) save[i] = static_cast<char>('a' + i % 26);
  auto packed = eng::BrotliCompress(save);
  return {packed, packed.substr(0, packed.size() / 2), eng::BrotliCompress(""),
          eng::BrotliCompress(std::string(1 << 16, '\0'), 5)};
}

}  // namespace zintra::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto bytes = zintra::fuzz::Bytes(data, size);
  auto out = eng::BrotliDecompress(bytes, 1u << 20);
  if (out && out->size() > (1u << 20)) std::abort();
  if (size < 4096 && eng::BrotliDecompress(eng::BrotliCompress(bytes, 1)) != std::string(bytes)) std::abort();
  return 0;
}
