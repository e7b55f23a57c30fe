#include "engine/render/draw_pass.h"

#include "engine/core/log.h"
#include "engine/render/camera_component.h"
#include "engine/render/renderer_component.h"
#include "engine/scene/object.h"

namespace eng {
namespace {

// Live components in the order they went live; removal swaps the last into the gap.
std::vector<RendererComponent*> renderers;
std::vector<CameraComponent*> cameras;
// Counts frames opened by any pass, so that a mask's id from an earlier frame is never taken as fresh.
std::uint64_t frameSerial = 0;

}  // namespace

template <typename T>
void DrawPass::SetLive(std::vector<T*>& list, T& item, bool live) {
  if (live) {
    item._slot = list.size();
    list.push_back(&item);
    return;
  }
  if (item._slot >= list.size() || list[item._slot] != &item) return;
  list[item._slot] = list.back();
  list[item._slot]->_slot = item._slot;
  list.pop_back();
}

void DrawPass::Live(RendererComponent& r, bool live) {
  SetLive(renderers, r, live);
}
void DrawPass::Live(CameraComponent& c, bool live) {
  SetLive(cameras, c, live);
}

DrawPass::DrawPass(Renderer& renderer, Loop& loop) : _renderer(renderer) {
  _hooks.push_back(loop.AddHook(Phase::Layout, 1000, [this](const FrameTime&) { Layout(); }));
  _hooks.push_back(loop.AddHook(Phase::Draw, kOpenOrder, [this](const FrameTime&) {
    _renderer.BeginFrame();
    ++frameSerial;
  }));
  _hooks.push_back(loop.AddHook(Phase::Draw, 0, [this](const FrameTime&) {
    for (std::size_t i = 0; i < renderers.size(); ++i) renderers[i]->Draw(_renderer, frameSerial);
  }));
  _hooks.push_back(loop.AddHook(Phase::Draw, kRenderOrder, [this](const FrameTime&) { Draw(); }));
}

DrawPass::~DrawPass() = default;

void DrawPass::Layout() {
  // By index: a mesh source may enable or disable renderers while it fills.
  for (std::size_t i = 0; i < renderers.size(); ++i) {
    RendererComponent* r = renderers[i];
    try {
      r->RebuildIfDirty();
    } catch (...) {
      LogException(r->GetObject().Path() + ": mesh rebuild", std::current_exception());
    }
  }
}

void DrawPass::Draw() {
  _cameras.assign(_fixed.begin(), _fixed.end());
  for (CameraComponent* c : cameras) _cameras.push_back(&c->View());
  _renderer.Render(_cameras);
  if (!_captures.empty()) {
    const Image picture = _renderer.ReadScreen();
    auto captures = std::move(_captures);
    _captures.clear();
    for (auto& done : captures) {
      try {
        done(picture);
      } catch (...) {
        LogException("frame capture", std::current_exception());
      }
    }
  }
  if (present) _renderer.Present();
}

}  // namespace eng
