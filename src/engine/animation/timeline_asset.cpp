/*
 * Reads a timeline from an authored map and answers lookups on the result. ReadTimeline goes in a
 * fixed order: markers, then tracks with their clips, then the derived duration, then phases,
 * which point at markers already read. Faults go to the ReadContext; an entry whose kind is
 * unknown is dropped, while most other faulty entries are kept so that reading can go on. The
 * lookups by name throw when nothing matches, whereas PhaseStart answers 0.
 */
#include "engine/animation/timeline_asset.h"
#include "engine/animation/authored.h"

#include <algorithm>
#include <stdexcept>

#include "engine/reflect/enum_desc.h"

namespace eng {
namespace {
using authored::Text;
void CheckKeys(const Node& map, std::initializer_list<std::string_view> allowed, ReadContext& c) {
  authored::CheckKeys(map, allowed, "a timeline", c);
}

// Kind turns authored text into a value through these names, and PhaseMarker prints them in its
// faults, so a new marker kind needs an entry here to be readable.
const RegisterEnum<MarkerKind> markerKinds({
    {"Label", MarkerKind::Label},
    {"Notification", MarkerKind::Notification},
    {"Pause", MarkerKind::Pause},
    {"PhaseBegin", MarkerKind::PhaseBegin},
    {"PhaseEnd", MarkerKind::PhaseEnd},
    {"PhasePause", MarkerKind::PhasePause},
    {"Sfx", MarkerKind::Sfx},
    {"SfxDef", MarkerKind::SfxDef},
    {"Taptic", MarkerKind::Taptic},
    {"ParticlePlay", MarkerKind::ParticlePlay},
    {"ObjectActivation", MarkerKind::ObjectActivation},
});
const RegisterEnum<TrackKind> trackKinds({{"Activation", TrackKind::Activation},
                                          {"Animation", TrackKind::Animation},
                                          {"Signal", TrackKind::Signal},
                                          {"Control", TrackKind::Control}});

template <typename T>
void Number(const Node& map, std::string_view key, T& out, ReadContext& c) {
  auto n = map.Get(key);
  // An absent key leaves the caller's default in place, and so does a value that is not a number.
  if (!n) return;
  if (!n->IsNumber()) return c.Fail(*n, "expected a number");
  out = static_cast<T>(n->AsFloat());
}

template <typename E>
bool Kind(const Node& map, E& out, ReadContext& c, const char* what) {
  auto n = map.Get("kind");
  // An absent kind takes the same path as an unknown one: there is no default kind.
  auto value = n ? EnumFromName<E>(n->AsString()) : std::nullopt;
  if (!value) {
    c.Fail(n ? *n : map, std::string("unknown ") + what + " kind \"" + (n ? n->AsString() : "") + "\"");
    return false;
  }
  out = *value;
  return true;
}

void ReadMarkers(const Node* list, std::vector<TimelineMarker>& out, ReadContext& c) {
  if (!list) return;
  if (list->GetKind() != Node::Kind::List) return c.Fail(*list, "expected a list of markers");
  for (std::size_t i = 0; i < list->Size(); ++i) {
    auto n = list->At(i);
    if (n->GetKind() != Node::Kind::Map) {
      c.Fail(*n, "a marker is a map with time and kind");
      continue;
    }
    CheckKeys(*n, {"time", "kind", "name", "float0", "float1", "phase", "impact", "target", "sound"}, c);
    TimelineMarker m;
    // Without a kind the checks below could not be chosen, so the marker is left out.
    if (!Kind(*n, m.kind, c, "marker")) continue;
    Number(*n, "time", m.time, c);
    m.name = Text(*n, "name");
    Number(*n, "float0", m.float0, c);
    Number(*n, "float1", m.float1, c);
    Number(*n, "phase", m.phase, c);
    m.target = Text(*n, "target");
    m.sound = Text(*n, "sound");
    if (auto impact = n->Get("impact")) {
      std::string s = impact->AsString();
      // Light, Medium and Heavy become 0, 1 and 2. Any other word gives -1 and a fault, but the
      // marker is still added.
      m.impact = s == "Light" ? 0 : s == "Medium" ? 1 : s == "Heavy" ? 2 : -1;
      if (m.impact < 0) c.Fail(*impact, "impact is Light, Medium or Heavy");
    }
    bool needsName = m.kind == MarkerKind::Label || m.kind == MarkerKind::PhaseBegin ||
                     m.kind == MarkerKind::PhaseEnd || m.kind == MarkerKind::Sfx ||
                     m.kind == MarkerKind::Notification;
    if (needsName && m.name.empty()) c.Fail(*n, "this marker needs a name");
    // The test for a non-empty name also guarantees that Get("name") is not null.
    if (m.kind == MarkerKind::Sfx && !m.name.empty()) c.CheckName(*n->Get("name"), "asset address", m.name);
    if (m.kind == MarkerKind::SfxDef) {
      if (m.sound.empty()) c.Fail(*n, "a sound-definition marker names its sound");
    }
    if ((m.kind == MarkerKind::ObjectActivation || m.kind == MarkerKind::ParticlePlay) && m.target.empty())
      c.Fail(*n, "this marker names its target, an exposed reference");
    out.push_back(std::move(m));
  }
  // Authored order is free. Sorting here is what makes a search from the front, as in FirstMarker,
  // find the earliest match.
  std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

const TimelineMarker* PhaseMarker(const TimelineAsset& t, const Node& phase, std::string_view key,
                                  MarkerKind kind, ReadContext& c) {
  // An absent key gives null without a fault; a name that matches nothing gives null with one. The
  // caller decides whether absence is allowed.
  auto n = phase.Get(key);
  if (!n) return nullptr;
  for (auto& m : t.markers)
    if (m.kind == kind && m.name == n->AsString()) return &m;
  c.Fail(*n, "no " + std::string(EnumName(kind)) + " marker named \"" + n->AsString() + "\"");
  return nullptr;
}

}  // namespace

// Looks through the timeline's own markers only, not those of its tracks. The reference lasts as
// long as the markers vector is unchanged.
const TimelineMarker& TimelineAsset::FirstMarker(std::string_view name, MarkerKind kind) const {
  for (auto& m : markers)
    if (m.kind == kind && m.name == name) return m;
  throw std::out_of_range("timeline " + address + " has no " + std::string(EnumName(kind)) + " marker \"" +
                          std::string(name) + "\"");
}

const TimelineTrack& TimelineAsset::FirstTrack(std::string_view name) const {
  for (auto& t : tracks)
    if (t.name == name) return t;
  throw std::out_of_range("timeline " + address + " has no track \"" + std::string(name) + "\"");
}

double TimelineAsset::PhaseStart(int phase) const {
  // An index out of range gives 0, as does a phase without a begin marker, which starts with the
  // timeline.
  if (phase < 0 || phase >= static_cast<int>(phases.size())) return 0;
  const TimelineMarker* begin = phases[phase].begin;
  return begin ? begin->time : 0;
}

TimelineAsset ReadTimeline(const Node& root, std::string address, ReadContext& c) {
  TimelineAsset t;
  t.address = std::move(address);
  if (root.GetKind() != Node::Kind::Map) {
    c.Fail(root, "a timeline is a map with duration, markers, tracks and phases");
    return t;
  }
  CheckKeys(root, {"duration", "markers", "tracks", "phases"}, c);
  Number(root, "duration", t.duration, c);
  // The node returned by Get is a temporary that lives until the call ends, so the raw pointer is
  // good for the whole read.
  ReadMarkers(root.Get("markers").get(), t.markers, c);
  if (auto tracks = root.Get("tracks")) {
    for (std::size_t i = 0; tracks->GetKind() == Node::Kind::List && i < tracks->Size(); ++i) {
      auto n = tracks->At(i);
      CheckKeys(*n, {"name", "kind", "clips", "markers"}, c);
      TimelineTrack track;
      track.name = Text(*n, "name");
      if (track.name.empty()) c.Fail(*n, "a track has a name (its binding's key)");
      // A nameless track is faulted yet kept; one of unknown kind is dropped with its clips.
      if (!Kind(*n, track.kind, c, "track")) continue;
      if (track.kind == TrackKind::Signal) ReadMarkers(n->Get("markers").get(), track.markers, c);
      if (auto clips = n->Get("clips")) {
        for (std::size_t k = 0; clips->GetKind() == Node::Kind::List && k < clips->Size(); ++k) {
          auto cn = clips->At(k);
          CheckKeys(*cn, {"start", "end", "clip", "speed", "target"}, c);
          TimelineClip clip;
          Number(*cn, "start", clip.start, c);
          Number(*cn, "end", clip.end, c);
          Number(*cn, "speed", clip.speed, c);
          clip.clip = Text(*cn, "clip");
          clip.target = Text(*cn, "target");
          if (clip.end < clip.start) c.Fail(*cn, "a clip ends after it starts");
          if (track.kind == TrackKind::Animation) {
            if (clip.clip.empty())
              c.Fail(*cn, "an animation clip names its clip");
            else
              c.CheckName(*cn->Get("clip"), "animation clip", clip.clip);
          }
          if (track.kind == TrackKind::Control && clip.target.empty())
            c.Fail(*cn, "a control clip names its target, an exposed reference");
          // An authored duration stands even if a clip ends later. Otherwise the duration grows
          // with the clips: ends at 2 and 3.5 bring it to 3.5.
          t.duration = std::max(t.duration, root.Get("duration") ? t.duration : clip.end);
          track.clips.push_back(std::move(clip));
        }
      }
      t.tracks.push_back(std::move(track));
    }
  }
  // The timeline's own markers stretch a derived duration as well: with clips ending at 3.5, a
  // marker at 4 makes it 4, so that playing reaches it.
  if (!root.Get("duration"))
    for (auto& m : t.markers) t.duration = std::max(t.duration, m.time);
  if (auto phases = root.Get("phases")) {
    for (std::size_t i = 0; phases->GetKind() == Node::Kind::List && i < phases->Size(); ++i) {
      auto p = phases->At(i);
      CheckKeys(*p, {"begin", "end"}, c);
      // The phases keep pointers into t.markers, so that vector must be complete and sorted by
      // now; adding or sorting later would leave them on other markers or on freed memory.
      TimelinePhase phase{PhaseMarker(t, *p, "begin", MarkerKind::PhaseBegin, c),
                          PhaseMarker(t, *p, "end", MarkerKind::PhaseEnd, c)};
      // Tests the key, not the pointer: an end that names no marker was already faulted by
      // PhaseMarker.
      if (!p->Get("end")) c.Fail(*p, "a phase has an end marker");
      if (!phase.begin && i > 0) c.Fail(*p, "only the first phase may start without a begin marker");
      // Added even when faulted, so that a phase's index stays its place in the authored list.
      t.phases.push_back(phase);
    }
  }
  return t;
}

}  // namespace eng
