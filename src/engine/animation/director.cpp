/*
 * Runs a timeline as a small state machine. Each frame Step calls Tick, which works out whether
 * the end is reached; Advance hands out the markers on the way and ApplyTracks then sets the bound
 * objects to the time arrived at. Receivers and signal handlers may call back into the director,
 * so state is written before a signal is emitted, and _timeVersion tells Tick and Advance that the
 * time was moved under them. SetTime and Evaluate pass over markers; only Advance delivers them.
 */
#include "engine/animation/director.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_library.h"
#include "engine/animation/animator.h"
#include "engine/reflect/struct_fields.h"
#include "engine/scene/loop_attachment.h"
#include "engine/scene/object.h"
#include "engine/tasks/scheduler.h"

namespace eng {

namespace {
using Live = LiveRoster<Director, &Director::Step>;
// Frame times add up with rounding; a clip or timeline that is this close to its end is at its end.
constexpr double kSlack = 1e-5;
const RegisterType<Director> registered;
const RegisterEnum<DirectorWrap> wraps({{"Hold", DirectorWrap::Hold},
                                        {"Loop", DirectorWrap::Loop},
                                        {"None", DirectorWrap::None}});

Object* Find(const std::vector<DirectorBinding>& list, std::string_view key) {
  for (auto& b : list)
    if (b.track == key) return b.target.Get();
  return nullptr;
}
// Replaces the first entry with this key, the same one Find returns, so setting a name again adds
// no duplicate.
void Put(std::vector<DirectorBinding>& list, std::string_view key, Object* target) {
  for (auto& b : list)
    if (b.track == key) {
      b.target = Ref<Object>(target);
      return;
    }
  list.push_back({std::string(key), Ref<Object>(target)});
}
}  // namespace

const FieldType& DirectorBinding::AsField() {
  return StructFieldType<DirectorBinding>("DirectorBinding", {ENG_STRUCT_MEMBER(DirectorBinding, track),
                                                              ENG_STRUCT_MEMBER(DirectorBinding, target)});
}

void Director::Describe(TypeBuilder<Director>& t) {
  t.Base<Component>()
      .Field<&Director::_timeline>("timeline")
      .Field<&Director::_playOnEnable>("playOnEnable")
      .Field<&Director::_wrap>("wrap")
      .Field<&Director::_bindings>("bindings")
      .Field<&Director::_references>("references");
}

// Loads on first use and keeps the result. Without a library it returns null and tries again on
// the next call.
const TimelineAsset* Director::Asset() {
  if (_asset || _timeline.empty() || _unresolved) return _asset;
  AnimationLibrary* library = AnimationLibrary::Shared();
  // Set before the load and cleared after it: if Timeline throws, the flag stays set and later
  // calls return null without loading again.
  if (!library) return nullptr;
  // A missing or damaged timeline is told once; then this director has none.
  _unresolved = true;
  _asset = &library->Timeline(_timeline);
  _unresolved = false;
  return _asset;
}

// Drops the clip bindings made for the previous timeline and stops without emitting a signal. An
// asset given here takes precedence over the _timeline address, since Asset looks at _asset first.
void Director::SetAsset(const TimelineAsset* asset) {
  _asset = asset;
  _clipBindings.clear();
  _time = 0;
  _fromInclusive = true;
  _state = DirectorState::Stopped;
}

void Director::OnEnable() {
  Live::Add(this, Phase::Animation, 50, "director");
  if (_playOnEnable) Play();
}

// State and time are left alone, so a director disabled while playing is still Playing when it is
// enabled again.
void Director::OnDisable() {
  Live::Remove(this);
}

void Director::SetTime(double time) {
  // Without a timeline the range is 0 to 0, so the time becomes 0.
  _time = std::clamp(time, 0.0, Asset() ? Asset()->duration : 0.0);
  _fromInclusive = true;
  ++_timeVersion;
}

void Director::Evaluate() {
  if (Asset()) ApplyTracks(_time);
}

// Starts from the current time, whether stopped or paused; it does not rewind. Unlike Resume, it
// emits played.
void Director::Play() {
  if (!Asset() || _state == DirectorState::Playing) return;
  _state = DirectorState::Playing;
  played.Emit(*this);
}

void Director::Play(double time, bool evaluate) {
  SetTime(time);
  if (evaluate) Evaluate();
  Play();
}

void Director::Pause() {
  if (_state != DirectorState::Playing) return;
  _state = DirectorState::Paused;
  paused.Emit(*this);
}

void Director::Resume() {
  if (_state == DirectorState::Paused) _state = DirectorState::Playing;
}

// The time goes back to 0 but the tracks are not applied there, so the objects keep the pose they
// last had. The fields are settled before the signal, so a handler may call Play.
void Director::Stop() {
  if (_state == DirectorState::Stopped) return;
  _state = DirectorState::Stopped;
  _time = 0;
  _fromInclusive = true;
  ++_timeVersion;
  stopped.Emit(*this);
}

void Director::SetBinding(std::string_view track, Object* target) {
  Put(_bindings, track, target);
}
Object* Director::Binding(std::string_view track) const {
  return Find(_bindings, track);
}
Animator* Director::BoundAnimator(std::string_view track) const {
  Object* o = Binding(track);
  return o ? o->Get<Animator>() : nullptr;
}
void Director::SetReference(std::string_view name, Object* target) {
  Put(_references, name, target);
}
Object* Director::Reference(std::string_view name) const {
  return Find(_references, name);
}

void Director::JumpToLabel(std::string_view label) {
  const TimelineAsset* asset = Asset();
  if (!asset) throw std::logic_error("director on " + GetObject().Path() + " has no timeline");
  // FirstMarker searches the timeline's own markers, not those on tracks, and throws when the
  // label is missing.
  SetTime(asset->FirstMarker(label, MarkerKind::Label).time);
}
void Director::JumpToLabelAndResume(std::string_view label) {
  JumpToLabel(label);
  Resume();
}
void Director::JumpToMarkerAndResume(const TimelineMarker& marker) {
  SetTime(marker.time);
  Resume();
}

void Director::Step(const FrameTime& time) {
  if (_state == DirectorState::Playing) Tick(time.deltaTime);
}

void Director::Tick(float seconds) {
  const TimelineAsset* asset = Asset();
  if (!asset) return;
  double to = _time + seconds;
  double end = asset->duration;
  // With a duration of 2, a frame reaching 1.999995 counts as the end.
  if (to < end - kSlack) return Advance(to);
  int version = _timeVersion;
  Advance(end);
  // A receiver may have paused, stopped or jumped during Advance; wrapping now would overwrite
  // what it chose.
  if (_state != DirectorState::Playing || version != _timeVersion) return;
  switch (_wrap) {
    // The director stays Playing. Later frames advance from the end to the end, which crosses no
    // marker again but still applies the tracks.
    case DirectorWrap::Hold:
      break;
    case DirectorWrap::None:
      Stop();
      break;
    // The overshoot is carried over: at 1.9 of 2 seconds, a frame of 0.3 runs to 2, goes back to 0
    // and on to 0.2. SetTime makes markers at 0 count on each round.
    case DirectorWrap::Loop:
      SetTime(0);
      if (end > 0) Advance(std::fmod(to - end, end));
      break;
  }
}

void Director::Advance(double to) {
  const TimelineAsset& asset = *Asset();
  double from = _time;
  // Going from 1 to 2, a marker at 1 was delivered by the frame before and is passed over, while
  // one at 2 is delivered now; after SetTime(1) the one at 1 counts too. The flag is cleared
  // before any receiver runs, so that a receiver's own SetTime can set it again.
  bool inclusive = _fromInclusive;
  _fromInclusive = false;
  int version = _timeVersion;
  auto crossed = [&](const TimelineMarker& m) {
    return (inclusive ? m.time >= from : m.time > from) && m.time <= to;
  };
  _crossed.clear();
  for (auto& m : asset.markers)
    if (crossed(m)) _crossed.push_back(&m);
  for (auto& track : asset.tracks)
    for (auto& m : track.markers)
      if (crossed(m)) _crossed.push_back(&m);
  // Root and track markers in time order, the root's first at one time.
  for (std::size_t i = 1; i < _crossed.size(); ++i)
    for (std::size_t j = i; j > 0 && _crossed[j]->time < _crossed[j - 1]->time; --j)
      std::swap(_crossed[j], _crossed[j - 1]);
  for (std::size_t i = 0; i < _crossed.size(); ++i) {
    // A receiver reads the marker's time from Time(), and a pause leaves the director exactly
    // there.
    _time = _crossed[i]->time;
    Notify(*_crossed[i]);
    // Must come before the version test: Stop raises the version too, and the tracks would then be
    // applied at time 0.
    if (_state == DirectorState::Stopped) return;
    if (version != _timeVersion)
      return ApplyTracks(_time);  // a receiver moved the time: it plays on from there
    if (_state != DirectorState::Playing) return ApplyTracks(_time);
  }
  _time = to;
  ApplyTracks(to);
}

void Director::Notify(const TimelineMarker& marker) {
  auto components = GetObject().Components();  // receivers may come and go
  for (auto& c : components)
    if (auto* receiver = dynamic_cast<INotificationReceiver*>(c.get()); receiver && !c->IsDestroyed())
      Loop::Guard(c.get(), "OnNotify", [&] { receiver->OnNotify(*this, marker); });
}

// Keyed by clip and object together, so binding a track to another object makes a new ClipBinding
// at the next sample.
ClipBinding* Director::BindingFor(const AnimationClip& clip, Object& target) {
  for (auto& b : _clipBindings)
    if (b.clip == &clip && b.target == &target) return b.binding.get();
  _clipBindings.push_back({&clip, &target, std::make_unique<ClipBinding>(clip, target)});
  return _clipBindings.back().binding.get();
}

void Director::ApplyTracks(double t) {
  const TimelineAsset* asset = Asset();
  if (!asset) return;
  AnimationLibrary* library = AnimationLibrary::Shared();
  for (auto& track : asset->tracks) {
    switch (track.kind) {
      case TrackKind::Activation: {
        Object* target = Binding(track.name);
        if (!target) break;
        // The end is exclusive: with clips 0 to 1 and 1 to 2, time 1 belongs to the second alone.
        bool on = std::any_of(track.clips.begin(), track.clips.end(),
                              [t](const TimelineClip& c) { return c.start <= t && t < c.end; });
        if (target->ActiveSelf() != on) target->SetActive(on);
        break;
      }
      case TrackKind::Animation: {
        Object* target = Binding(track.name);
        if (!target || !library) break;
        // The latest clip that has begun; past its end it holds its last frame.
        const TimelineClip* playing = nullptr;
        for (auto& c : track.clips)
          if (c.start <= t && (!playing || c.start >= playing->start)) playing = &c;
        if (!playing) break;
        const AnimationClip& clip = library->Clip(playing->clip);
        double until = std::min(t, playing->end);
        if (playing->end - t < kSlack) until = playing->end;
        // A clip from 1 to 3 at speed 2 is at 3 seconds when the timeline is at 2.5; if it loops
        // with a length of 2, that becomes 1.
        auto local = static_cast<float>((until - playing->start) * playing->speed);
        if (clip.loop && clip.length > 0) local = std::fmod(local, clip.length);
        BindingFor(clip, *target)->Sample(local);
        break;
      }
      case TrackKind::Control:
        for (auto& c : track.clips) {
          Object* target = Reference(c.target);
          if (!target) continue;
          bool on = c.start <= t && t < c.end;
          if (target->ActiveSelf() != on) target->SetActive(on);
          // A nested director is driven by this one's time and applied at once, without crossing
          // its markers. Leaving out this director keeps it from calling itself without end.
          if (auto* inner = target->Get<Director>(); inner && inner != this && on) {
            inner->SetTime(t - c.start);
            inner->Evaluate();
          }
        }
        break;
      case TrackKind::Signal:
        break;
    }
  }
}

Task<> Director::WaitFor(Signal<Director&>& signal) {
  // Shared with the handler, so the flag stays valid for whichever of the two lives longer.
  auto raised = std::make_shared<bool>(false);
  Scope subscription = signal.Connect([raised](Director&) { *raised = true; });
  while (!*raised) {
    co_await NextFrame();
    // Tested before the flag is read again, so a destroyed director cancels the wait even if the
    // signal was raised.
    if (IsDestroyed()) throw CancelledError("the director was destroyed");
  }
}

Task<> Director::UntilStop() {
  return WaitFor(stopped);
}

Task<> Director::UntilPause() {
  return WaitFor(paused);
}

Task<> Director::PlayAndWait() {
  Play();
  co_await UntilStop();
}

}  // namespace eng
