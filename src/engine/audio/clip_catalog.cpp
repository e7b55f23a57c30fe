/*
 * Reads the index of packaged clips, then loads a clip on its first request and keeps it. Both
 * constructors set the source and end in ReadIndex; if the index is missing or unreadable they log
 * it and leave the list empty, so Load then gives failed clips. Load keeps failed clips too, so a
 * later request for the same address does not read again.
 */
#include "engine/audio/clip_catalog.h"

#include <fstream>
#include <optional>

#include <fmt/format.h>
#include <sstream>

#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"

namespace eng {

ClipCatalog::ClipCatalog(AudioMixer& mixer, std::filesystem::path folder)
    : _mixer(mixer), _source(MakeLooseFiles(folder)) {
  const auto file = folder / "index.txt";
  std::ifstream in(file);
  if (!in) {
    // A folder of clips without its catalogue is damaged data; no folder at all is data not baked.
    std::error_code error;
    // The error_code form does not throw: a folder that cannot be examined counts as absent and
    // gets the warning.
    if (std::filesystem::exists(folder, error))
      LogError("sound catalogue {} is missing: the game is silent", file.string());
    else
      LogWarning("no sound catalogue in {}: the game is silent (was content baked?)", folder.string());
    return;
  }
  std::ostringstream text;
  text << in.rdbuf();
  ReadIndex(text.str(), file.string());
}

ClipCatalog::ClipCatalog(AudioMixer& mixer, std::shared_ptr<PackagedSource> source)
    : _mixer(mixer), _source(std::move(source)) {
  std::optional<std::string> text;
  try {
    // The parameter was moved from above, so the member is used here. A throw means the read
    // failed, an empty result that there is no such entry.
    text = _source->Read("index", "index.txt");
  } catch (const std::exception& e) {
    LogError("sound catalogue cannot be read: {}: the game is silent", e.what());
    return;
  }
  if (!text) {
    LogError("sound catalogue \"index\" is missing from {}: the game is silent",
             _source->Where("index", "index.txt"));
    return;
  }
  ReadIndex(*text, _source->Where("index", "index.txt"));
}

void ClipCatalog::ReadIndex(const std::string& text, const std::string& where) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::istringstream words(line);
    std::string address, mode;
    if (!(words >> address)) continue;
    // A line without a mode leaves it empty and is refused below: "Sfx_Bbong decompress" is
    // listed, "Sfx_Bbong" alone is logged.
    words >> mode;
    // Only names the bake writes: an address never leaves the folder.
    bool plain = address.find_first_of("/\\") == std::string::npos && address.find("..") == std::string::npos;
    if (!plain || (mode != "stream" && mode != "decompress")) {
      LogError("sound catalogue {}:{} cannot be read: \"{}\"", where, number, line);
      continue;
    }
    // emplace keeps the first entry when an address is listed twice.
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
  // An address outside the list fails before the source is asked for it.
  if (auto listed = _listed.find(address); listed == _listed.end()) {
    clip = _mixer.FailedClip(std::string(address), "no clip has this address in the sound catalogue");
  } else {
    const std::string loose = listed->first + ".ogg";
    std::optional<std::string> bytes;
    std::string why;
    try {
      bytes = _source->Read(address, loose);
    } catch (const std::exception& e) {
      // The exception's text becomes the clip's failure reason; without one, an absent result is
      // reported as a missing file.
      why = e.what();
    }
    if (bytes)
      clip = _mixer.LoadClipBytes(std::string(address), std::move(*bytes), listed->second,
                                  _source->Where(address, loose));
    else
      clip = _mixer.FailedClip(
          std::string(address),
          why.empty() ? fmt::format("its file {} is missing", _source->Where(address, loose)) : why);
    clip->LoadAudioData();
  }
  return _loaded.emplace(std::string(address), clip).first->second;
}

}  // namespace eng
