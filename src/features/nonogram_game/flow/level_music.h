// The level's tune on the music stack, under the level's own token: it takes over from the tower's
// once the level is built, and going back removes it, so the tune beneath (the tower's) cross-fades
// back in. Going from one level straight to the next keeps it playing.
#pragma once
#include <cstdint>

namespace zintra {
class BgmPlayer;
}

namespace zintra::nonogram {

class NonogramBgmPlayer {
 public:
  static constexpr const char* kMusic = "Bgm_NonogramGameScene";
  static constexpr std::uint32_t kToken = 1993250537;
  // Before the veil: the music playing now fades, unless the level's is on top already.
  static void BeforePlay(BgmPlayer* music);
  // Once the level is built: its tune on top, unless it is there already.
  static void AfterStart(BgmPlayer* music);
  // On the way back to the tower: the level's entry goes; the one beneath plays again.
  static void ExitPlay(BgmPlayer* music);
  // A start that failed behind the veil: the music on top plays again.
  static void Resume(BgmPlayer* music);
};

}  // namespace zintra::nonogram
