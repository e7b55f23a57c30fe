/*
 * Chooses where a box's cat sits and in which pose, and answers taps on it. Anchors are numbered
 * through the whole box, so a set of them travels as a 32-bit mask: the collection turns interiors
 * into masks, and the controller keeps the current one in _possible, from which taps draw. However
 * an anchor is chosen, AttachTo reparents the holder before PlayPose sets the pose's offset and
 * sequences. The fallback is the last anchor and belongs to no interior.
 */
#include "features/world_objects/floor_cat_controller.h"

#include <bit>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/input/collider_2d.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "lib/core/ui_layers.h"

namespace zintra {

namespace {
const eng::RegisterType<CatTapHandler> registered;

// Clears the lowest set bit n times, then returns the position of the lowest one left: 0b10110
// with n = 1 becomes 0b10100, giving 2. n must be below the number of set bits.
int NthSetBit(std::uint32_t bits, int n) {
  for (int i = 0; i < n; ++i) bits &= bits - 1;
  return std::countr_zero(bits);
}
}  // namespace

FloorCatAnchorCollection FloorCatAnchorCollection::Read(eng::Object& box) {
  FloorCatAnchorCollection c;
  eng::Object* groups = box.Find("@CatAnchors");
  // While this stays null, the last entry uses the group object, or the box itself if there is
  // none, with mask 1, which is Sit.
  eng::Object* fallback = nullptr;
  if (groups)
    for (const auto& group : groups->Children()) {
      if (group->Name() == "@Fallback") {
        for (const auto& anchor : group->Children())
          if (CatPoseConfig::ParseAnchorName(anchor->Name()).poses != CatPoseMask::None) {
            fallback = anchor.get();
            break;
          }
        // Skips the ending below, so the fallback group does not count as an interior.
        continue;
      }
      for (const auto& anchor : group->Children()) {
        const auto spec = CatPoseConfig::ParseAnchorName(anchor->Name());
        // At most 31 anchors are taken, indices 0 to 30, so that the fallback's index is 31 at the
        // highest and its bit still fits the mask.
        if (spec.poses == CatPoseMask::None || c._anchors.size() >= 31) continue;
        c._anchors.push_back({static_cast<int>(c._anchors.size()), anchor.get(), spec.poses, spec.scenario});
      }
      // Added even for a group with no usable anchor, or the later interiors would shift down by
      // one.
      c._endings.push_back(static_cast<int>(c._anchors.size()));
    }
  // A box without a fallback of its own keeps its cat at the box's middle.
  c._anchors.push_back({static_cast<int>(c._anchors.size()),
                        fallback ? fallback
                        : groups ? groups
                                 : &box,
                        fallback ? CatPoseConfig::ParseAnchorName(fallback->Name()).poses : CatPoseMask(1),
                        false});
  return c;
}

// {2, 1} gives anchors 0 and 1 for interior 0, anchor 2 for interior 1, endings {2, 3} and
// fallback 3. The first anchor of an interior is its scenario one. With null objects the
// controller changes its state but reparents nothing.
FloorCatAnchorCollection FloorCatAnchorCollection::FromCounts(const std::vector<int>& perInterior,
                                                              CatPoseMask poses) {
  FloorCatAnchorCollection c;
  for (int n : perInterior) {
    for (int i = 0; i < n; ++i)
      c._anchors.push_back({static_cast<int>(c._anchors.size()), nullptr, poses, i == 0});
    c._endings.push_back(static_cast<int>(c._anchors.size()));
  }
  c._anchors.push_back({static_cast<int>(c._anchors.size()), nullptr, poses, false});
  return c;
}

// The first ending above the anchor wins, which also steps over empty interiors: with endings {2,
// 2, 5}, anchor 2 belongs to interior 2.
int FloorCatAnchorCollection::GetInteriorIndexOfAnchor(int anchor) const {
  for (int i = 0; i < InteriorCount(); ++i)
    if (_endings[i] > anchor) return i;
  throw std::out_of_range(fmt::format("The anchorIndex {} is out of range.", anchor));
}

// With endings {3, 5}, interior 1 covers anchors 3 and 4, so the mask is 8 | 16 = 24. An empty or
// unknown interior gives 0.
std::uint32_t FloorCatAnchorCollection::CollectInteriorAnchors(int interior) const {
  if (interior < 0 || interior >= InteriorCount()) return 0;
  const int begin = interior == 0 ? 0 : _endings[interior - 1];
  const int end = _endings[interior];
  std::uint32_t bits = 0;
  for (int i = begin; i < end; ++i) bits |= 1u << i;
  return bits;
}

// Draws among interiors, not anchors: one with a single anchor is as likely as one with five.
std::uint32_t FloorCatAnchorCollection::CollectAnchorsOfOneInteriorOrFallback(InteriorIndexMask active,
                                                                              eng::Random& random) const {
  int candidates[32];
  int n = 0;
  for (int i = 0; i < InteriorCount() && i < 32; ++i)
    if (active[InteriorIndex(i)] && CollectInteriorAnchors(i) != 0) candidates[n++] = i;
  if (n == 0) return 1u << FallbackIndex();
  return CollectInteriorAnchors(candidates[random.Range(0, n)]);
}

int FloorCatAnchorCollection::GetRandomAnchor(std::uint32_t possible, eng::Random& random) const {
  if (possible == 0) return FallbackIndex();
  return NthSetBit(possible, random.Range(0, std::popcount(possible)));
}

FloorCatController::FloorCatController(FloorCatAnchorCollection anchors, InteriorIndexMask active,
                                       CatPoseTarget cat, eng::Random& random)
    : _anchors(std::move(anchors)), _active(active), _cat(std::move(cat)), _random(random) {
  // Must be set before the attach, since an empty mask would send the cat to the fallback.
  _possible = _anchors.CollectAnchorsOfOneInteriorOrFallback(_active, _random);
  AttachCatToRandomAnchor();
}

void FloorCatController::AttachTo(int anchor, bool playRandomPose) {
  const bool moved = anchor != _current;
  _current = anchor;
  const FloorCatAnchorDef& def = _anchors[anchor];
  // _current starts at -1, so the first attach counts as a move and parents the holder.
  if (moved && def.object && _cat.holder) _cat.holder->SetParent(def.object);
  if (playRandomPose) PlayPose(CatPoseConfig::PickRandom(_random, def.poses));
}

void FloorCatController::PlayPose(const CatPoseDef& pose) {
  _pose = pose.type;
  if (_cat.holder) {
    auto& t = _cat.holder->GetTransform();
    // The offset is relative to the parent, hence the reparenting first.
    t.SetLocalPosition({0, CatPoseConfig::ClipOffsetY(pose.type), 0});
  }
  if (_cat.looper) {
    _cat.looper->SetSequences(pose.sequenceNames, pose.weights);
    _cat.looper->Play();
  }
}

void FloorCatController::AttachCatToRandomAnchor() {
  AttachTo(_anchors.GetRandomAnchor(_possible, _random), true);
}

void FloorCatController::AttachCatToAnchor(int anchor, CatPoseType pose) {
  // Narrows later taps to this anchor's interior. The fallback is no valid argument here: the
  // lookup throws before any state changes.
  _possible = _anchors.CollectInteriorAnchors(_anchors.GetInteriorIndexOfAnchor(anchor));
  AttachTo(anchor, false);
  PlayPose(CatPoseConfig::Item(pose));
}

void FloorCatController::TryAttachCatToInterior(InteriorIndex interior) {
  const std::uint32_t anchors = _anchors.CollectInteriorAnchors(interior);
  // An interior without anchors leaves the cat where it is. Whether the interior is active is not
  // asked.
  if (anchors == 0) return;
  _possible = anchors;
  AttachCatToRandomAnchor();
}

void FloorCatController::ResetPossibleAnchorsAndReattachToRandomAnchor() {
  // ResetActiveInteriors moves nothing by itself; its new mask takes effect on the cat here.
  _possible = _anchors.CollectAnchorsOfOneInteriorOrFallback(_active, _random);
  AttachCatToRandomAnchor();
}

void FloorCatController::AttachCatToRandomScenarioAnchor() {
  // A cat already on a scenario anchor stays there and just changes pose.
  if (_current < 0 || !_anchors[_current].scenario) {
    int candidates[32];
    int n = 0;
    for (int i = 0; i < _anchors.FallbackIndex(); ++i)
      if (_anchors[i].scenario && _active[InteriorIndex(_anchors.GetInteriorIndexOfAnchor(i))])
        candidates[n++] = i;
    if (n == 0) {
      _possible = 1u << _anchors.FallbackIndex();
      AttachTo(_anchors.FallbackIndex(), false);
    } else {
      const int anchor = candidates[_random.Range(0, n)];
      _possible = _anchors.CollectInteriorAnchors(_anchors.GetInteriorIndexOfAnchor(anchor));
      AttachTo(anchor, false);
    }
  }
  // Takes the first allowed of Sit, Lie and Bread. Bindoong is not tried, so an anchor with that
  // pose alone logs an error and the cat sits.
  const CatPoseMask poses = _anchors[_current].poses;
  CatPoseType pose = CatPoseType::Sit;
  if (CatPoseUtils::HasFlagFast(poses, CatPoseType::Sit))
    pose = CatPoseType::Sit;
  else if (CatPoseUtils::HasFlagFast(poses, CatPoseType::Lie))
    pose = CatPoseType::Lie;
  else if (CatPoseUtils::HasFlagFast(poses, CatPoseType::Bread))
    pose = CatPoseType::Bread;
  else
    eng::LogError("[FloorCatController] the anchor allows no pose to choose from: {}", int(poses));
  PlayPose(CatPoseConfig::Item(pose));
}

void FloorCatController::HandleTap() {
  int anchor = _current;
  const CatPoseDef* pose = &CatPoseConfig::Item(_pose);
  // Redraws until the anchor or the pose differs, five draws at most. With one anchor and one pose
  // they all match, and the same pose starts afresh.
  for (int i = 0; i < 5; ++i) {
    anchor = _anchors.GetRandomAnchor(_possible, _random);
    pose = &CatPoseConfig::PickRandomUniform(_random, _anchors[anchor].poses);
    if (anchor != _current || pose->type != _pose) break;
  }
  AttachTo(anchor, false);
  PlayPose(*pose);
  if (!_cat.holder) return;
  // The squash keeps the way the cat faces: only the holder is squashed, the anchor turns it.
  auto& t = _cat.holder->GetTransform();
  eng::Tweens::Kill(t);
  const glm::vec3 rest = t.LocalScale();
  // A zero scale counts as 1, so the cat cannot be eased back to nothing.
  const float sx = std::abs(rest.x) > 0 ? std::abs(rest.x) : 1,
              sy = std::abs(rest.y) > 0 ? std::abs(rest.y) : 1;
  const float sign = rest.x < 0 ? -1.f : 1.f;
  t.SetLocalScale({0.94f * sx * sign, 0.94f * sy, 1});
  eng::Tweens::Scale(t, glm::vec3(sx * sign, sy, 1), 0.2f).SetEase(eng::EaseType::OutBack);
  if (onTapped) onTapped(*_cat.holder);
}

void CatTapHandler::Describe(eng::TypeBuilder<CatTapHandler>& t) {
  t.Base<eng::Component>();
}

void CatTapHandler::AttachBoxCollider() {
  auto& object = GetObject();
  object.SetLayer(static_cast<int>(LayerIndex::CatActor));
  auto* box = object.Get<eng::BoxCollider2D>();
  // An existing collider is reused, so a second call does not stack another on the holder.
  if (!box) box = &object.Add<eng::BoxCollider2D>();
  box->offset = {0, 1.5f};
  box->size = {5, 4};
}

}  // namespace zintra
