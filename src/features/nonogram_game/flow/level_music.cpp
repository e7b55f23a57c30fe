#include "features/nonogram_game/flow/level_music.h"

#include "engine/audio/sound.h"

namespace zintra::nonogram {

void NonogramBgmPlayer::BeforePlay() {
  auto* sound = eng::SharedSound();
  if (!sound || sound->Music() == kMusic) return;
  _before = sound->Music();
  sound->StopMusic(0.4);
}

void NonogramBgmPlayer::AfterStart() {
  auto* sound = eng::SharedSound();
  if (sound && sound->Music() != kMusic) sound->PlayMusic(kMusic);
}

void NonogramBgmPlayer::ExitPlay() {
  auto* sound = eng::SharedSound();
  if (!sound || sound->Music() != kMusic) return;
  if (_before.empty())
    sound->StopMusic();
  else
    sound->PlayMusic(_before);
}

void NonogramBgmPlayer::Resume() {
  auto* sound = eng::SharedSound();
  if (sound && sound->Music().empty() && !_before.empty()) sound->PlayMusic(_before);
}

}  // namespace zintra::nonogram
