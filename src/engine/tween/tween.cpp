/*
 * Implements the handle through which a program configures, controls and combines tweens; the
 * state itself lives in a TweenCore. Each call first asks Core() whether the handle still refers
 * to its tween. On a dead handle setters and controls do nothing and queries give a default, while
 * adding to a sequence throws. Jumps and kills go through TweenSystem, and as that may end the
 * tween, Core() is asked again before the core is used further.
 */
#include "engine/tween/tween.h"

#include <stdexcept>

#include "engine/tween/tween_system.h"

namespace eng {

TweenCore* Tween::Core() const {
  // The serial ties the handle to one use of the core: a live core with another serial is a
  // different tween.
  return _core && _core->alive && _core->serial == _serial ? _core : nullptr;
}

bool Tween::IsActive() const {
  return Core() != nullptr;
}
bool Tween::IsPlaying() const {
  auto* c = Core();
  return c && c->playing && !c->complete;
}
bool Tween::IsComplete() const {
  auto* c = Core();
  return c && c->complete;
}
bool Tween::IsSequence() const {
  auto* c = Core();
  return c && c->kind == TweenKind::Sequence;
}
float Tween::Duration(bool includeLoops) const {
  auto* c = Core();
  if (!c) return 0;
  if (!includeLoops) return c->duration;
  // -1 stands for endless; a 2 second tween with 3 loops gives 6.
  return c->loops < 0 ? -1 : c->duration * static_cast<float>(c->loops < 1 ? 1 : c->loops);
}
float Tween::Elapsed(bool includeLoops) const {
  auto* c = Core();
  if (!c) return 0;
  if (includeLoops || c->duration <= 0) return c->position;
  // With duration 2, position 5 and 2 completed loops this is 1. A complete tween reports the full
  // duration, as the subtraction would give 0 at the end of its last loop.
  return c->complete ? c->duration : c->position - c->duration * static_cast<float>(c->completedLoops);
}
int Tween::CompletedLoops() const {
  auto* c = Core();
  return c ? c->completedLoops : 0;
}
int Tween::Id() const {
  auto* c = Core();
  return c ? c->id : -1;
}
const void* Tween::Target() const {
  auto* c = Core();
  return c ? c->target : nullptr;
}

Tween& Tween::SetEase(EaseType ease) {
  // Changes the type alone and keeps overshoot, period and curve; the overload with numbers
  // replaces them all and drops the curve.
  if (auto* c = Core()) c->ease.ease = ease;
  return *this;
}
Tween& Tween::SetEase(EaseType ease, float overshootOrAmplitude, float period) {
  if (auto* c = Core()) c->ease = {ease, overshootOrAmplitude, period, nullptr};
  return *this;
}
Tween& Tween::SetEase(Curve curve) {
  if (auto* c = Core())
    c->ease = {EaseType::Custom, kDefaultOvershoot, 0, std::make_shared<Curve>(std::move(curve))};
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  if (auto* c = Core()) {
    c->delay = seconds > 0 ? seconds : 0;
    c->delayDone = c->delay <= 0;
  }
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto* c = Core()) {
    // 0 becomes one run, and any negative count becomes -1, endless.
    c->loops = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
    c->loopType = type;
  }
  return *this;
}
Tween& Tween::SetRelative(bool relative) {
  if (auto* c = Core(); c && !c->valuesReady) c->relative = relative;
  return *this;
}
// Makes the given end value the start and the target's present value the end. From 10 with end 3
// it runs 3 to 10, a change of 7; relative, it runs 13 to 10, a change of -3.
Tween& Tween::From(bool relative) {
  auto* c = Core();
  if (!c || c->valuesReady || c->kind == TweenKind::Sequence || c->kind == TweenKind::Punch) return *this;
  float now[4]{};
  if (c->get && c->TargetAlive()) c->get(now);
  for (int i = 0; i < c->channels; ++i) {
    float from = relative ? now[i] + c->end[i] : c->end[i];
    c->start[i] = from;
    c->end[i] = now[i];
    c->change[i] = now[i] - from;
  }
  // The values are now fixed, so a later SetRelative or From has no effect.
  c->valuesReady = true;
  // Puts the target at the start value at once, not at the first update.
  if (c->set && c->TargetAlive()) c->set(c->start);
  return *this;
}
Tween& Tween::SetTarget(const Entity& target) {
  if (auto* c = Core()) {
    c->target = &target;
    // A weak reference, so the tween does not keep its target alive. It is empty for an object no
    // shared_ptr owns, and hasLife is then false.
    c->life = target.weak_from_this();
    c->hasLife = !c->life.expired();
  }
  return *this;
}
Tween& Tween::SetId(int id) {
  if (auto* c = Core()) c->id = id;
  return *this;
}
Tween& Tween::SetUpdate(TimeBase base) {
  if (auto* c = Core()) c->base = base == TimeBase::Scaled ? TimeBase::Scaled : TimeBase::Unscaled;
  return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
  if (auto* c = Core()) c->autoKill = autoKill;
  return *this;
}

