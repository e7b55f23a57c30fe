// The box key on the canvas: the key sprite as it is, or, for a premium cat's box, a picture composed
// once from the key with that cat's hat and bowtie over it (512 x 512 texels, drawn at 100 texels a
// sprite unit). The pictures live for the run, one for each definition; the definition alone keys
// them, so another key sprite with the same definition is shown the first picture.
#pragma once
#include <map>
#include <memory>
#include <utility>

#include "engine/reflect/field_type.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "lib/container/service_builder.h"
#include "lib/ui_canvas_kit/images/kit_graphic.h"

namespace zintra {

// The looks of a premium box key; either sprite may be missing.
struct BoxKeyDef {
  eng::SpritePtr HatSprite, BowtieSprite;
  static const eng::FieldType& AsField();
};

class BoxKeyTextureRepo {
 public:
  static constexpr int kSize = 512;
  static void DescribeService(wirra::ServiceBuilder<BoxKeyTextureRepo>& s) {
    s.Constructor<std::shared_ptr<eng::Renderer>>();
  }
  explicit BoxKeyTextureRepo(std::shared_ptr<eng::Renderer> renderer) : _renderer(std::move(renderer)) {}
  // The picture of the definition, composed on its first request.
  eng::RenderTarget& Get(const eng::Sprite& key, const BoxKeyDef& def);
  int Composed() const { return _composed; }

 private:
  std::unique_ptr<eng::RenderTarget> Create(const eng::Sprite& key, const BoxKeyDef& def);
  std::shared_ptr<eng::Renderer> _renderer;
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::unique_ptr<eng::RenderTarget>> _cache;
  int _composed = 0;
};

class UIBoxKey final : public KitGraphic {
 public:
  static void Describe(eng::TypeBuilder<UIBoxKey>& t);
  const eng::Texture* MainTexture() const override;
  void SetRegularKey();
  void SetPremiumKey(const BoxKeyDef& def);
  bool IsPremium() const { return _premiumKeyTexture != nullptr; }

 protected:
  void Populate(MeshBuilder& mb) override;

 private:
  eng::SpritePtr _keySprite;
  float _scaleFactor = 100;  // canvas units a sprite unit
  std::shared_ptr<BoxKeyTextureRepo> _repo;
  eng::TexturePtr _premiumKeyTexture;
};

}  // namespace zintra
