/*
 * Describes the tune and playlist records to reflection, so that a packaged component can carry
 * them, and hands them to the music player by address. DefineIn copies what it passes on, because
 * the player's ReadLibrary keeps the built tree only in a local variable.
 */
#include "lib/ui_canvas_kit/audio/bgm_library.h"

#include "engine/reflect/struct_fields.h"
#include "engine/reflect/type.h"

namespace zintra {

const eng::FieldType& BgmTuneEntry::AsField() {
  return eng::StructFieldType<BgmTuneEntry>(
      "BgmTuneEntry", {ENG_STRUCT_MEMBER(BgmTuneEntry, address), ENG_STRUCT_MEMBER(BgmTuneEntry, def)});
}

const eng::FieldType& BgmPlaylistEntry::AsField() {
  return eng::StructFieldType<BgmPlaylistEntry>(
      "BgmPlaylistEntry",
      {ENG_STRUCT_MEMBER(BgmPlaylistEntry, address), ENG_STRUCT_MEMBER(BgmPlaylistEntry, intermissionTime),
       ENG_STRUCT_MEMBER(BgmPlaylistEntry, items)});
}

void BgmLibrary::Describe(eng::TypeBuilder<BgmLibrary>& t) {
  t.Base<eng::Component>().Field<&BgmLibrary::tunes>("tunes").Field<&BgmLibrary::playlists>("playlists");
}

void BgmLibrary::DefineIn(BgmPlayer& player) const {
  // Tunes and playlists land in separate maps, so an address used for both keeps both, and the
  // player looks among the playlists first.
  for (const auto& tune : tunes) player.Define(tune.address, tune.def);
  for (const auto& playlist : playlists) {
    BgmTrack track;
    track.intermissionTime = playlist.intermissionTime;
    track.list = playlist.items;
    player.Define(playlist.address, std::move(track));
  }
}

namespace {
const eng::RegisterType<BgmLibrary> registered;
}  // namespace

}  // namespace zintra
