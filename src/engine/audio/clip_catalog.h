// The packaged clips by address, as the bake lists them (aa/audio/index.txt: "Bgm_TowerScene stream").
// Music is streamed, effects are decoded once; every clip is kept for the whole run. An address the
// catalogue does not hold, or a clip that does not decode, is an error naming the address, and the
// clip that comes back is Failed (silent), never null.
#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/io/packaged_source.h"

namespace eng {

class AudioMixer;

class ClipCatalog {
 public:
  // Without a catalogue in the folder (data not baked) every address is unknown.
  ClipCatalog(AudioMixer& mixer, std::filesystem::path folder);
  // The catalogue and its clips read through `source`, by address ("index", "Sfx_Bbong").
  ClipCatalog(AudioMixer& mixer, std::shared_ptr<PackagedSource> source);

  bool Has(std::string_view address) const;
  std::vector<std::string> Addresses() const;
  std::shared_ptr<AudioClip> Load(std::string_view address);

 private:
  AudioMixer& _mixer;
  void ReadIndex(const std::string& text, const std::string& where);
  std::shared_ptr<PackagedSource> _source;
  std::map<std::string, ClipLoad, std::less<>> _listed;
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> _loaded;
};

}  // namespace eng
