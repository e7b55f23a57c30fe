// Plays a timeline on its object: tracks are applied to the objects bound under their names,
// markers crossed while playing are handed to the notification receivers on this object, and the
// stopped and paused signals tell awaiting code. Time advances in the frame's animation phase.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/clip_binding.h"
#include "engine/animation/timeline_asset.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace eng {

class Animator;
class Director;

// A component on a director's object that hears the markers it crosses.
class INotificationReceiver {
 public:
  virtual ~INotificationReceiver() = default;
  virtual void OnNotify(Director& origin, const TimelineMarker& marker) = 0;
};

struct DirectorBinding {
  std::string track;
  Ref<Object> target;
  static const FieldType& AsField();
};
enum class DirectorWrap { Hold, Loop, None };
enum class DirectorState { Stopped, Playing, Paused };

class Director final : public Component {
 public:
  static void Describe(TypeBuilder<Director>& t);

  const TimelineAsset* Asset();
  void SetAsset(const TimelineAsset* asset);
  double Duration() { return Asset() ? Asset()->duration : 0; }

  DirectorState State() const { return _state; }
  DirectorWrap Wrap() const { return _wrap; }
  void SetWrap(DirectorWrap wrap) { _wrap = wrap; }
  double Time() const { return _time; }
  // Moves the time without crossing markers; the next frame applies it (or Evaluate does now).
  void SetTime(double time);
  void Evaluate();
  void Play();
  void Pause();
  void Resume();
  void Stop();
  // Sets the time, applies it at once when asked, and plays.
  void Play(double time, bool evaluate);

  void SetBinding(std::string_view track, Object* target);
  Object* Binding(std::string_view track) const;
  Animator* BoundAnimator(std::string_view track) const;
  void SetReference(std::string_view name, Object* target);
  Object* Reference(std::string_view name) const;

  void JumpToLabel(std::string_view label);
  void JumpToLabelAndResume(std::string_view label);
  void JumpToMarkerAndResume(const TimelineMarker& marker);

  // Complete at the first frame after the director stopped (or paused); never inside the signal.
  Task<> UntilStop();
  Task<> UntilPause();
  Task<> PlayAndWait();

  Signal<Director&> played, paused, stopped;
  void Step(const FrameTime& time);  // the frame's advance, in scaled time

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Task<> WaitFor(Signal<Director&>& signal);
  void Tick(float seconds);
  // Crosses the markers up to `to` (stopping where a receiver pauses, stops or moves the time),
  // then applies the tracks where it ended.
  void Advance(double to);
  void ApplyTracks(double time);
  void Notify(const TimelineMarker& marker);
  ClipBinding* BindingFor(const AnimationClip& clip, Object& target);

  std::string _timeline;
  bool _playOnEnable = false;
  DirectorWrap _wrap = DirectorWrap::None;
  std::vector<DirectorBinding> _bindings;
  std::vector<DirectorBinding> _references;  // exposed references: `track` is the name

  const TimelineAsset* _asset = nullptr;
  bool _unresolved = false;  // the timeline's address failed to load
  DirectorState _state = DirectorState::Stopped;
  double _time = 0;
  bool _fromInclusive = true;  // after a time was set, markers at that very time count
  int _timeVersion = 0;        // counts SetTime and Stop, so a marker's receiver moving the time is seen
  std::vector<const TimelineMarker*> _crossed;
  struct Bound {
    const AnimationClip* clip;
    Object* target;
    std::unique_ptr<ClipBinding> binding;
  };
  std::vector<Bound> _clipBindings;
};

}  // namespace eng
