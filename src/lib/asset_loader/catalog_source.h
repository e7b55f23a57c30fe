// The packaged assets as the game finds them: by address, through the catalog and its bundles.
#pragma once
#include <memory>

#include "engine/io/packaged_source.h"

namespace vantor {

// Reads through the installed loader (Vantor::Install); an address the catalog lacks is no asset.
std::shared_ptr<eng::PackagedSource> MakeCatalogSource();

}  // namespace vantor
