/*
 * Plays a controller's states on one object. Each frame Step calls Advance, which finds the
 * controller, enters the default state if there is none, takes a triggered transition, moves the
 * time, fires the events passed and then samples the clip. Enter is where the state, clip and time
 * change together. Controllers, states and clips are borrowed pointers, while the bindings made
 * for the clips belong to the animator and are reused.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/animation/animation_library.h"
#include "engine/core/log.h"
#include "engine/scene/loop_attachment.h"
#include "engine/scene/object.h"
#include "engine/tasks/scheduler.h"

namespace eng {

namespace {
using Live = LiveRoster<Animator, &Animator::Step>;
}  // namespace

namespace {
constexpr float kSlack = 1e-5f;
const RegisterType<Animator> registered;
const std::string kNone;
}  // namespace

void Animator::Describe(TypeBuilder<Animator>& t) {
  t.Base<Component>().Field<&Animator::_controllerAddress>("controller").Field<&Animator::speed>("speed");
}

// The state points into the former controller, so it is dropped too and the next Advance starts in
// the new default state. Pending triggers are kept.
void Animator::SetController(const AnimatorController* controller) {
  _controller = controller;
  _state = nullptr;
  _bindings.clear();
}

const AnimatorController* Animator::Resolve() {
  // A controller set from code wins over the authored address. With neither, the result is null
  // and Advance does nothing.
  if (_controller || _controllerAddress.empty() || _unresolved) return _controller;
  // A missing or damaged animator is told once; then this one stands still. (The address stays, so
  // that a copy of this object tries again.)
  _unresolved = true;
  AnimationLibrary* library = AnimationLibrary::Shared();
  if (!library) throw std::logic_error("no animation library is open for " + GetObject().Path());
  _controller = &library->Controller(_controllerAddress);
  // Reached only when the load did not throw. After a throw the flag stays set, and later calls
  // return null without trying again.
  _unresolved = false;
  return _controller;
}

// Triggers set while the animator was disabled are cleared here, so they do not carry over into
// the new start.
void Animator::OnEnable() {
  _state = nullptr;
  _triggers.clear();
  Live::Add(this, Phase::Animation, 100, "animator");
}

void Animator::OnDisable() {
  Live::Remove(this);
  _state = nullptr;
  _triggers.clear();
}

ClipBinding* Animator::BindingFor(const AnimationClip& clip) {
  // Clips are matched by address, not by name, which relies on the library keeping them in place.
  // Bindings are held by unique_ptr, so a returned one stays put when the vector grows.
  for (auto& b : _bindings)
    if (&b->Clip() == &clip) return b.get();
  _bindings.push_back(std::make_unique<ClipBinding>(clip, GetObject()));
  return _bindings.back().get();
}

void Animator::Prebind() {
  const AnimatorController* controller = Resolve();
  AnimationLibrary* library = AnimationLibrary::Shared();
  if (!controller || !library) return;
  // The try is the loop's whole body: one unreadable clip does not stop the others from being
  // bound.
  for (const AnimatorState& state : controller->states) try {
      BindingFor(library->Clip(state.clip));
    } catch (const std::exception&) {
      // its first play says what is wrong with it
    }
}

void Animator::Enter(const AnimatorState& state, float time) {
  _state = &state;
  _time = time;
  _fresh = true;
  AnimationLibrary* library = AnimationLibrary::Shared();
  _clip = library ? &library->Clip(state.clip) : nullptr;
}

void Animator::SetTrigger(std::string_view trigger) {
  // A trigger set twice before it is used counts once, and it waits until a transition takes it or
  // it is reset.
  if (std::find(_triggers.begin(), _triggers.end(), trigger) == _triggers.end())
    _triggers.emplace_back(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) {
  std::erase(_triggers, trigger);
}

void Animator::Play(std::string_view name, float normalizedTime) {
  const AnimatorController* controller = Resolve();
  const AnimatorState* state = controller ? controller->Find(name) : nullptr;
  if (!state)
    throw std::invalid_argument("animator on " + GetObject().Path() + " has no state \"" + std::string(name) +
                                "\"");
  Enter(*state, 0);
  // Play at 0.5 on a 2 s clip sets the time to 1 and clears `_fresh`, so events up to and
  // including 1 are not heard. The pose itself changes at the next Advance.
  if (_clip && normalizedTime > 0) {
    _time = normalizedTime * _clip->length;
    _fresh = false;
  }
}

const std::string& Animator::CurrentState() const {
  return _state ? _state->name : kNone;
}

float Animator::NormalizedTime() const {
  // A state whose clip has no length counts as finished at once and gives 1; with neither clip nor
  // state the result is 0.
  return _clip && _clip->length > 0 ? _time / _clip->length : (_state ? 1.0f : 0.0f);
}

// The name is taken by value because the coroutine can outlive the caller's string.
Task<> Animator::UntilState(std::string state) {
  while (!IsInState(state)) {
    co_await NextFrame();
    if (IsDestroyed()) throw CancelledError("the animator was destroyed");
  }
}

Task<> Animator::WhileState(std::string state) {
  while (IsInState(state)) {
    co_await NextFrame();
    if (IsDestroyed()) throw CancelledError("the animator was destroyed");
  }
}

void Animator::Step(const FrameTime& time) {
  Advance(time.deltaTime);
}

void Animator::Advance(float seconds) {
  const AnimatorController* controller = Resolve();
  if (!controller) return;
  if (!_state) {
    const AnimatorState* first = controller->Find(controller->defaultState);
    if (!first) return;
    Enter(*first, 0);
  }
  // One transition a frame, the first whose trigger is set; the trigger is used up.
  for (auto& t : controller->transitions) {
    // Transitions are tried in the controller's order, so the earlier of two matching ones wins.
    // "any" also matches the target state itself, which then starts over.
    if (t.from != "any" && t.from != _state->name) continue;
    auto it = std::find(_triggers.begin(), _triggers.end(), t.trigger);
    if (it == _triggers.end()) continue;
    _triggers.erase(it);
    if (const AnimatorState* to = controller->Find(t.to)) Enter(*to, 0);
    break;
  }
  if (!_clip) return;
  // Events in (before, now]; a state just entered also hears its events at 0.
  float before = _fresh ? -1 : _time;
  _fresh = false;
  // This runs after the transition, so a state just entered already moves by this frame's time.
  _time += seconds * speed * _state->speed;
  const AnimationClip& clip = *_clip;
  float length = clip.length;
  Object& object = GetObject();
  if (clip.loop && length > 0) {
    // Each lap touched by the step fires its own events. With length 1, a step from 0.9 to 2.1
    // covers 0.9 to 1 in lap 0, all of lap 1, and lap 2 up to 0.1; later laps start from -1 so
    // that events at 0 are heard.
    int first = before < 0 ? 0 : static_cast<int>(std::floor(before / length));
    for (int lap = first; static_cast<float>(lap) * length <= _time; ++lap) {
      float base = static_cast<float>(lap) * length;
      float from = lap == first ? (before < 0 ? -1 : before - base) : -1;
      ClipBinding::FireEvents(clip, from, std::min(_time - base, length), object);
    }
    BindingFor(clip)->Sample(std::fmod(_time, length));
    return;
  }
  if (_time > length - kSlack) _time = std::max(_time, length);  // sixty 1/60 s frames make a second
  // Once the clip has ended, `before` is at or past the length, so the range is empty and the last
  // events are not fired again.
  ClipBinding::FireEvents(clip, before, std::min(_time, length), object);
  BindingFor(clip)->Sample(std::min(_time, length));
  // A state that names itself as next is not entered again; it holds its last frame.
  if (_time >= length && !_state->next.empty() && _state->next != _state->name) {
    if (const AnimatorState* next = controller->Find(_state->next)) {
      // The overrun is taken before Enter sets the time back to 0.
      float over = _time - length;
      Enter(*next, 0);
      Advance(over);  // the next state's first frame, with its events from 0
    }
  }
}

}  // namespace eng