Tween& Tween::SetCallback(Callback TweenCore::* slot, Callback callback) {
  // Each slot holds one callback, so a second OnComplete replaces the first.
  if (auto* c = Core()) c->*slot = std::move(callback);
  return *this;
}
Tween& Tween::OnStart(Callback callback) {
  return SetCallback(&TweenCore::onStart, std::move(callback));
}
Tween& Tween::OnUpdate(Callback callback) {
  return SetCallback(&TweenCore::onUpdate, std::move(callback));
}
Tween& Tween::OnStepComplete(Callback callback) {
  return SetCallback(&TweenCore::onStepComplete, std::move(callback));
}
Tween& Tween::OnComplete(Callback callback) {
  return SetCallback(&TweenCore::onComplete, std::move(callback));
}
Tween& Tween::OnKill(Callback callback) {
  return SetCallback(&TweenCore::onKill, std::move(callback));
}

void Tween::Play() {
  if (auto* c = Core()) c->playing = true;
}
void Tween::Pause() {
  if (auto* c = Core()) c->playing = false;
}
void Tween::TogglePause() {
  if (auto* c = Core()) c->playing = !c->playing;
}

void Tween::Restart(bool includeDelay) {
  Reset(true, includeDelay);
}

void Tween::Rewind() {
  Reset(false, true);
}

void Tween::Reset(bool play, bool includeDelay) {
  auto* c = Core();
  // A part inside a sequence is driven by its parent, so its own handle cannot reset, complete,
  // move or kill it.
  if (!c || c->parent) return;
  auto& system = TweenSystem::Get();
  TweenSystem::Busy busy(system);
  // Moves the values back before the counters are cleared, and only if the tween has left its
  // start.
  if (c->valuesReady && c->position > 0) system.Goto(*c, 0);
  if (!Core()) return;
  c->position = 0;
  c->completedLoops = 0;
  c->complete = false;
  c->playing = play;
  c->seqTime = -1;  // callbacks at the very start run again
  if (includeDelay) {
    c->delayElapsed = 0;
    c->delayDone = c->delay <= 0;
  }
}

void Tween::Complete() {
  auto* c = Core();
  // An endless tween has no end to jump to.
  if (!c || c->parent || c->complete || c->loops < 0) return;
  auto& system = TweenSystem::Get();
  TweenSystem::Busy busy(system);
  c->delayDone = true;
  system.Startup(*c);
  // FullDuration counts the delay but the position does not, so it is taken off.
  if (Core()) system.Goto(*c, c->FullDuration() - c->delay);
}

void Tween::Goto(float seconds, bool andPlay) {
  auto* c = Core();
  if (!c || c->parent) return;
  auto& system = TweenSystem::Get();
  TweenSystem::Busy busy(system);
  c->delayDone = true;
  system.Startup(*c);
  if (!Core()) return;
  system.Goto(*c, seconds);
  // A jump that lands on the end leaves the tween paused whatever andPlay says.
  if (Core()) c->playing = andPlay && !c->complete;
}

