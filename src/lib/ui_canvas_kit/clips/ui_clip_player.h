// A figure's clips inside a canvas: the figure is made away from every camera, its renderers kept
// off, and each frame its parts are drawn into a texture the size of the image, which shows it.
// One clip unit is 100 canvas units; the figure's origin sits at the image's pivot.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/renderer_component.h"
#include "engine/scene/component.h"
#include "engine/templates/templates.h"
#include "engine/ui/sprite_image.h"
#include "lib/ui_canvas_kit/clips/sequence_player.h"

namespace zintra {

class UIClipPlayer final : public eng::Component, public eng::ILateUpdate {
 public:
  static constexpr float kUnitsPerClipUnit = 100;
  static void Describe(eng::TypeBuilder<UIClipPlayer>& t);

  // Makes the figure of this template address (the one authored, when empty) and plays the
  // sequences one after another, resting on the last one's last frame, or from the first again.
  void PlaySequences(std::vector<std::string> sequences, std::string figure = {}, bool loop = false);
  eng::Object* Figure() const { return _figure.Get(); }
  const eng::RenderTarget* Target() const { return _target.get(); }

  void LateUpdate(const eng::FrameTime& time) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void MakeFigure(const std::string& address);
  void PlayNext();
  void Draw();

  std::shared_ptr<eng::Templates> _templates;
  std::shared_ptr<eng::Renderer> _renderer;
  eng::Ref<eng::RawImage> _image;
  std::string _figureAddress;
  std::vector<std::string> _sequences;  // authored: played from Start
  eng::Ref<eng::Object> _figure;
  std::unique_ptr<SequencePlayer> _player;
  std::vector<std::string> _queue;
  std::size_t _next = 0;
  bool _loop = false;
  std::unique_ptr<eng::RenderTarget> _target;
  std::vector<eng::RendererComponent*> _parts;
};

}  // namespace zintra
