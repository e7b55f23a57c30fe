/*
 * Ties authored tweens to the enabled state of a component. The tweens are made on enable with
 * auto-kill off, so a finished one stays alive for a later rewind or restart, and they take the
 * component itself as their target. The sequence creates its tweens paused up front, and a routine
 * then plays them in turn.
 */
#include "engine/tween/tween_behaviour.h"

#include "engine/scene/loop.h"
#include "engine/scene/object.h"

namespace eng {
namespace {
const RegisterType<TweenBehaviour> registeredOne;
const RegisterType<TweenSequenceBehaviour> registeredMany;
}  // namespace

void TweenBehaviour::Describe(TypeBuilder<TweenBehaviour>& t) {
  t.Base<Component>()
      .Field<&TweenBehaviour::_target>("target", Required)
      .Field<&TweenBehaviour::_delay>("delay")
      .Field<&TweenBehaviour::_keepAlive>("keepAlive")
      .Field<&TweenBehaviour::_profile>("profile");
}

void TweenBehaviour::OnEnable() {
  // Active here means that a disable with keepAlive left the tween paused.
  if (_tween.IsActive()) {
    _tween.Restart(true);
    return;
  }
  _tween = _profile.CreateTween(*_target).SetTarget(*this).SetAutoKill(false);
  if (_delay != 0) _tween.SetDelay(_delay);
}

void TweenBehaviour::OnDisable() {
  if (_keepAlive) {
    _tween.Pause();
    return;
  }
  // Rewind comes first: after Kill the handle has ended and could no longer restore the start
  // values.
  _tween.Rewind();
  _tween.Kill();
  _tween = {};
}

void TweenBehaviour::OnDestroy() {
  _tween.Kill();
  _tween = {};
}

void TweenSequenceBehaviour::Describe(TypeBuilder<TweenSequenceBehaviour>& t) {
  t.Base<Component>()
      .Field<&TweenSequenceBehaviour::_sequence>("sequence")
      .Field<&TweenSequenceBehaviour::_targets>("targets")
      .Field<&TweenSequenceBehaviour::_delay>("delay");
}

void TweenSequenceBehaviour::OnEnable() {
  _tweens.resize(_targets.size());
  for (std::size_t i = 0; i < _tweens.size() && i < _sequence.size(); ++i) {
    _tweens[i] = _sequence[i].profile.CreateTween(*_targets[i]).SetTarget(*this).SetAutoKill(false);
    _tweens[i].Pause();
  }
  Run(PlayInTurn());
}

Routine TweenSequenceBehaviour::PlayInTurn() {
  if (_delay != 0) co_await Delay(_delay);
  const auto& clock = Loop::Current().Time();
  double begin = clock.time;
  double elapsed = 0;
  // The elapsed time is measured only after a wait, so entries due together start in one frame.
  for (std::size_t i = 0; i < _tweens.size() && i < _sequence.size(); ++i) {
    // With starts 0.5, 0.5 and 1, a first wait that ends at 0.52 lets the second entry play in the
    // same frame, and the third waits 0.48, so lateness does not add up.
    if (_sequence[i].start > elapsed) {
      co_await Delay(_sequence[i].start - elapsed);
      elapsed = clock.time - begin;
    }
    _tweens[i].Play();
  }
}

void TweenSequenceBehaviour::OnDisable() {
  // Goes backwards, so that where entries move the same value the earliest one restores its start
  // last.
  for (std::size_t i = _tweens.size(); i-- > 0;) {
    if (_tweens[i].Target() == this) {
      _tweens[i].Rewind();
      _tweens[i].Kill();
    }
    _tweens[i] = {};
  }
}

}  // namespace eng