void Tween::Kill(bool complete) {
  auto* c = Core();
  if (!c || c->parent) return;
  auto& system = TweenSystem::Get();
  TweenSystem::Busy busy(system);
  system.Kill(*c, complete);
}

Task<> Tween::AwaitCompletion() const {
  auto* c = Core();
  // A dead handle gives a task that has already ended, so awaiting it cannot hang. For a live
  // tween the first call makes the source and later calls share it.
  if (!c) {
    TaskSource<> ended;
    ended.TrySetResult();
    return ended.GetTask();
  }
  if (!c->done) c->done.emplace();
  return c->done->GetTask();
}

namespace {
TweenCore& SequenceOf(TweenCore* c) {
  if (!c || c->kind != TweenKind::Sequence) throw std::logic_error("only a live sequence takes parts");
  return *c;
}
TweenCore& PartOf(TweenCore& sequence, const Tween& tween) {
  // The part is linked by address and marked with its parent, which keeps it from being added
  // twice.
  TweenCore* part = TweenSystem::CoreOf(tween);
  if (!part || part == &sequence || part->parent || part->started)
    throw std::logic_error("a sequence takes a live tween that has not started and is in no other sequence");
  if (part->loops < 0) part->loops = 1;  // endless parts would never let the sequence move on
  part->parent = &sequence;
  return *part;
}
}  // namespace

Tween& Tween::Append(Tween tween) {
  auto& s = SequenceOf(Core());
  auto& part = PartOf(s, tween);
  // Remembers where this part begins so that a following Join starts beside it. With 2 seconds so
  // far, a part of 1.5 sits at 2 and the duration becomes 3.5. The length is read now, so set the
  // part's delay and loops before adding it.
  s.lastAt = s.duration;
  s.items.push_back({s.duration, &part, nullptr});
  s.duration += part.FullDuration();
  return *this;
}
Tween& Tween::Join(Tween tween) {
  auto& s = SequenceOf(Core());
  auto& part = PartOf(s, tween);
  s.items.push_back({s.lastAt, &part, nullptr});
  // Only grows if the joined part outlasts the rest: from 2, a part of 4 stretches a duration of 3
  // to 6.
  s.duration = std::max(s.duration, s.lastAt + part.FullDuration());
  return *this;
}
Tween& Tween::Insert(float at, Tween tween) {
  auto& s = SequenceOf(Core());
  auto& part = PartOf(s, tween);
  s.lastAt = at;
  s.items.push_back({at, &part, nullptr});
  s.duration = std::max(s.duration, at + part.FullDuration());
  return *this;
}
Tween& Tween::Prepend(Tween tween) {
  auto& s = SequenceOf(Core());
  auto& part = PartOf(s, tween);
  float span = part.FullDuration();
  // Everything already there moves later by the new part's length, and a following Join starts at
  // 0 with that part.
  for (auto& item : s.items) item.at += span;
  s.items.insert(s.items.begin(), {0, &part, nullptr});
  s.duration += span;
  s.lastAt = 0;
  return *this;
}
Tween& Tween::AppendInterval(float seconds) {
  // lastAt stays, so a Join after the interval still starts beside the last part, not after the
  // gap.
  SequenceOf(Core()).duration += seconds > 0 ? seconds : 0;
  return *this;
}
Tween& Tween::PrependInterval(float seconds) {
  auto& s = SequenceOf(Core());
  if (seconds <= 0) return *this;
  for (auto& item : s.items) item.at += seconds;
  s.duration += seconds;
  // Moves along with the part it refers to.
  s.lastAt += seconds;
  return *this;
}
Tween& Tween::AppendCallback(Callback callback) {
  auto& s = SequenceOf(Core());
  // An item without a part is a callback; it takes no time and leaves lastAt alone.
  s.items.push_back({s.duration, nullptr, std::move(callback)});
  return *this;
}
Tween& Tween::InsertCallback(float at, Callback callback) {
  auto& s = SequenceOf(Core());
  s.items.push_back({at, nullptr, std::move(callback)});
  // Stretches the sequence so that it reaches a callback set past its end.
  s.duration = std::max(s.duration, at);
  return *this;
}

}  // namespace eng
