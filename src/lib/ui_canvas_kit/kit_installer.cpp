// The kit's services for the whole run: the sound's root and mutes (set up at start, so that the
// stored switches hold from the first frame), the music player ticked every frame, its ducking, the
// effects and their cache, haptics, and the premium box keys' pictures.
#include "lib/container/container.h"
#include "lib/container/installers.h"
#include "lib/ui_canvas_kit/audio/audio_master.h"
#include "lib/ui_canvas_kit/audio/bgm_player.h"
#include "lib/ui_canvas_kit/audio/sfx_player.h"
#include "lib/ui_canvas_kit/feedback/taptic.h"
#include "lib/ui_canvas_kit/widgets/box_key.h"

namespace zintra {
namespace {

const wirra::RegisterInstaller kit{"project", "presentation kit", [](wirra::Container& c) {
                                     c.Bind<AudioMaster>(0, {}, {}, true);
                                     c.BindInterfacesAndSelfTo<BgmPlayer>(0, {}, true);
                                     c.Bind<BgmDucking>();
                                     c.Bind<GlobalSfxCache>();
                                     c.Bind<SfxPlayer>();
                                     c.Bind<Taptic>();
                                     c.Bind<BoxKeyTextureRepo>();
                                   }};

}  // namespace
}  // namespace zintra
