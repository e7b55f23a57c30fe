// Builds a cat's floor box from its box definition: the room, the kraft frame with the name tag
// stuck on it, and the cat on one of the room's anchors in a pose the anchor allows.
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/device/random.h"
#include "engine/scene/object.h"
#include "features/world_objects/cat_pose.h"
#include "features/world_objects/floor_cat_controller.h"
#include "features/world_objects/swf_random_sequence_looper.h"
#include "modules/game_base/cat_type.h"

namespace eng {
class Templates;
}

namespace zintra {

struct TowerBox {
  CatType cat = CatType::Invalid;
  eng::Ref<eng::Object> box;
  eng::Ref<eng::Object> actor;   // the cat, on its anchor: what taps hit and bubbles follow
  eng::Ref<eng::Object> figure;  // the cat's clip, under the actor
  std::shared_ptr<SwfRandomSequenceLooper> looper;
  std::shared_ptr<FloorCatController> controller;
  InteriorIndexMask interiors;  // the furnished interiors the cat may sit on
  CatPoseType Pose() const { return controller ? controller->Pose() : CatPoseType::Sit; }
};

class TowerBoxFactory {
 public:
  // Cats in a box are drawn at this share of their figure's size.
  static constexpr float kCatScale = 0.62f;

  TowerBoxFactory(eng::Templates& templates, CatClipPlayers& players)
      : _templates(templates), _players(players) {}

  static std::string BoxDefinitionAddress(CatType cat) {
    return "boxes/" + CatTypeUtils::ToResourceKeyString(cat);
  }
  // The box of `cat` under `parent`, its cat among the anchors of the furnished `interiors`; none
  // when the cat has no box definition.
  std::optional<TowerBox> Create(CatType cat, eng::Object& parent, eng::Random& random,
                                 InteriorIndexMask interiors = {});

 private:
  void PlaceCat(TowerBox& box, eng::Object& root, eng::Random& random);

  eng::Templates& _templates;
  CatClipPlayers& _players;
};

}  // namespace zintra
