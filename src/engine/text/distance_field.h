// Turns a glyph's coverage into a signed distance field. Rendering coverage and transforming it is far
// quicker than computing distances to the outline's curves, and the partial coverage of edge pixels
// keeps the edge's position to a fraction of a pixel.
#pragma once
#include <cstdint>
#include <vector>

namespace eng {

// Writes (width + 2 spread) x (height + 2 spread) values into out: 128 on the edge, rising inside and
// falling outside by 128 / spread a pixel.
void CoverageToDistanceField(const std::uint8_t* coverage, int width, int height, int pitch, int spread,
                             std::vector<std::uint8_t>& out);

}  // namespace eng
