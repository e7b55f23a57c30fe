// What plays a cat's clip: its named sequences (a sitting idle, a yawn, an ear twitch), one at a
// time. The looper chains them; the clip decides what each looks like.
#pragma once
#include <functional>
#include <memory>
#include <string_view>

#include "engine/scene/object.h"

namespace zintra {

class CatClipPlayer {
 public:
  virtual ~CatClipPlayer() = default;
  // Starts the sequence from its first frame; `ended` runs when it has played through once. An
  // unknown name plays nothing and ends in a later frame, never inside the call.
  virtual void Play(std::string_view sequence, std::function<void()> ended) = 0;
};

// Makes the player of a cat's clip object; bound in the project's container.
class CatClipPlayers {
 public:
  virtual ~CatClipPlayers() = default;
  virtual std::shared_ptr<CatClipPlayer> For(eng::Object& clip) = 0;
};

}  // namespace zintra
