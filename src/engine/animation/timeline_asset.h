// A timeline: tracks over time and markers at moments, played by a Director. Authored as YAML
// (content/timelines/):
//
//   duration: 4
//   markers:                        # the timeline's own marker track
//     - {time: 1, kind: Label, name: Loop}
//     - {time: 2, kind: PhaseEnd, name: IntroEnd}
//     - {time: 2.5, kind: Notification, name: Hit, float0: 1}
//     - {time: 3, kind: ObjectActivation, target: Star}       # an exposed reference's name
//   tracks:
//     - {name: Cat, kind: Activation, clips: [{start: 0.5, end: 3}]}
//     - {name: CatMoves, kind: Animation, clips: [{start: 0, end: 2, clip: cats/jump}]}
//     - {name: Cues, kind: Signal, markers: [{time: 1, kind: Sfx, name: Sfx_Pop}]}
//     - {name: Inner, kind: Control, clips: [{start: 1, end: 3, target: Burst}]}
//   phases:                          # begin (absent for a first phase that starts at 0) and end markers
//     - {end: IntroEnd}
//     - {begin: MainBegin, end: MainEnd}
//
// A track's bound object (the Director's binding under the track's name) is shown by activation
// clips, animated by animation clips; a control clip shows an exposed object and drives its own
// Director, if it has one.
#pragma once
#include <string>
#include <vector>

#include "engine/reflect/field_type.h"

namespace eng {

enum class MarkerKind {
  Label,
  Notification,
  Pause,
  PhaseBegin,
  PhaseEnd,
  PhasePause,
  Sfx,
  SfxDef,
  Taptic,
  ParticlePlay,
  ObjectActivation,
};
enum class TrackKind { Activation, Animation, Signal, Control };

struct TimelineMarker {
  MarkerKind kind = MarkerKind::Notification;
  double time = 0;
  std::string name;  // a label, a phase marker, a notification, a sound address
  float float0 = 0, float1 = 0;
  int phase = 0;       // PhasePause
  int impact = 0;      // Taptic: light, medium, heavy
  std::string target;  // ObjectActivation, ParticlePlay: an exposed reference
  std::string sound;   // SfxDef: the sound definition's address
};

struct TimelineClip {
  double start = 0, end = 0;
  std::string clip;  // Animation: a clip's address
  float speed = 1;
  std::string target;  // Control: an exposed reference
};

struct TimelineTrack {
  std::string name;
  TrackKind kind = TrackKind::Activation;
  std::vector<TimelineClip> clips;
  std::vector<TimelineMarker> markers;  // Signal tracks
};

struct TimelinePhase {
  const TimelineMarker* begin = nullptr;  // on the timeline's marker track; null: starts at 0
  const TimelineMarker* end = nullptr;
};

struct TimelineAsset {
  std::string address;
  double duration = 0;
  std::vector<TimelineMarker> markers;
  std::vector<TimelineTrack> tracks;
  std::vector<TimelinePhase> phases;

  TimelineAsset() = default;
  TimelineAsset(const TimelineAsset&) = delete;  // phases point into markers
  TimelineAsset& operator=(const TimelineAsset&) = delete;
  TimelineAsset(TimelineAsset&&) = default;

  // The first marker on the marker track of that kind and name (std::out_of_range naming it).
  const TimelineMarker& FirstMarker(std::string_view name, MarkerKind kind) const;
  // The first track of that name (std::out_of_range naming it).
  const TimelineTrack& FirstTrack(std::string_view name) const;
  double PhaseStart(int phase) const;
};

// Animation clip addresses are checked as "animation clip" names; faults name the node.
TimelineAsset ReadTimeline(const Node& root, std::string address, ReadContext& context);

}  // namespace eng
