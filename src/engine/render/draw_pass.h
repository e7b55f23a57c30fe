// The frame's drawing, joined to the loop: in the layout phase the live renderers whose mesh is dirty
// rebuild it; in the draw phase every live renderer submits its item and every camera (those added
// here and the live camera components) renders, in ascending order, then the frame is shown.
//
// Other systems that draw (the UI canvas, texts) submit their items from a draw-phase hook ordered
// between kOpenOrder and kRenderOrder (0 is the usual choice): the frame's list is open then.
#pragma once
#include <functional>
#include <vector>

#include "engine/core/scope.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/loop.h"

namespace eng {

class RendererComponent;
class CameraComponent;

class DrawPass {
 public:
  static constexpr int kOpenOrder = -1000, kRenderOrder = 1000;

  DrawPass(Renderer& renderer, Loop& loop);
  ~DrawPass();
  DrawPass(const DrawPass&) = delete;
  DrawPass& operator=(const DrawPass&) = delete;

  // Cameras owned elsewhere (the app's world and HUD cameras); they must outlive the pass.
  void AddCamera(const Camera* camera) { _fixed.push_back(camera); }
  bool present = true;  // swap buffers after rendering; off when nobody looks (the driver)
  // The next frame as the player sees it (the letterboxed canvas), read after rendering and before it
  // is shown, when the picture is still whole. For the driver's shots and the share picture.
  void CaptureNextFrame(std::function<void(const Image&)> done) { _captures.push_back(std::move(done)); }

  // The live components, for the renderer components themselves.
  static void Live(RendererComponent& r, bool live);
  static void Live(CameraComponent& c, bool live);

 private:
  void Layout();
  void Draw();
  template <typename T>
  static void SetLive(std::vector<T*>& list, T& item, bool live);

  Renderer& _renderer;
  std::vector<const Camera*> _fixed, _cameras;
  std::vector<Scope> _hooks;
  std::vector<std::function<void(const Image&)>> _captures;
};

}  // namespace eng
