#include <unistd.h>
#include <cstdlib>
#include <fstream>

#include "fuzz.h"

namespace zintra::fuzz {

std::string Packaged(std::string_view relative) {
  const char* data = std::getenv("ZINTRA_DATA");
  if (!data) return {};
  std::ifstream in(std::filesystem::path(data) / relative, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

namespace {
struct ScratchDir {
  std::filesystem::path path;
  ~ScratchDir() {
    std::error_code error;
    if (!path.empty()) std::filesystem::remove_all(path, error);
  }
};
}  // namespace

const std::filesystem::path& Scratch() {
  static const ScratchDir dir{[] {
    // Memory-backed when the machine has it: the preference store flushes every save to disk.
    std::error_code error;
    auto base = std::filesystem::is_directory("/dev/shm", error) ? std::filesystem::path("/dev/shm")
                                                                 : std::filesystem::temp_directory_path();
    auto d = base / ("zintra-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
  }()};
  return dir.path;
}

void WriteScratch(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace zintra::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* dir = std::getenv("ZINTRA_FUZZ_SEEDS");
  if (!dir) return 0;
  int n = 0;
  for (const auto& seed : zintra::fuzz::Seeds()) {
    if (seed.empty()) continue;  // a baked file that is not there
    std::ofstream out(std::filesystem::path(dir) / ("seed" + std::to_string(n++)), std::ios::binary);
    out.write(seed.data(), static_cast<std::streamsize>(seed.size()));
  }
  std::exit(0);
}
