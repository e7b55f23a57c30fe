// What the game does for a timeline's sound, haptic and particle markers: effects through the game's
// sound by address, impacts on the device's haptics, and particle effects played from the start.
#pragma once
#include <memory>

#include "engine/audio/sound.h"
#include "engine/device/haptics.h"
#include "modules/timeline_utils/timeline_receivers.h"

namespace zintra {

// The cues play through `sound` and `haptics`, which must outlive them.
std::shared_ptr<ITimelineCues> MakeTimelineCues(eng::Sound& sound, eng::Haptics& haptics);

}  // namespace zintra
