// What a play test reads off the screen, as a player would see it: the targets a tap reaches and the
// texts shown, found by the end of their paths; and a shot of the frame when a folder for shots is set.
#pragma once
#include <cstdlib>
#include <string>

#include "board_solver.h"
#include "play.h"

namespace zintra::play {

inline bool EndsWith(const std::string& path, const std::string& suffix) {
  return path.size() >= suffix.size() &&
         path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The first target whose path ends with `suffix`, as "X Y"; empty when there is none.
inline std::string TargetAt(Game& game, const std::string& suffix) {
  auto targets = game.Do("targets").Get("targets");
  for (std::size_t i = 0; i < targets.Size(); ++i)
    if (EndsWith(targets.At(i).Get("path").AsString(), suffix))
      return std::to_string(static_cast<int>(targets.At(i).Get("x").AsDouble())) + " " +
             std::to_string(static_cast<int>(targets.At(i).Get("y").AsDouble()));
  return "";
}

inline bool HasTarget(Game& game, const std::string& suffix) {
  return !TargetAt(game, suffix).empty();
}

// The text of the first shown text whose path ends with `suffix`; empty when there is none.
inline std::string TextAt(Game& game, const std::string& suffix) {
  auto texts = game.Do("texts").Get("texts");
  for (std::size_t i = 0; i < texts.Size(); ++i)
    if (EndsWith(texts.At(i).Get("path").AsString(), suffix)) return texts.At(i).Get("text").AsString();
  return "";
}

// Writes the frame to `name`.png in the folder ZINTRA_SHOT_DIR names, if it names one.
inline void Shoot(Game& game, const std::string& name) {
  if (const char* dir = std::getenv("ZINTRA_SHOT_DIR"))
    game.Do("shot " + std::string(dir) + "/" + name + ".png");
}

// Solves the board on screen from its clues alone and taps every filled cell not yet filled.
inline void SolveOnScreen(Game& game) {
  game.Do("wait 0.5");  // the veil goes and the level fades in
  auto board = game.Do("board").Get("board");
  ASSERT_FALSE(board.IsNull());
  const auto solution = Solve(board);
  const Cells cells = CellsOf(board);
  for (int r = 0; r < cells.n; ++r)
    for (int c = 0; c < cells.n; ++c)
      if (solution[r][c] == 1 && board.Get("marks").At(r).AsString()[c] != '#')
        game.Do("tap " + cells.At(c, r));
}

}  // namespace zintra::play
