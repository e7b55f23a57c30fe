// Plays an animator's states on its object: the current state's clip is sampled in the frame's
// animation phase, triggers move it along its transitions, and the clip's events call methods by
// name on the object's components. Inactive, it forgets where it was: each enable starts over in
// the default state.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/clip_binding.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace eng {

class Animator final : public Component {
 public:
  static void Describe(TypeBuilder<Animator>& t);

  // From code (the authored field names an address in the shared library).
  void SetController(const AnimatorController* controller);
  const AnimatorController* Controller() const { return _controller; }

  void SetTrigger(std::string_view trigger);
  void ResetTrigger(std::string_view trigger);
  // Goes to the state at once (std::invalid_argument for an unknown one), at a normalised time.
  void Play(std::string_view state, float normalizedTime = 0);
  // Advances by `seconds` now and applies the frame (0: applies the current frame only).
  void Advance(float seconds);
  // Binds every clip of its states to the figure now, as their first plays would: a figure made
  // ahead of time plays each state later without binding it then. A clip that cannot be read is
  // left to its state's first play.
  void Prebind();

  const std::string& CurrentState() const;
  bool IsInState(std::string_view state) const { return CurrentState() == state; }
  // Time in the state over its clip's length; past 1 once a clip has looped or ended.
  float NormalizedTime() const;
  // Check at once, then once a frame; cancelled when the animator is destroyed first.
  Task<> UntilState(std::string state);
  Task<> WhileState(std::string state);
  float speed = 1;
  void Step(const FrameTime& time);  // the frame's advance, in scaled time

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Enter(const AnimatorState& state, float time);
  const AnimatorController* Resolve();
  ClipBinding* BindingFor(const AnimationClip& clip);

  std::string _controllerAddress;
  const AnimatorController* _controller = nullptr;
  const AnimatorState* _state = nullptr;
  const AnimationClip* _clip = nullptr;
  float _time = 0;
  bool _fresh = false;       // entered since the last advance
  bool _unresolved = false;  // the controller's address failed to load
  std::vector<std::string> _triggers;
  std::vector<std::unique_ptr<ClipBinding>> _bindings;
};

}  // namespace eng
