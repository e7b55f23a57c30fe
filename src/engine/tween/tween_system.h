// The tweens of the running frame loop: a pool of tween slots, updated in the loop's animation
// phase. It is made on first use and joins the loop then; when that loop ends, its tweens end with
// it. Callers use Tween and Tweens; this is the layer underneath, and what tests count.
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/loop_attachment.h"
#include "engine/tasks/task_source.h"
#include "engine/tween/tween.h"

namespace eng {

enum class TweenKind { Lerp, Punch, Jump, Sequence };

struct TweenCore {
  using Getter = std::function<void(float*)>;
  using Setter = std::function<void(const float*)>;
  struct Item {
    float at = 0;
    TweenCore* tween = nullptr;  // or a callback
    Tween::Callback callback;
  };

  std::uint32_t serial = 1;
  bool alive = false;
  TweenCore* parent = nullptr;  // the sequence that plays it
  TweenKind kind = TweenKind::Lerp;

  const void* target = nullptr;
  std::weak_ptr<const Entity> life;
  bool hasLife = false;
  int id = -1;
  TimeBase base = TimeBase::Scaled;

  float duration = 0, delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  EaseShape ease;
  bool autoKill = true, playing = true, relative = false;
  bool valuesReady = false, started = false, complete = false, delayDone = false;
  float delayElapsed = 0;
  float position = 0;  // seconds into all loops, the delay not counted
  int completedLoops = 0;

  int channels = 1;
  float start[4]{}, end[4]{}, change[4]{};
  float power = 0, elasticity = 1;  // jump height / punch strength shape
  int count = 1;                    // jumps / punch vibrations
  Getter get;
  Setter set;

  Tween::Callback onStart, onUpdate, onStepComplete, onComplete, onKill;
  std::optional<TaskSource<>> done;

  std::vector<Item> items;  // a sequence's parts
  float lastAt = 0;         // where the last added part starts (Join)
  float seqTime = -1;       // sequence time of the last evaluation within a loop
  int seqLoop = -1;

  bool TargetAlive() const;
  float FullDuration() const;  // delay and loops included; endless loops count once
};

class TweenSystem {
 public:
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;
  ~TweenSystem();

  // The running loop's tweens (std::logic_error when no loop runs).
  static TweenSystem& Get();

  Tween New(TweenKind kind);
  static TweenCore* CoreOf(const Tween& tween) { return tween.Core(); }
  static Tween HandleOf(TweenCore& core) { return Tween(&core, core.serial); }

  // Held around anything that may run callbacks: killed slots are reused only once all are out.
  class Busy {
   public:
    explicit Busy(TweenSystem& system) : _system(system) { ++_system._updating; }
    ~Busy() { _system.Leave(); }
    Busy(const Busy&) = delete;

   private:
    TweenSystem& _system;
  };

  void Update(const FrameTime& time);
  void Startup(TweenCore& core);
  void Goto(TweenCore& core, float position);
  void Kill(TweenCore& core, bool complete);
  int KillWhere(const std::function<bool(const TweenCore&)>& match, bool complete);
  bool Any(const std::function<bool(const TweenCore&)>& match) const;

  std::size_t Running() const;  // alive, at the top level or inside sequences
  std::size_t Pooled() const { return _slots.size(); }

 private:
  TweenSystem() = default;
  void Detach();
  void Apply(TweenCore& core, float loopTime, int loop);
  void ApplySequence(TweenCore& core, float time);
  void Release(TweenCore& core);
  void Leave();
  void Fire(TweenCore& core, const Tween::Callback& callback);

  LoopAttachment _attachment;
  std::vector<std::unique_ptr<TweenCore>> _slots;
  std::vector<TweenCore*> _free;
  std::vector<TweenCore*> _running;  // top-level tweens, in start order
  std::vector<TweenCore*> _dead;     // killed, released after the pass
  int _updating = 0;
};

}  // namespace eng
