// The sound catalogue (aa/audio/index.txt) and the mixer layout beside it: a damaged line is logged
// and left out, and no address it lists can reach a file outside the audio folder.
#include <cstdlib>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/clip_catalog.h"
#include "fuzz.h"

namespace zintra::fuzz {

std::vector<std::string> Seeds() {
  return {Packaged("aa/audio/index.txt"), Packaged("aa/audio/AudioMaster.mixer"),
          "Bgm_TowerScene stream\nSfx_ButtonClick decompress\n\n../x stream\n"};
}

}  // namespace zintra::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zintra::fuzz;
  static eng::AudioMixer mixer(eng::AudioOutput::Loopback);
  auto text = Bytes(data, size);
  auto folder = Scratch() / "aa" / "audio";
  WriteScratch(folder / "index.txt", text);
  eng::ClipCatalog catalog(mixer, folder);
  for (const auto& address : catalog.Addresses()) {
    auto file = (folder / (address + ".ogg")).lexically_normal();
    if (file.parent_path() != folder.lexically_normal()) std::abort();  // would leave the folder
  }
  (void)catalog.Load("Sfx_ButtonClick");  // a failed clip, never a null one
  // The layout is read from the same folder when the game starts.
  eng::AudioMixer layout(eng::AudioOutput::Loopback);
  (void)layout.LoadLayout(text, "AudioMaster.mixer");
  return 0;
}
