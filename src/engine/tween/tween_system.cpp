/*
 * Moves the tweens on each Update: the delay runs down, Startup reads the start values, Goto turns
 * a position into a loop and a time within it, and Apply writes the values or passes the time on
 * to a sequence's parts. Callbacks run in the midst of this and may kill tweens, so alive is
 * tested again after them. An ended core stays in _dead until the outermost Leave, and only then
 * does Release return it to the pool. Its serial was raised by Kill and survives the reuse, which
 * keeps old handles from matching the slot's next tween.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/scene/loop.h"

namespace eng {
namespace {
constexpr float kPi = 3.1415927f;
// Frame times add up with rounding: sixty frames of 1/60 s may fall short of 1 s by an ulp, and a
// one-second tween must still end on the sixtieth.
constexpr float kSlack = 1e-5f;

std::unique_ptr<TweenSystem>& Instance() {
  static std::unique_ptr<TweenSystem> system;
  return system;
}

// A punch leaves and comes back, `count` half swings that die away; swings to the far side are
// scaled by the elasticity. Zero at both ends.
float PunchShape(float t, int count, float elasticity) {
  if (t <= 0 || t >= 1) return 0;
  // With a count of 2 and an elasticity of 0.5, t = 0.25 gives 1 * 0.75 = 0.75 and t = 0.75 gives
  // -0.5 * 0.25 = -0.125.
  float s = std::sin(kPi * static_cast<float>(count < 1 ? 1 : count) * t);
  if (s < 0) s *= elasticity;
  return s * (1 - t);
}

// `count` hops, each a parabola of height 1; zero at both ends.
float Hop(float t, int count) {
  if (t <= 0 || t >= 1) return 0;
  float x = t * static_cast<float>(count < 1 ? 1 : count);
  float f = x - std::floor(x);
  return 4 * f * (1 - f);
}
}  // namespace

bool TweenCore::TargetAlive() const {
  // The flag tells a tween that never had a target, which counts as alive, from one whose target
  // has expired.
  if (!hasLife) return true;
  auto entity = life.lock();
  return entity && !entity->IsDestroyed();
}

// Endless loops count as one here. A delay of 0.5 and three loops of 1 s give 3.5.
float TweenCore::FullDuration() const {
  return delay + duration * static_cast<float>(loops < 1 ? 1 : loops);
}

TweenSystem::~TweenSystem() = default;

TweenSystem& TweenSystem::Get() {
  auto& system = Instance();
  if (!system) system.reset(new TweenSystem());
  TweenSystem* self = system.get();
  self->_attachment.Follow(
      Phase::Animation, 0, [self](const FrameTime& time) { self->Update(time); }, [self] { self->Detach(); });
  return *self;
}

void TweenSystem::Detach() {
  // Every tween ends with its loop; awaiters are cancelled like the loop's other waits.
  for (auto& slot : _slots) {
    if (!slot->alive) continue;
    slot->alive = false;
    ++slot->serial;
    slot->done.reset();
  }
  // The serial is carried over the wipe, since a core set back to its first serial could match an
  // old handle.
  for (auto& slot : _slots) {
    std::uint32_t serial = slot->serial;
    *slot = TweenCore();
    slot->serial = serial;
  }
  _free.clear();
  for (auto& slot : _slots) _free.push_back(slot.get());
  _running.clear();
  _dead.clear();
}

Tween TweenSystem::New(TweenKind kind) {
  TweenCore* core;
  if (_free.empty()) {
    _slots.push_back(std::make_unique<TweenCore>());
    core = _slots.back().get();
  } else {
    core = _free.back();
    _free.pop_back();
  }
  core->alive = true;
  core->kind = kind;
  if (kind == TweenKind::Sequence) core->ease.ease = EaseType::Linear;
  // The list may grow during Update, which fixed its count beforehand, so a tween made in a
  // callback first moves on the next Update.
  _running.push_back(core);
  return HandleOf(*core);
}

std::size_t TweenSystem::Running() const {
  std::size_t n = 0;
  for (auto& slot : _slots) n += slot->alive ? 1 : 0;
  return n;
}

void TweenSystem::Fire(TweenCore& core, const Tween::Callback& callback) {
  if (!callback) return;
  try {
    callback();
  } catch (...) {
    LogException(core.id >= 0 ? "tween " + std::to_string(core.id) + " callback" : "tween callback",
                 std::current_exception());
  }
}

void TweenSystem::Update(const FrameTime& time) {
  ++_updating;
  // Walks by index because callbacks may append and reallocate the list. Nothing is erased while
  // _updating is above zero, so the indexes hold.
  for (std::size_t i = 0, n = _running.size(); i < n; ++i) {
    TweenCore& c = *_running[i];
    if (!c.alive || c.parent) continue;
    if (!c.TargetAlive()) {
      Kill(c, false);
      continue;
    }
    if (!c.playing || c.complete) continue;
    float dt = c.base == TimeBase::Scaled ? time.deltaTime : time.unscaledDeltaTime;
    if (!c.delayDone) {
      c.delayElapsed += dt;
      if (c.delayElapsed < c.delay - kSlack) continue;
      // The part of the frame beyond the delay goes to the tween: a delay of 0.5 with frames of
      // 0.2 ends at 0.6 and passes on 0.1. The max covers a delay that ended within the slack.
      dt = std::max(0.0f, c.delayElapsed - c.delay);
      c.delayDone = true;
    }
    Startup(c);
    if (c.alive) Goto(c, c.position + dt);
  }
  std::erase_if(_running, [](TweenCore* c) { return !c->alive || c->parent; });
  Leave();
}

void TweenSystem::Leave() {
  if (--_updating > 0) return;
  if (_dead.empty()) return;
  // Dead cores must leave the list before they are released: New could otherwise hand one out and
  // list it twice, and it would move twice a frame.
  std::erase_if(_running, [](TweenCore* r) { return !r->alive; });
  for (TweenCore* d : _dead) Release(*d);
  _dead.clear();
}

// Reads the start values at the first move rather than at creation, so a delayed tween begins from
// where its target is by then. Both flags are set before the work they guard, so each step runs
// once.
void TweenSystem::Startup(TweenCore& c) {
  if (!c.valuesReady) {
    c.valuesReady = true;
    if (c.kind != TweenKind::Sequence && c.get && c.TargetAlive()) c.get(c.start);
    for (int i = 0; i < c.channels; ++i) {
      if (c.kind == TweenKind::Punch) {
        // An angle of 10 with a strength of 30 gets a change of 30 and an end of 10, so the punch
        // returns to where it began.
        c.change[i] = c.end[i];  // the strength
        c.end[i] = c.start[i];
      } else {
        if (c.relative) c.end[i] += c.start[i];
        c.change[i] = c.end[i] - c.start[i];
      }
    }
  }
  if (!c.started) {
    c.started = true;
    Fire(c, c.onStart);
  }
}

// The position spans all loops and leaves out the delay. With three loops of 1 s, 2.25 is loop 2
// at 0.25. At 3 the tween is done and stays in loop 2 at time 1; plain division would give loop 3
// at time 0 and show the start value.
void TweenSystem::Goto(TweenCore& c, float position) {
  bool endless = c.loops < 0 && c.duration > 0;
  int loops = c.loops < 1 ? 1 : c.loops;
  float full = endless ? std::numeric_limits<float>::infinity() : c.duration * static_cast<float>(loops);
  if (position < 0) position = 0;
  bool done = !endless && position >= full - kSlack;
  if (done) position = full;
  c.position = position;
  int loop;
  float loopTime;
  if (done) {
    loop = loops - 1;
    loopTime = c.duration;
  } else if (c.duration <= 0) {
    loop = 0;
    loopTime = 0;
  } else {
    loop = static_cast<int>(std::floor(position / c.duration));
    loopTime = position - static_cast<float>(loop) * c.duration;
  }
  int before = c.completedLoops;
  c.completedLoops = done ? loops : loop;
  bool wasComplete = c.complete;
  c.complete = done;
  Apply(c, loopTime, loop);
  if (!c.alive) return;
  Fire(c, c.onUpdate);
  // One call for each loop passed: a jump from loop 1 to loop 3 makes two, a jump back none.
  for (int k = before; k < c.completedLoops && c.alive; ++k) Fire(c, c.onStepComplete);
  // A sequence goes on calling Goto on parts that have finished; wasComplete keeps their
  // completion to a single report.
  if (!done || wasComplete || !c.alive) return;
  Fire(c, c.onComplete);
  if (c.done) c.done->TrySetResult();
  // A finished part is kept, because its sequence may still rewind it or play it backwards.
  if (c.alive && c.autoKill && !c.parent) Kill(c, false);
}

void TweenSystem::Apply(TweenCore& c, float loopTime, int loop) {
  bool back = c.loopType == LoopType::Yoyo && loop % 2 == 1;
  if (c.kind == TweenKind::Sequence) {
    if (loop != c.seqLoop) {
      if (c.seqLoop >= 0) {
        bool wasBack = c.loopType == LoopType::Yoyo && c.seqLoop % 2 == 1;
        // Brings the loop being left to its final edge first, so its parts land and its remaining
        // callbacks run.
        ApplySequence(c, wasBack ? 0 : c.duration);
        if (!c.alive) return;
        if (!back) {
          // A restarted loop rewinds its parts, the latest first, so the earliest writes last.
          for (std::size_t i = c.items.size(); i-- > 0;) {
            TweenCore* part = c.items[i].tween;
            if (part && part->alive && part->valuesReady) Goto(*part, 0);
            if (!c.alive) return;
          }
        }
      }
      c.seqLoop = loop;
      // Starts outside the range: -1 lets a callback at time 0 count as crossed, and duration + 1
      // makes the first step of a backward loop run backwards even at its very end.
      c.seqTime = back ? c.duration + 1 : -1;
    }
    ApplySequence(c, back ? c.duration - loopTime : loopTime);
    return;
  }
  if (!c.set || !c.TargetAlive()) return;
  float t = c.duration > 0 ? loopTime / c.duration : 1;
  if (back) t = 1 - t;
  // Room for four channels, so channels must not exceed 4.
  float v[4];
  switch (c.kind) {
    case TweenKind::Punch: {
      float shape = PunchShape(t, c.count, c.elasticity);
      for (int i = 0; i < c.channels; ++i) v[i] = t >= 1 ? c.end[i] : c.start[i] + c.change[i] * shape;
      break;
    }
    default: {
      float e = c.ease.Evaluate(t);
      // An incremental tween from 0 to 10, half way through loop 2 with a linear ease, writes 5 +
      // 10 * 2 = 25.
      float lap = c.loopType == LoopType::Incremental ? static_cast<float>(loop) : 0;
      // The ends are written exactly, not as start + change.
      for (int i = 0; i < c.channels; ++i) {
        float at = e == 1 ? c.end[i] : (e == 0 ? c.start[i] : c.start[i] + c.change[i] * e);
        v[i] = lap == 0 ? at : at + c.change[i] * lap;
      }
      // The hop follows the plain time t, not the eased one, and is added to the second channel
      // only.
      if (c.kind == TweenKind::Jump && c.channels > 1) v[1] += c.power * Hop(t, c.count);
    }
  }
  c.set(v);
}

void TweenSystem::ApplySequence(TweenCore& c, float time) {
  float previous = c.seqTime;
  bool forward = time >= previous;
  c.seqTime = time;
  std::size_t n = c.items.size();
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t i = forward ? k : n - 1 - k;
    const auto& item = c.items[i];
    if (!item.tween) {
      // One end of the interval is open, so a callback at 1 fires on the step from 0.9 to 1 and
      // not again from 1 to 1.1.
      bool crossed =
          forward ? (previous < item.at && item.at <= time) : (time < item.at && item.at <= previous);
      if (crossed) {
        Tween::Callback callback = item.callback;  // the callback may change the sequence
        Fire(c, callback);
        if (!c.alive) return;
      }
      continue;
    }
    TweenCore& part = *item.tween;
    if (!part.alive) continue;
    float local = time - item.at - part.delay;
    // A part not reached yet is left alone, since Startup would read its start value before the
    // earlier parts have moved it.
    if (forward ? local < 0 && !part.valuesReady : !part.valuesReady) continue;
    Startup(part);
    if (!c.alive) return;
    float span = part.FullDuration() - part.delay;
    Goto(part, local < 0 ? 0 : (local > span ? span : local));
    if (!c.alive) return;
  }
}

void TweenSystem::Kill(TweenCore& c, bool complete) {
  if (!c.alive) return;
  bool quiet = !c.TargetAlive();
  if (complete && !quiet && !c.complete) {
    Startup(c);
    if (!c.alive) return;
    // Goto never finishes an endless tween, so the end of its first loop is written directly.
    // Otherwise FullDuration may overshoot by the delay, which Goto clamps.
    if (c.loops < 0)
      Apply(c, c.duration, 0);
    else
      Goto(c, c.FullDuration());
    if (!c.alive) return;
  }
  // Ended before onKill runs, so a Kill from inside that callback returns at once.
  c.alive = false;
  ++c.serial;
  if (quiet) {
    c.done.reset();  // the target is gone: its awaiters end cancelled, and no callback runs
  } else {
    Fire(c, c.onKill);
    if (c.done) c.done->TrySetResult();
  }
  // The parts end along with their sequence, without an onKill of their own.
  for (auto& item : c.items)
    if (item.tween && item.tween->alive) {
      item.tween->alive = false;
      ++item.tween->serial;
      item.tween->done.reset();
      _dead.push_back(item.tween);
    }
  // Queued only after the callbacks: a nested Kill may run Leave, which must not wipe this core
  // while its onKill is still running.
  _dead.push_back(&c);
  // Outside an update no Leave would follow, so one is run here to release the cores at once.
  if (_updating == 0) {
    ++_updating;
    Leave();
  }
}

int TweenSystem::KillWhere(const std::function<bool(const TweenCore&)>& match, bool complete) {
  // Holds back the erasing that each Kill would otherwise do to _running during this walk.
  ++_updating;
  int n = 0;
  for (std::size_t i = 0, count = _running.size(); i < count; ++i) {
    TweenCore& c = *_running[i];
    if (!c.alive || c.parent || !match(c)) continue;
    Kill(c, complete);
    ++n;
  }
  Leave();
  return n;
}

bool TweenSystem::Any(const std::function<bool(const TweenCore&)>& match) const {
  for (TweenCore* c : _running)
    if (c->alive && !c->parent && match(*c)) return true;
  return false;
}

void TweenSystem::Release(TweenCore& c) {
  std::uint32_t serial = c.serial;
  // Moved out, emptied and moved back, so the next sequence in this slot reuses the vector's
  // storage.
  auto items = std::move(c.items);
  items.clear();
  c = TweenCore();
  c.serial = serial;
  c.items = std::move(items);
  _free.push_back(&c);
}

}  // namespace eng
