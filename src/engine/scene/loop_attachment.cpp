#include "engine/scene/loop_attachment.h"

#include <memory>

namespace eng {

LoopAttachment::~LoopAttachment() {
  if (!_loop) return;
  _loop = nullptr;
  _ended = nullptr;
  Scope hook = std::move(_hook);
  hook.Release();
}

void LoopAttachment::Follow(Phase phase, int order, Loop::Hook hook, std::function<void()> ended) {
  Loop& loop = Loop::Current();
  if (_loop == &loop) return;
  _loop = &loop;
  _ended = std::move(ended);
  // The loop drops its hooks as it ends; this sentinel inside the hook notices.
  std::shared_ptr<void> sentinel(nullptr, [this](void*) { Ended(); });
  _hook =
      loop.AddHook(phase, order, [hook = std::move(hook), sentinel](const FrameTime& time) { hook(time); });
}

void LoopAttachment::Ended() {
  _hook.Dismiss();
  if (!_loop) return;
  _loop = nullptr;
  if (auto ended = std::move(_ended)) ended();
}

}  // namespace eng
