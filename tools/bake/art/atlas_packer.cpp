/*
 * Places rectangles page by page with stb_rect_pack. Each pass offers all remaining rectangles to
 * an empty page, and those that don't fit go on to the next pass. Sizes that are empty or too
 * large are left out beforehand, so every pass places at least one and the loop ends.
 */
#include "bake/art/atlas_packer.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace bake::art {

PackResult Pack(const std::vector<std::pair<int, int>>& sizes, int pageSize) {
  PackResult result;
  result.rects.resize(sizes.size());
  std::vector<int> left;
  for (int i = 0; i < static_cast<int>(sizes.size()); ++i) {
    auto [w, h] = sizes[i];
    if (w > 0 && h > 0 && w + 2 * kMargin <= pageSize && h + 2 * kMargin <= pageSize) left.push_back(i);
  }
  // One node per pixel of width lets stb place at exact columns without rounding widths up.
  std::vector<stbrp_node> nodes(pageSize);
  while (!left.empty()) {
    std::vector<stbrp_rect> rects(left.size());
    for (std::size_t k = 0; k < left.size(); ++k) {
      rects[k].id = left[k];
      rects[k].w = sizes[left[k]].first + 2 * kMargin;
      rects[k].h = sizes[left[k]].second + 2 * kMargin;
    }
    stbrp_context context;
    stbrp_init_target(&context, pageSize, pageSize, nodes.data(), static_cast<int>(nodes.size()));
    stbrp_setup_heuristic(&context, STBRP_HEURISTIC_Skyline_BL_sortHeight);
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
    const int page = static_cast<int>(result.pageSizes.size());
    int width = 0, height = 0;
    std::vector<int> next;
    for (const auto& r : rects) {
      if (!r.was_packed) {
        next.push_back(r.id);
        continue;
      }
      // The packed rectangle includes the margin: a 10 pixel wide sprite takes 14, and at column 0
      // its own pixels start at 2.
      result.rects[r.id] = {page, r.x + kMargin, r.y + kMargin};
      width = std::max(width, r.x + r.w);
      height = std::max(height, r.y + r.h);
    }
    std::sort(next.begin(), next.end());
    // Keep pages a multiple of four texels so that row uploads stay aligned.
    result.pageSizes.emplace_back((width + 3) / 4 * 4, (height + 3) / 4 * 4);
    left = std::move(next);
  }
  return result;
}

}  // namespace bake::art
