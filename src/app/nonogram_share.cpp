// A result's share on this platform: the rectangle found on the window through the canvas it lies on,
// the frame taken from the draw pass as it is shown, and the device's share sheet, which a desktop
// answers by writing the picture into the player's folder. The game's link comes from the settings.
#include <cmath>

#include "engine/device/device.h"
#include "engine/input/screen_point.h"
#include "engine/io/settings.h"
#include "engine/render/draw_pass.h"
#include "engine/render/renderer.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "features/nonogram_game/result/share_picture.h"
#include "lib/container/container.h"
#include "lib/container/installers.h"

namespace zintra {
namespace {

using namespace nonogram;

class AppResultShare final : public IResultSharePlatform {
 public:
  static constexpr const char* kLinkSetting = "share.link";
  AppResultShare(std::shared_ptr<eng::DrawPass> pass, std::shared_ptr<eng::Renderer> renderer,
                 std::shared_ptr<eng::Settings> settings)
      : _pass(std::move(pass)), _renderer(std::move(renderer)), _settings(std::move(settings)) {}
  static void DescribeService(wirra::ServiceBuilder<AppResultShare>& s) {
    s.Implements<IResultSharePlatform>()
        .Constructor<std::shared_ptr<eng::DrawPass>, std::shared_ptr<eng::Renderer>,
                     std::shared_ptr<eng::Settings>>();
  }

  PixelRect OnFrame(const eng::RectTransform& rect) const override {
    const auto local = rect.LocalRect();
    const eng::Canvas* canvas = eng::Canvas::Of(rect.GetObject());
    const eng::Camera* camera = canvas ? canvas->GetCamera() : nullptr;
    auto toWindow = [&](glm::vec2 p) {
      glm::vec2 world(rect.LocalToWorld() * glm::vec4(p, 0, 1));
      const glm::vec2 onCanvas = camera ? eng::WorldToCanvas(*camera, world) : world;
      const glm::vec2 pixel = _renderer->Screen().CanvasToWindow(onCanvas);
      // Each corner to its nearest pixel, halves to even.
      return glm::vec2(std::nearbyint(pixel.x), std::nearbyint(pixel.y));
    };
    const glm::vec2 a = toWindow(local.min), b = toWindow(local.max);
    const glm::vec2 lo = glm::min(a, b), hi = glm::max(a, b);
    return {static_cast<int>(lo.x), static_cast<int>(lo.y), static_cast<int>(hi.x - lo.x),
            static_cast<int>(hi.y - lo.y)};
  }

  void CaptureNextFrame(std::function<void(const eng::Image&)> done) override {
    _pass->CaptureNextFrame(std::move(done));
  }

  void Share(std::string fileName, std::string png) override {
    const std::string link = _settings ? _settings->String(kLinkSetting) : std::string();
    eng::TheDevice().share->Share({std::move(fileName), std::move(png), link, link});
  }

 private:
  std::shared_ptr<eng::DrawPass> _pass;
  std::shared_ptr<eng::Renderer> _renderer;
  std::shared_ptr<eng::Settings> _settings;
};

const wirra::RegisterInstaller share{"project", "nonogram result share",
                                     [](wirra::Container& c) { c.BindInterfacesTo<AppResultShare>(); }};

}  // namespace
}  // namespace zintra
