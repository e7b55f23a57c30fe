// What the game does for a timeline's sound, haptic and particle markers: effects through the kit's
// effect player by address, impacts through the haptics switch the player keeps, and particle effects
// played from the start.
#pragma once
#include <memory>

#include "lib/ui_canvas_kit/audio/sfx_player.h"
#include "lib/ui_canvas_kit/feedback/taptic.h"
#include "modules/timeline_utils/timeline_receivers.h"

namespace zintra {

std::shared_ptr<ITimelineCues> MakeTimelineCues(std::shared_ptr<SfxPlayer> effects,
                                                std::shared_ptr<Taptic> taptic);

}  // namespace zintra
