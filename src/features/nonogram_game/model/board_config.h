// How a board of one size is laid out on the level screen: where its origin sits, its scale, the grid
// line widths and how the clue numbers beside its rows and above its columns are set.
#pragma once
#include <cstdint>

#include <glm/vec2.hpp>

namespace zintra::nonogram {

struct ClueLayoutConfig {
  glm::vec2 size{0};  // the strip's width and height as seen on screen
  float ppuMultiplier = 1;
  float paddingRight = 0, paddingLeft = 4, paddingBottom = 0, paddingTop = 4, spacing = 0, fontSize = 40;
  bool strokeBigSprite = false;
  glm::vec2 strokeMargin{0};
};

struct BoardConfig {
  int boardSize = 0;
  glm::vec2 position{0};  // the board's lower-left corner on the level screen
  float scale = 1;        // canvas units per board unit (a cell is 100 board units)
  float gridNormalThickness = 1, gridBoldThickness = 2;
  ClueLayoutConfig horizontalClueLayout, verticalClueLayout;
};

// Cells to places on the screen, for overlays that live outside the board's scaled space.
struct BoardLayout {
  int levelSize = 0;
  BoardConfig config;
  float GetCellSize() const { return config.scale * 100; }
  float GetBoardSizeInUnit() const { return config.scale * static_cast<float>(levelSize) * 100; }
  glm::vec2 GetCoordCenterPosition(int x, int y) const {
    return {(100.0f * static_cast<float>(x) + 50) * config.scale,
            (100.0f * static_cast<float>(y) + 50) * config.scale};
  }
};

}  // namespace zintra::nonogram
