/*
 * Cuts a rectangle out of a captured frame and names the resulting picture after a given time.
 */
#include "features/nonogram_game/result/share_picture.h"

#include <algorithm>
#include <cstdio>

namespace zintra::nonogram {

eng::Image SharePicture::Crop(const eng::Image& frame, PixelRect r) {
  // A negative size becomes 0, which leaves both loops nothing to copy.
  eng::Image out(std::max(r.width, 0), std::max(r.height, 0));
  for (int y = 0; y < out.height; ++y) {
    const int fy = r.y + y;
    if (fy < 0 || fy >= frame.height) continue;
    for (int x = 0; x < out.width; ++x) {
      const int fx = r.x + x;
      if (fx >= 0 && fx < frame.width) out.Set(x, y, frame.At(fx, fy));
    }
  }
  return out;
}

std::string SharePicture::FileName(const std::tm& t) {
  char name[64];
  // tm_year counts from 1900 and tm_mon from 0, hence the remainder and the added 1.
  std::snprintf(name, sizeof name, "Zintra_Nonogram_%02d%02d%02d_%02d%02d%02d.png", t.tm_year % 100,
                t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
  return name;
}

}  // namespace zintra::nonogram
