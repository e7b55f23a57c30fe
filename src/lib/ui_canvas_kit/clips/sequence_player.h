// Plays the named sequences of a figure's clips one at a time: each sequence is a state of the
// figure's animator, its clip played once from its first frame and held on its last, the rest pose,
// until the next begins. The figure may be in the world or drawn on a canvas alike.
#pragma once
#include <functional>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/core/ref.h"

namespace zintra {

class SequencePlayer {
 public:
  // The figure's animator: the first one at or below the object.
  explicit SequencePlayer(eng::Object& figure);

  bool Has(std::string_view sequence) const;
  // Seconds the sequence plays for; 0 for one the figure does not have.
  float Length(std::string_view sequence) const;
  // Starts the sequence now; `ended` runs once it has played through, in a later frame. A sequence
  // the figure does not have plays nothing and ends after a moment. Nothing runs once the figure
  // is gone.
  void Play(std::string_view sequence, std::function<void()> ended);

 private:
  eng::Ref<eng::Object> _figure;
  eng::Ref<eng::Animator> _animator;
};

}  // namespace zintra
