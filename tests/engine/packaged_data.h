// The baked data as the game reads it, through the catalog of bundles, for tests of the engine's
// readers: a source for the sprite atlas and the text system, and a packaged file copied out for
// the readers that open a path.
#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/io/packaged_source.h"
#include "lib/asset_loader/catalog_source.h"
#include "lib/asset_loader/vantor.h"

namespace eng::test {

inline std::filesystem::path PackagedFolder() {
  const char* data = std::getenv("ZINTRA_DATA");
  return data ? data : "build/data";
}

inline std::shared_ptr<PackagedSource> PackagedData() {
  static eng::Scope install = vantor::Vantor::Install(PackagedFolder());
  static std::shared_ptr<PackagedSource> source = vantor::MakeCatalogSource();
  return source;
}

// The asset at `address` as the file `name` in a folder of this process's own.
inline std::filesystem::path PackagedFileCopy(const std::string& address, const std::string& name) {
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("zintra-packaged-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
  }();
  auto file = dir / name;
  if (!std::filesystem::exists(file))
    if (auto bytes = PackagedData()->Read(address, name)) std::ofstream(file, std::ios::binary) << *bytes;
  return file;
}

}  // namespace eng::test
