// The level's tune: it takes over from the tower's once the level is built, and gives the music back
// when the player returns to the tower. Going from one level straight to the next keeps it playing.
#pragma once
#include <string>

namespace zintra::nonogram {

class NonogramBgmPlayer {
 public:
  static constexpr const char* kMusic = "Bgm_NonogramGameScene";
  // Before the veil: the music playing now fades, unless it is the level's already.
  static void BeforePlay();
  // Once the level is built: its tune, unless it plays already.
  static void AfterStart();
  // On the way back to the tower: the music that played before the level.
  static void ExitPlay();
  // A start that failed behind the veil: the music that played before, if nothing plays now.
  static void Resume();

 private:
  static inline std::string _before;
};

}  // namespace zintra::nonogram
