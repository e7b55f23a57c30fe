// For an engine system that lives for the whole program but works on whichever frame loop runs (the
// tweens, the animators): it joins the running loop's phase on first use, and hears when that loop
// ends, so that it never reaches back into a loop that has gone.
#pragma once
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/scene/loop.h"

namespace eng {

class LoopAttachment {
 public:
  LoopAttachment() = default;
  LoopAttachment(const LoopAttachment&) = delete;
  LoopAttachment& operator=(const LoopAttachment&) = delete;
  ~LoopAttachment();

  // Joins Loop::Current() with `hook` unless already joined to it; `ended` runs as that loop ends.
  void Follow(Phase phase, int order, Loop::Hook hook, std::function<void()> ended);
  bool Joined() const { return _loop != nullptr; }

 private:
  void Ended();

  Loop* _loop = nullptr;
  Scope _hook;
  std::function<void()> _ended;
};

// The live components of one kind that a system steps once a frame in a phase (animators, directors):
// they join while enabled; an exception in one is logged and the others go on.
template <typename T, void (T::*Step)(const FrameTime&)>
class LiveRoster {
 public:
  // Joins the running loop (on first use, and after a loop ended) and adds the item.
  static void Add(T* item, Phase phase, int order, const char* what) {
    LiveRoster& roster = Instance();
    roster._attachment.Follow(
        phase, order, [what](const FrameTime& time) { Instance().Update(time, what); },
        [] { Instance()._live.clear(); });
    roster._live.push_back(item);
  }
  // Needs no loop: an item may go while the loop itself ends.
  static void Remove(T* item) {
    auto& live = Instance()._live;
    std::replace(live.begin(), live.end(), item, static_cast<T*>(nullptr));
  }

 private:
  static LiveRoster& Instance() {
    static LiveRoster roster;
    return roster;
  }
  void Update(const FrameTime& time, const char* what) {
    for (std::size_t i = 0, n = _live.size(); i < n; ++i)
      if (T* item = _live[i]) Loop::Guard(item, what, [&] { (item->*Step)(time); });
    std::erase(_live, nullptr);
  }
  std::vector<T*> _live;
  LoopAttachment _attachment;
};

}  // namespace eng
