// What every fuzzer shares. Each one defines Seeds(): inputs the game really reads, made here or
// copied from the baked data, so that a run starts from the format and not from nothing. Run with
// ZINTRA_FUZZ_SEEDS=DIR, a fuzzer writes its seeds there and exits (run_fuzzer.sh does this first).
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zintra::fuzz {

std::vector<std::string> Seeds();

// A baked file below ZINTRA_DATA (build/data); empty when the data is not there.
std::string Packaged(std::string_view relative);
// A folder of this process's own, made on first use and left for the next input to overwrite.
const std::filesystem::path& Scratch();
void WriteScratch(const std::filesystem::path& file, std::string_view bytes);

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace zintra::fuzz
