// Chains a clip's sequences for as long as it is wanted: each time one ends, the next is drawn by
// weight. Released without stopping, it lets the sequence in progress finish and starts no other.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "features/world_objects/cat_clip_player.h"

namespace zintra {

class SwfRandomSequenceLooper : public std::enable_shared_from_this<SwfRandomSequenceLooper> {
 public:
  explicit SwfRandomSequenceLooper(std::shared_ptr<CatClipPlayer> player) : _player(std::move(player)) {}

  void SetSequences(std::vector<std::string> names, std::vector<int> weights);
  // Plays a drawn sequence now, and another after each one ends. Played again (a new pose), the
  // sequence in progress of the earlier play starts nothing when it ends.
  void Play();
  void DisposeWithoutStop() { _subscribed = false; }
  bool Subscribed() const { return _subscribed; }

 private:
  void PlayNext();

  std::shared_ptr<CatClipPlayer> _player;
  std::vector<std::string> _names;
  std::vector<int> _weights;
  bool _subscribed = false;
  unsigned _chain = 0;  // counts the plays: a sequence of an earlier play starts no other
};

}  // namespace zintra
