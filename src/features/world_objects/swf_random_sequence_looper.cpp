/*
 * Draws a sequence by weight, plays it, and lets its end callback draw the next for as long as the
 * looper is subscribed and the chain number still matches.
 */
#include "features/world_objects/swf_random_sequence_looper.h"

#include "lib/core/sampler.h"

namespace zintra {

void SwfRandomSequenceLooper::SetSequences(std::vector<std::string> names, std::vector<int> weights) {
  _names = std::move(names);
  _weights = std::move(weights);
  // Names without a weight get 0, and surplus weights are dropped.
  _weights.resize(_names.size());
}

void SwfRandomSequenceLooper::Play() {
  _subscribed = true;
  ++_chain;  // the chain under way ends with its sequence: one chain at a time
  PlayNext();
}

void SwfRandomSequenceLooper::PlayNext() {
  if (!_subscribed || _names.empty()) return;
  const auto& name = _names[Sampler::FromWeights(_weights)];
  // Held weakly, so a sequence in progress does not keep the looper alive.
  std::weak_ptr<SwfRandomSequenceLooper> self = weak_from_this();
  _player->Play(name, [self, chain = _chain] {
    if (auto looper = self.lock(); looper && looper->_chain == chain) looper->PlayNext();
  });
}

}  // namespace zintra
