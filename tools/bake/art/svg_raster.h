// SVG to pixels, through librsvg.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/image.h"

namespace bake::art {

// The picture's own size in pixels (from width and height, else the view box); none if it cannot be read.
// `error` says why.
std::optional<glm::vec2> SvgSize(std::string_view svg, std::string& error);
// Draws the whole picture into width x height pixels, straight alpha. Throws std::runtime_error saying why.
eng::Image RasterizeSvg(std::string_view svg, int width, int height);
std::string RasterizerVersion();

}  // namespace bake::art
