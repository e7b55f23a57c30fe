/*
 * Turns each marker the director reports into one action, chosen by the marker's kind. Markers
 * that act on an object find it by name through the director's references, sounds and haptics go
 * to the cues, and the pausing kinds stop the director itself. Kinds a receiver does not handle
 * pass without effect, so several receivers can listen to one timeline.
 */
#include "modules/timeline_utils/timeline_receivers.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace zintra {
namespace {
const eng::RegisterType<TimelineControlNotificationReceiver> registeredControl;
const eng::RegisterType<NotificationReceiver> registeredNotification;

// Throws when the name is not exposed, so callers get a usable object; the message gives the
// marker's time and the director's path to find the faulty timeline entry.
eng::Object& Resolve(eng::Director& director, const eng::TimelineMarker& marker) {
  eng::Object* target = director.Reference(marker.target);
  if (!target)
    throw std::invalid_argument("timeline marker at " + std::to_string(marker.time) + " names \"" +
                                marker.target + "\", which the director on " + director.GetObject().Path() +
                                " does not expose");
  return *target;
}
}  // namespace

void TimelineControlNotificationReceiver::Describe(eng::TypeBuilder<TimelineControlNotificationReceiver>& t) {
  t.Base<eng::Component>()
      .Field<&TimelineControlNotificationReceiver::_director>("director", eng::Required)
      .Inject<&TimelineControlNotificationReceiver::_cues>("cues");
}

void TimelineControlNotificationReceiver::OnNotify(eng::Director&, const eng::TimelineMarker& marker) {
  using eng::MarkerKind;
  // Pauses and name lookups go to the director set in the field, not to the one that sent the
  // marker.
  eng::Director& director = *_director;
  // The cues are checked only when a marker needs them, so a timeline with just activation and
  // pause markers works with none bound.
  auto cues = [&]() -> ITimelineCues& {
    if (!_cues) throw std::logic_error("no timeline cues are bound for " + GetObject().Path());
    return *_cues;
  };
  switch (marker.kind) {
    case MarkerKind::ObjectActivation:
      Resolve(director, marker).SetActive(true);
      break;
    case MarkerKind::Pause:
      director.Pause();
      break;
    case MarkerKind::Taptic:
      cues().Impact(marker.impact);
      break;
    case MarkerKind::Sfx:
      cues().LoadAndPlaySound(marker.name);
      break;
    case MarkerKind::SfxDef:
      cues().PlaySoundDef(marker.sound);
      break;
    case MarkerKind::ParticlePlay:
      cues().RestartParticles(Resolve(director, marker));
      break;
    case MarkerKind::PhasePause: {
      // The screen on this object says which phase it is in.
      ITimelinePhaseProvider* provider = nullptr;
      // The first component that implements the provider interface wins; the cast gives null for
      // the others, so provider stays null when none fits.
      for (auto& c : GetObject().Components())
        if ((provider = dynamic_cast<ITimelinePhaseProvider*>(c.get()))) break;
      if (!provider)
        throw std::logic_error("a phase-pause marker needs a phase provider on " + GetObject().Path());
      // A marker for another phase is passed over: with the screen in phase 2, a marker for phase
      // 1 lets the timeline run on.
      if (provider->Phase() == marker.phase) director.Pause();
      break;
    }
    default:
      break;
  }
}

void NotificationReceiver::OnNotify(eng::Director&, const eng::TimelineMarker& marker) {
  if (marker.kind == eng::MarkerKind::Notification && callback)
    callback(GetObject(), marker.name, marker.time);
}

}  // namespace zintra
