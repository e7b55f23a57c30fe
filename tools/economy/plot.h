// Draws a run as an SVG: levels across (square-root scale, so the first hour is readable), cats,
// gold and pencils up, each on its own scale, with the cats' arrivals marked.
#pragma once
#include <string>

#include "economy/economy.h"

namespace economy {

std::string PlotSvg(const Run& run);

}  // namespace economy
