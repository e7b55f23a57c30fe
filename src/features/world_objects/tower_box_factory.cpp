#include "features/world_objects/tower_box_factory.h"

#include "engine/core/log.h"
#include "engine/templates/templates.h"
#include "modules/game_asset/cat_clip_cache.h"

namespace zintra {

namespace {
constexpr std::string_view kFrame = "boxes/box_frame";
constexpr std::string_view kBareRig = "cats/cat_rig";
}  // namespace

std::vector<eng::Object*> TowerBoxFactory::CollectAnchors(eng::Object& box) {
  std::vector<eng::Object*> anchors;
  eng::Object* groups = box.Find("@CatAnchors");
  if (!groups) return anchors;
  for (const auto& group : groups->Children())
    for (const auto& anchor : group->Children())
      if (CatPoseConfig::ParseAnchorName(anchor->Name()).poses != CatPoseMask::None)
        anchors.push_back(anchor.get());
  return anchors;
}

std::optional<TowerBox> TowerBoxFactory::Create(CatType cat, eng::Object& parent, eng::Random& random) {
  const std::string address = BoxDefinitionAddress(cat);
  if (!_templates.Has(address)) {
    eng::LogWarning("[TowerBoxFactory] no box definition {}", address);
    return std::nullopt;
  }
  TowerBox box;
  box.cat = cat;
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
  const auto anchors = CollectAnchors(root);
  if (anchors.empty()) {
    eng::LogWarning("[TowerBoxFactory] {} has no cat anchor", root.Name());
    return;
  }
  eng::Object& anchor = *anchors[random.Range(0, static_cast<int>(anchors.size()))];
  const auto spec = CatPoseConfig::ParseAnchorName(anchor.Name());
  const CatPoseDef& pose = CatPoseConfig::PickRandom(random, spec.poses);
  box.pose = pose.type;

  // The anchor turns the cat round (x scale -1); the figure's own size and the pose's lift sit below.
  auto holder = eng::Object::Create("Cat");
  holder->GetTransform().SetLocalPosition({0, CatPoseConfig::ClipOffsetY(pose.type), 0});
  holder->GetTransform().SetLocalScale({kCatScale, kCatScale, 1});
  holder->SetParent(&anchor);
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
  auto& figure = *placed;
  box.figure = eng::Ref<eng::Object>(figure);
  box.looper = std::make_shared<SwfRandomSequenceLooper>(_players.For(figure));
  box.looper->SetSequences(pose.sequenceNames, pose.weights);
  box.looper->Play();
}

}  // namespace zintra
