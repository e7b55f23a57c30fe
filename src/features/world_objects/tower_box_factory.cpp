#include "features/world_objects/tower_box_factory.h"

#include "engine/core/log.h"
#include "engine/templates/templates.h"
#include "modules/game_asset/cat_clip_cache.h"

namespace zintra {

namespace {
constexpr std::string_view kFrame = "boxes/box_frame";
constexpr std::string_view kBareRig = "cats/cat_rig";
}  // namespace

std::optional<TowerBox> TowerBoxFactory::Create(CatType cat, eng::Object& parent, eng::Random& random,
                                                InteriorIndexMask interiors) {
  const std::string address = BoxDefinitionAddress(cat);
  if (!_templates.Has(address)) {
    eng::LogWarning("[TowerBoxFactory] no box definition {}", address);
    return std::nullopt;
  }
  TowerBox box;
  box.cat = cat;
  box.interiors = interiors;
  auto& root = _templates.Instantiate(address, parent);
  box.box = eng::Ref<eng::Object>(root);
  // The frame is drawn in front of the room; the name tag goes onto its top edge.
  if (_templates.Has(kFrame)) {
    auto& frame = _templates.Instantiate(kFrame, root);
    eng::Object* tag = root.Find("NameTag");
    eng::Object* mount = frame.Find("N");
    if (tag && mount) {
      tag->SetParent(mount);
      tag->GetTransform().SetLocalPosition({0, 0, -0.01f});
      tag->GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
  }
  PlaceCat(box, root, random);
  return box;
}

void TowerBoxFactory::PlaceCat(TowerBox& box, eng::Object& root, eng::Random& random) {
  auto anchors = FloorCatAnchorCollection::Read(root);
  // The figure's own size under the actor; the anchor turns the cat round (x scale -1) and the
  // controller lifts the actor for the pose.
  auto holder = eng::Object::Create("Cat");
  holder->GetTransform().SetLocalScale({kCatScale, kCatScale, 1});
  holder->SetParent(anchors[anchors.FallbackIndex()].object);
  box.actor = eng::Ref<eng::Object>(*holder);
  eng::Object& parent = *holder;
  eng::Object* placed = nullptr;
  try {
    const vantor::AssetBytes& clip = CatClipCache::Get(box.cat);
    placed = &eng::Place(eng::Templates::BuildFrom(clip.bytes, CatClipCache::GetAddress(box.cat)), &parent,
                         nullptr, {}, eng::Activation::Active);
  } catch (const std::exception& e) {
    // A cat whose figure cannot be had still sits in its box, in the bare rig.
    eng::LogError("[TowerBoxFactory] no figure for {}: {}", CatTypeUtils::ToStringFast(box.cat), e.what());
    placed = &_templates.Instantiate(kBareRig, parent);
  }
  box.figure = eng::Ref<eng::Object>(*placed);
  box.looper = std::make_shared<SwfRandomSequenceLooper>(_players.For(*placed));
  box.controller = std::make_shared<FloorCatController>(std::move(anchors), box.interiors,
                                                        CatPoseTarget{box.actor, box.looper}, random);
  auto& tap = holder->Add<CatTapHandler>();
  tap.Init(box.controller);
  tap.AttachBoxCollider();
}

}  // namespace zintra
