// What the title does with the world: the camera over the roof of the player's tower, and the one
// to three of the player's cats who sit on it. The tower's own entry flow places its camera the same
// way. Which cats, where and when is decided by rules that take no scene object, so they are tested
// alone; Show and Hide carry them out with tweens.
#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/device/random.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "features/world_objects/swf_random_sequence_looper.h"
#include "modules/game_base/cat_type.h"

namespace eng {
class Templates;
}

namespace zintra {

class CatClipPlayers;

// Where one roof cat goes: the index of its anchor, and how long it waits before it pops up.
struct RoofCatPlan {
  CatType cat = CatType::Invalid;
  int anchor = 0;
  float delay = 0;
};

struct RoofCat {
  eng::Ref<eng::Object> figure;
  std::shared_ptr<SwfRandomSequenceLooper> looper;  // plays its sitting sequences
};

struct TitleUtils {
  // The sitting sequences a roof cat plays, and how often each is picked.
  static constexpr std::array<std::string_view, 3> kSequenceNames{"Sit_Idle", "Sit_Yawn", "Sit_Bug"};
  static constexpr std::array<int, 3> kSequenceWeights{100, 20, 5};

  // The camera's bottom edge just above the roof line, whatever the screen's shape.
  static void ResetCameraProperties(eng::Camera& camera, float roofY);

  // One to three distinct owned cats, drawn with the engine's generator; the only cat when there is
  // one.
  static CatMask SampleCatsOnRoof(CatMask owned, eng::Random& random);
  // The cats in ascending order, each with its anchor (0 alone, else a shuffle of the three) and
  // its delay (0.2 s alone, else anything from 0.2 to 1 s).
  static std::vector<RoofCatPlan> PlanCatsOnRoof(CatMask cats, eng::Random& random);

  // Puts the cats on the anchors (the children of `anchors`), each popping up after its delay, and
  // appends them to `out`.
  static void ShowCatsOnRoof(CatMask cats, eng::Templates& templates, CatClipPlayers& players,
                             eng::Random& random, eng::Object& anchors, std::vector<RoofCat>& out);
  // Each cat hops down out of sight and is destroyed; the list is cleared at once.
  static void HideCatsOnRoof(std::vector<RoofCat>& cats, eng::Random& random);
  // The cat's figure under `parent`, playing its sitting sequences.
  static RoofCat InstantiateCat(CatType cat, eng::Templates& templates, CatClipPlayers& players,
                                eng::Object& parent);
};

}  // namespace zintra
