/*
 * Keeps at most one level entry on a shared music stack and does nothing when given no player.
 */
#include "features/nonogram_game/flow/level_music.h"

#include "lib/ui_canvas_kit/audio/bgm_player.h"

namespace zintra::nonogram {

void NonogramBgmPlayer::BeforePlay(BgmPlayer* music) {
  if (!music || music->Staged(kToken)) return;
  music->FadeOut();
}

void NonogramBgmPlayer::AfterStart(BgmPlayer* music) {
  if (!music || music->Staged(kToken)) return;
  music->Remove(kToken);
  music->Push(kMusic, kToken);
}

void NonogramBgmPlayer::ExitPlay(BgmPlayer* music) {
  if (music) music->Remove(kToken);
}

void NonogramBgmPlayer::Resume(BgmPlayer* music) {
  // A tune that is still current is left alone, and an empty stack leaves nothing to reserve.
  if (!music || music->Current()) return;
  if (auto top = music->Stack().Peek()) music->Reserve(*top);
}

}  // namespace zintra::nonogram
