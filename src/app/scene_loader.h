// Moves the game from one scene to the next: the title hands over to the tower once tapped. The
// switch happens between frames, never inside the frame that asked for it.
#pragma once

namespace zintra {

class SceneLoader {
 public:
  virtual ~SceneLoader() = default;
  // The tower scene with the player's data, in place of the title.
  virtual void LoadTowerScene() = 0;
};

}  // namespace zintra
