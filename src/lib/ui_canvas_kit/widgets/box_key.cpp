/*
 * Shows a key either as its plain sprite mesh or as a picture rendered off screen from the key and
 * up to two overlay sprites. SetPremiumKey asks the repo for the picture, and the repo renders it
 * on the first request for a pair of sprite ids. MainTexture and Populate both choose by whether a
 * composed texture is held, so a switch marks vertices and material dirty together.
 */
#include "lib/ui_canvas_kit/widgets/box_key.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/reflect/struct_fields.h"
#include "engine/reflect/type.h"
#include "engine/render/sprite_field.h"
#include "engine/scene/rect_transform.h"
#include "lib/ui_canvas_kit/images/ui_mesh_generator.h"

namespace zintra {

const eng::FieldType& BoxKeyDef::AsField() {
  return eng::StructFieldType<BoxKeyDef>(
      "BoxKeyDef", {ENG_STRUCT_MEMBER(BoxKeyDef, HatSprite), ENG_STRUCT_MEMBER(BoxKeyDef, BowtieSprite)});
}

// --- the composed pictures -----------------------------------------------------------------------

eng::RenderTarget& BoxKeyTextureRepo::Get(const eng::Sprite& key, const BoxKeyDef& def) {
  // A missing sprite counts as id 0, so a definition with only a hat of id 7 is cached under {7,
  // 0}.
  const std::pair<std::uint32_t, std::uint32_t> id{def.HatSprite ? def.HatSprite->id : 0,
                                                   def.BowtieSprite ? def.BowtieSprite->id : 0};
  // A new id inserts a null pointer, which Create then fills. The target sits behind its own
  // pointer, so a returned reference stays valid as the map grows.
  auto& target = _cache[id];
  if (!target) target = Create(key, def);
  return *target;
}

std::unique_ptr<eng::RenderTarget> BoxKeyTextureRepo::Create(const eng::Sprite& key, const BoxKeyDef& def) {
  ++_composed;
  auto target = std::make_unique<eng::RenderTarget>(kSize, kSize);
  // One texel a unit, the origin at the centre.
  const float half = kSize / 2.0f;
  const glm::mat4 view = glm::ortho(-half, half, -half, half, -1.f, 1.f);
  // True only for the key's draw, which comes first and is never skipped; the lambda then turns it
  // off for the overlays.
  bool first = true;
  auto draw = [&](const eng::Sprite* sprite, glm::vec2 offset, float scale) {
    if (!sprite) return;
    eng::Mesh mesh;
    const SpriteMeshInfo& info = SpriteMeshCache::Get(*sprite);
    mesh.AddQuad(info.Poses[0], info.Poses[3], info.UV[0], info.UV[3], eng::Color32{255, 255, 255, 255});
    eng::DrawItem item;
    item.mesh = &mesh;
    item.texture = sprite->texture.get();
    // Scaling applies before the translation, so offsets stay in texels: a hat point 0.5 units
    // right of its origin lands at 132 + 0.5 * 160 = 212.
    item.transform = glm::scale(glm::translate(glm::mat4(1), glm::vec3(offset, 0)),
                                glm::vec3(scale * 100, scale * 100, 100));
    _renderer->DrawNow(*target, view, item, first);
    first = false;
  };
  draw(&key, {0, 0}, 1);
  draw(def.HatSprite.get(), {132, 132}, 1.6f);
  draw(def.BowtieSprite.get(), {-17, -17}, 1.6f);
  return target;
}

// --- the key -------------------------------------------------------------------------------------

void UIBoxKey::Describe(eng::TypeBuilder<UIBoxKey>& t) {
  t.Base<KitGraphic>()
      .Field<&UIBoxKey::_keySprite>("keySprite")
      .Field<&UIBoxKey::_scaleFactor>("scaleFactor")
      .InjectOptional<&UIBoxKey::_repo>("repo");
}

const eng::Texture* UIBoxKey::MainTexture() const {
  // Must follow the same choice as Populate: the composed quad uses the full texture, the plain
  // mesh the sprite's own coordinates.
  if (_premiumKeyTexture) return _premiumKeyTexture.get();
  return _keySprite ? _keySprite->texture.get() : nullptr;
}

void UIBoxKey::SetRegularKey() {
  _premiumKeyTexture = nullptr;
  SetVerticesDirty();
  SetMaterialDirty();
}

void UIBoxKey::SetPremiumKey(const BoxKeyDef& def) {
  if (!_repo || !_keySprite) return;  // shown by itself, with nothing to compose on: the plain key
  _premiumKeyTexture = _repo->Get(*_keySprite, def).GetTexture();
  SetVerticesDirty();
  SetMaterialDirty();
}

// The composed edge follows the scale factor: 50 gives 50 * 512 / 100 = 256 units.
void UIBoxKey::Populate(MeshBuilder& mb) {
  const eng::Color32 tint = eng::ToColor32(GetColor());
  if (_premiumKeyTexture) {
    // One quad 512 units across at the default factor, on the rect's anchored position.
    const float edge = _scaleFactor * BoxKeyTextureRepo::kSize / 100;
    glm::vec2 centre{0};
    if (auto* rect = dynamic_cast<const eng::RectTransform*>(&GetTransform()))
      centre = rect->anchoredPosition;
    mb.SetUpQuadFullUV(centre - edge / 2, centre + edge / 2, tint);
    return;
  }
  if (!_keySprite) {
    mb.SetUpEmpty();
    return;
  }
  UIMeshGenerator2::Generate(UIMeshGenerationMethod2::Identity, *_keySprite, _scaleFactor, mb);
  // Runs after Generate, because the number of colours comes from the vertices it made.
  mb.Colors.SetUp(tint, mb.Poses.Count());
}

namespace {
const eng::RegisterType<UIBoxKey> registered;
}  // namespace

}  // namespace zintra
