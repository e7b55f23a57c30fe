// Where a box's cat may sit. Each anchor belongs to one interior of the box (the cat lies on the
// beanbag only once the beanbag is there); the last anchor is the fallback of a box with none. The
// controller keeps the cat among the anchors of one furnished interior at a time, in a pose the
// anchor allows, and moves it when the player taps it.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/device/random.h"
#include "engine/scene/component.h"
#include "features/world_objects/cat_pose.h"
#include "features/world_objects/swf_random_sequence_looper.h"
#include "modules/framework/tap_routing.h"
#include "modules/game_base/interior_key.h"

namespace zintra {

struct FloorCatAnchorDef {
  int index = 0;
  eng::Object* object = nullptr;  // the anchor's place in the box; x scale -1 turns the cat round
  CatPoseMask poses = CatPoseMask::None;
  bool scenario = false;
};

class FloorCatAnchorCollection {
 public:
  // The anchors of a box definition's `@CatAnchors`: one group an interior, then `@Fallback`.
  static FloorCatAnchorCollection Read(eng::Object& box);
  // Built from counts: `perInterior[i]` anchors of interior i, then one fallback (for tests).
  static FloorCatAnchorCollection FromCounts(const std::vector<int>& perInterior, CatPoseMask poses);

  int Count() const { return static_cast<int>(_anchors.size()); }
  const FloorCatAnchorDef& operator[](int index) const { return _anchors.at(index); }
  int FallbackIndex() const { return Count() - 1; }
  int InteriorCount() const { return static_cast<int>(_endings.size()); }
  // The interior an anchor belongs to; throws std::out_of_range for the fallback and beyond.
  int GetInteriorIndexOfAnchor(int anchor) const;
  std::uint32_t CollectInteriorAnchors(int interior) const;
  // All anchors of one active interior that has some, chosen at random; else the fallback alone.
  std::uint32_t CollectAnchorsOfOneInteriorOrFallback(InteriorIndexMask active, eng::Random& random) const;
  int GetRandomAnchor(std::uint32_t possible, eng::Random& random) const;

 private:
  std::vector<FloorCatAnchorDef> _anchors;
  std::vector<int> _endings;  // one past the last anchor of each interior
};

// Plays a pose on a cat's figure: the looper chains its sequences, the holder lifts it.
struct CatPoseTarget {
  eng::Ref<eng::Object> holder;  // the cat, parented to its anchor
  std::shared_ptr<SwfRandomSequenceLooper> looper;
};

class FloorCatController {
 public:
  FloorCatController(FloorCatAnchorCollection anchors, InteriorIndexMask active, CatPoseTarget cat,
                     eng::Random& random);

  void AttachCatToRandomAnchor();
  void AttachCatToAnchor(int anchor, CatPoseType pose);
  void TryAttachCatToInterior(InteriorIndex interior);
  void ResetActiveInteriors(InteriorIndexMask active) { _active = active; }
  void ResetPossibleAnchorsAndReattachToRandomAnchor();
  void AttachCatToRandomScenarioAnchor();
  // The player tapped the cat: another spot or pose among the possible ones, with a squash.
  void HandleTap();

  int CurrentAnchor() const { return _current; }
  CatPoseType Pose() const { return _pose; }
  std::uint32_t PossibleAnchors() const { return _possible; }
  const FloorCatAnchorCollection& Anchors() const { return _anchors; }
  // Runs after each tap, with the cat's holder (the cry and the hearts are the tower's).
  std::function<void(eng::Object&)> onTapped;

 private:
  void AttachTo(int anchor, bool playRandomPose);
  void PlayPose(const CatPoseDef& pose);

  FloorCatAnchorCollection _anchors;
  InteriorIndexMask _active;
  std::uint32_t _possible = 0;
  int _current = -1;
  CatPoseType _pose = CatPoseType::Sit;
  CatPoseTarget _cat;
  eng::Random& _random;
};

// On a cat's holder: the world tap routing calls it when the finger lands on the cat.
class CatTapHandler final : public eng::Component, public ITapHandler {
 public:
  static void Describe(eng::TypeBuilder<CatTapHandler>& t);
  void Init(std::shared_ptr<FloorCatController> controller) { _controller = std::move(controller); }
  // The cat's body, a little above its anchor.
  void AttachBoxCollider();
  void HandleOnTap() override {
    if (_controller) _controller->HandleTap();
  }

 private:
  std::shared_ptr<FloorCatController> _controller;
};

}  // namespace zintra
