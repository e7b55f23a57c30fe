#include "engine/audio/clip_catalog.h"

#include <fstream>
#include <sstream>

#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"

namespace eng {

ClipCatalog::ClipCatalog(AudioMixer& mixer, std::filesystem::path folder)
    : _mixer(mixer), _folder(std::move(folder)) {
  const auto file = _folder / "index.txt";
  std::ifstream in(file);
  if (!in) {
    // A folder of clips without its catalogue is damaged data; no folder at all is data not baked.
    std::error_code error;
    if (std::filesystem::exists(_folder, error))
      LogError("sound catalogue {} is missing: the game is silent", file.string());
    else
      LogWarning("no sound catalogue in {}: the game is silent (was content baked?)", _folder.string());
    return;
  }
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::istringstream words(line);
    std::string address, mode;
    if (!(words >> address)) continue;
    words >> mode;
    // Only names the bake writes: an address never leaves the folder.
    bool plain = address.find_first_of("/\\") == std::string::npos && address.find("..") == std::string::npos;
    if (!plain || (mode != "stream" && mode != "decompress")) {
      LogError("sound catalogue {}:{} cannot be read: \"{}\"", file.string(), number, line);
      continue;
    }
    _listed.emplace(address, mode == "stream" ? ClipLoad::Stream : ClipLoad::Decompress);
  }
}

bool ClipCatalog::Has(std::string_view address) const {
  return _listed.contains(address);
}

std::vector<std::string> ClipCatalog::Addresses() const {
  std::vector<std::string> all;
  for (auto& [address, mode] : _listed) all.push_back(address);
  return all;
}

std::shared_ptr<AudioClip> ClipCatalog::Load(std::string_view address) {
  if (auto it = _loaded.find(address); it != _loaded.end()) return it->second;
  std::shared_ptr<AudioClip> clip;
  if (auto listed = _listed.find(address); listed == _listed.end()) {
    clip = _mixer.FailedClip(std::string(address), "no clip has this address in the sound catalogue");
  } else {
    clip = _mixer.LoadClip(std::string(address), _folder / (listed->first + ".ogg"), listed->second);
    clip->LoadAudioData();
  }
  return _loaded.emplace(std::string(address), clip).first->second;
}

}  // namespace eng
