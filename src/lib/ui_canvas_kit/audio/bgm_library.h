// The designers' music, packaged as the template "audio/music": tunes that loop one clip with their
// own volume, pitch, delay and fade-in, and playlists of such clips, each by the address screens push.
// The music player reads it when it is made; an address it does not define plays the clip of that
// address as it is.
#pragma once
#include <string>
#include <vector>

#include "engine/reflect/field_type.h"
#include "engine/scene/component.h"
#include "lib/ui_canvas_kit/audio/bgm_player.h"

namespace zintra {

struct BgmTuneEntry {
  std::string address;  // what screens push
  BgmDef def;
  static const eng::FieldType& AsField();
};

struct BgmPlaylistEntry {
  std::string address;
  float intermissionTime = 1.5f;  // seconds of quiet between two different items
  std::vector<BgmTrack::Item> items;
  static const eng::FieldType& AsField();
};

class BgmLibrary final : public eng::Component {
 public:
  static constexpr const char* kAddress = "audio/music";
  static void Describe(eng::TypeBuilder<BgmLibrary>& t);
  // Every tune and playlist, by its address; an address given twice keeps the last.
  void DefineIn(BgmPlayer& player) const;

  std::vector<BgmTuneEntry> tunes;
  std::vector<BgmPlaylistEntry> playlists;
};

}  // namespace zintra
