/*
 * Plays a figure's animator states by name and times their ends with a tween interval instead of
 * watching the animator. Length works out the seconds from the state and its clip, and Play gives
 * them to an interval tied to the figure.
 */
#include "lib/ui_canvas_kit/clips/sequence_player.h"

#include <stdexcept>

#include "engine/animation/animation_library.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"

namespace zintra {

namespace {
constexpr float kUnknownLength = 0.1f;  // a sequence that is not there still ends, a moment later
}

SequencePlayer::SequencePlayer(eng::Object& figure) : _figure(figure) {
  if (auto* animator = figure.GetInChildren<eng::Animator>(true))
    _animator = eng::Ref<eng::Animator>(*animator);
}

bool SequencePlayer::Has(std::string_view sequence) const {
  return Length(sequence) > 0;
}

float SequencePlayer::Length(std::string_view sequence) const {
  if (!_animator) return 0;
  const eng::AnimatorController* controller = _animator->Controller();
  const eng::AnimatorState* state = controller ? controller->Find(sequence) : nullptr;
  auto* library = eng::AnimationLibrary::Shared();
  if (!state || !library) return 0;
  // A speed of zero or less counts as 1, which keeps the division valid. A 2 second clip at speed
  // 4 lasts 0.5 seconds.
  const float speed = state->speed > 0 ? state->speed : 1;
  return library->Clip(state->clip).length / speed;
}

void SequencePlayer::Play(std::string_view sequence, std::function<void()> ended) {
  if (!_figure) return;
  float length = kUnknownLength;
  if (_animator) {
    try {
      _animator->Play(sequence, 0);
      _animator->Advance(0);  // the first frame shows at once
      // Reached only if the animator accepted the name; after a throw, or with no animator, the
      // length stays at 0.1 and `ended` still gets its call.
      length = Length(sequence);
    } catch (const std::invalid_argument&) {
      // not a sequence of this figure: nothing plays
    }
  }
  eng::Tweens::Interval(length).SetTarget(*_figure).OnComplete(std::move(ended));
}

}  // namespace zintra
