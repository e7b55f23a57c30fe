// A tween: a value that moves over time on the frame loop, or a sequence of them. Tween is a small
// handle: copying it is free, and once its tween has ended (completed and killed, or killed) every
// setter does nothing and every query answers "not active", even after the pool reuses the slot.
//
// A tween runs on inactive objects, lands exactly on its end value, and dies quietly (no callback)
// when its target is destroyed; an awaiter of its completion then ends cancelled. Tweens are made
// by the factories in tweens.h; settings are chained: Tweens::Fade(g, 0, 0.2f).SetEase(EaseType::InQuad).
#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/entity.h"
#include "engine/tasks/scheduler.h"
#include "engine/tasks/task.h"
#include "engine/tween/ease.h"

namespace eng {

enum class LoopType { Restart, Yoyo, Incremental };

struct TweenCore;

class Tween {
 public:
  using Callback = std::function<void()>;
  Tween() = default;

  bool IsActive() const;  // not yet killed
  bool IsPlaying() const;
  bool IsComplete() const;
  bool IsSequence() const;
  // One loop; with loops, all of them (negative when they are endless). The delay is not counted.
  float Duration(bool includeLoops = true) const;
  float Elapsed(bool includeLoops = true) const;
  int CompletedLoops() const;

  Tween& SetEase(EaseType ease);
  Tween& SetEase(EaseType ease, float overshootOrAmplitude, float period = 0);
  Tween& SetEase(Curve curve);
  Tween& SetDelay(float seconds);
  // -1 loops for ever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // The end value is an offset from the start value.
  Tween& SetRelative(bool relative = true);
  // Jumps to the given value now and tweens back to the current one.
  Tween& From(bool relative = false);
  Tween& SetTarget(const Entity& target);
  Tween& SetId(int id);
  Tween& SetUpdate(TimeBase base);  // Scaled (default) or Unscaled time
  // Off: a completed tween stays alive (rewind, restart) until killed.
  Tween& SetAutoKill(bool autoKill);

  Tween& OnStart(Callback callback);
  Tween& OnUpdate(Callback callback);
  Tween& OnStepComplete(Callback callback);
  Tween& OnComplete(Callback callback);
  Tween& OnKill(Callback callback);

  void Play();
  void Pause();
  void TogglePause();
  // Back to the start (values too), delay included unless told otherwise, and playing.
  void Restart(bool includeDelay = true);
  // Back to the start values, paused.
  void Rewind();
  // Straight to the end values; completion callbacks run.
  void Complete();
  // Moves to `seconds` of the whole (loops included).
  void Goto(float seconds, bool andPlay = false);
  void Kill(bool complete = false);

  // Completes when the tween completes or is killed; cancelled when its target is destroyed.
  Task<> AwaitCompletion() const;

  // Sequences only (std::logic_error otherwise): the tweens added here play as a part of it. Set a
  // part's duration, delay and loops before adding it: its place in time is taken then.
  Tween& Append(Tween tween);
  Tween& Join(Tween tween);  // with the previous one
  Tween& Insert(float at, Tween tween);
  Tween& Prepend(Tween tween);
  Tween& AppendInterval(float seconds);
  Tween& PrependInterval(float seconds);
  Tween& AppendCallback(Callback callback);
  Tween& InsertCallback(float at, Callback callback);

  int Id() const;
  const void* Target() const;
  bool operator==(const Tween& other) const { return Core() == other.Core(); }

 private:
  friend class TweenSystem;
  Tween(TweenCore* core, std::uint32_t serial) : _core(core), _serial(serial) {}
  TweenCore* Core() const;  // null once ended
  Tween& SetCallback(Callback TweenCore::* slot, Callback callback);
  void Reset(bool play, bool includeDelay);
  TweenCore* _core = nullptr;
  std::uint32_t _serial = 0;
};

}  // namespace eng
