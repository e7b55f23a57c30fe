// The picture a player shares of a solved board: the rectangle of the result that holds the level's
// name, its stars and the picture, cut from the frame as the player sees it with the buttons and money
// hidden and the game's two badges shown in its lower right corner, written as a PNG of RGB pixels and
// handed to the platform's share sheet.
#pragma once
#include <ctime>
#include <functional>
#include <string>

#include "engine/render/image.h"

namespace eng {
class RectTransform;
}

namespace zintra::nonogram {

// Pixels of a frame, from its top left as images keep them.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

struct SharePicture {
  // The rectangle's pixels; what lies outside the frame is transparent black.
  static eng::Image Crop(const eng::Image& frame, PixelRect rect);
  // "Zintra_Nonogram_" and the local time as yyMMdd_HHmmss, ".png": two shares in one second share a name.
  static std::string FileName(const std::tm& local);
};

// What a share needs of the platform.
class IResultSharePlatform {
 public:
  virtual ~IResultSharePlatform() = default;
  // Where a rectangle of the screen shows, in pixels of the frame.
  virtual PixelRect OnFrame(const eng::RectTransform& rect) const = 0;
  // The next frame as the player will see it.
  virtual void CaptureNextFrame(std::function<void(const eng::Image&)> done) = 0;
  // The share sheet, with the game's link as its subject and text (none when no link is set).
  virtual void Share(std::string fileName, std::string png) = 0;
};

}  // namespace zintra::nonogram
