// Fits one icon to a grid: the threshold, palette and carved colours that make the best picture,
// and the fewest changed cells (or listed crosses) that make it fair. One JSON line per request.
#pragma once
#include <string>

namespace bake::levels {
class IconPacks;
}

namespace levels_tool {

std::string Fit(bake::levels::IconPacks& packs, const std::string& icon, int size);

}  // namespace levels_tool
