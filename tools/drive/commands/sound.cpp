// What the player would hear: the music playing, the effects started since the last `sound`, and
// the loudest sample of the last second of the mix.
#include "drive/command.h"

namespace zintra::drive {
namespace {

void Sound(Call& call) {
  auto report = call.app.GetSound().Mixer().TakeReport();
  auto sound = eng::Json::Object();
  sound.Set("music", report.music ? eng::Json(*report.music) : eng::Json());
  auto effects = eng::Json::Array();
  for (auto& address : report.effects) effects.Push(address);
  sound.Set("effects", std::move(effects));
  sound.Set("peak_dbfs", report.peakDbfs ? eng::Json(*report.peakDbfs) : eng::Json());
  call.answer.Set("sound", std::move(sound));
}

RegisterCommand sound{"sound", "sound", 0, 0, Sound};

}  // namespace
}  // namespace zintra::drive
