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
  static LiveRoster& Get(Phase phase, int order, const char* what) {
    static LiveRoster roster;
    roster._attachment.Follow(
        phase, order, [what](const FrameTime& time) { roster.Update(time, what); },
        [] { roster._live.clear(); });
    return roster;
  }
  void Add(T* item) { _live.push_back(item); }
  void Remove(T* item) { std::replace(_live.begin(), _live.end(), item, static_cast<T*>(nullptr)); }

 private:
  void Update(const FrameTime& time, const char* what) {
    for (std::size_t i = 0, n = _live.size(); i < n; ++i)
      if (T* item = _live[i]) Loop::Guard(item, what, [&] { (item->*Step)(time); });
    std::erase(_live, nullptr);
  }
  std::vector<T*> _live;
  LoopAttachment _attachment;
};

}  // namespace eng
