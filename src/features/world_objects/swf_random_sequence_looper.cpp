#include "features/world_objects/swf_random_sequence_looper.h"

#include "lib/core/sampler.h"

namespace zintra {

void SwfRandomSequenceLooper::SetSequences(std::vector<std::string> names, std::vector<int> weights) {
  _names = std::move(names);
  _weights = std::move(weights);
  _weights.resize(_names.size());
}

void SwfRandomSequenceLooper::Play() {
  _subscribed = true;
  PlayNext();
}

void SwfRandomSequenceLooper::PlayNext() {
  if (!_subscribed || _names.empty()) return;
  const auto& name = _names[Sampler::FromWeights(_weights)];
  std::weak_ptr<SwfRandomSequenceLooper> self = weak_from_this();
  _player->Play(name, [self] {
    if (auto looper = self.lock()) looper->PlayNext();
  });
}

}  // namespace zintra
