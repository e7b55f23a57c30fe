// What a bubble over a cat is for, and the look each use takes. The use is also its priority: a cat
// shows one bubble at a time, the reservation of the lowest value.
#pragma once
#include <cstdint>
#include <functional>

#include "modules/game_base/cat_type.h"

namespace zintra {

enum class CatBubbleUsage : std::uint8_t {
  None = 0,
  SpeechBubble = 1,
  MissionAccept = 2,
  CatRelationshipMax = 3,
  Chore = 4,
  MissionRequirement = 5,
};

enum class CatBubbleMask : std::uint8_t {
  None = 0,
  SpeechBubble = 1,
  MissionAccept = 2,
  CatRelationshipMax = 4,
  Chore = 8,
  MissionRequirement = 16,
  All = 31,
};

enum class CatBubblePrefabType : std::uint8_t {
  SpeechBubble = 0,
  Exclamation = 1,
  Ellipsis = 2,
  GoldHeart = 3,
  Mission_Regular = 4,
  Mission_Premium = 5,
  MissionRequirement = 6,
};

struct CatBubbleTypeUtils {
  static constexpr CatBubbleMask ToMask(CatBubbleUsage usage) {
    return CatBubbleMask(1u << (unsigned(usage) - 1));
  }
  static constexpr bool Contains(CatBubbleMask mask, CatBubbleUsage usage) {
    return (unsigned(mask) & unsigned(ToMask(usage))) != 0;
  }
  static constexpr bool Contains(CatBubbleMask mask, CatBubbleMask other) {
    return (unsigned(mask) & unsigned(other)) == unsigned(other);
  }
  static constexpr CatBubbleMask With(CatBubbleMask mask, CatBubbleUsage usage) {
    return CatBubbleMask(unsigned(mask) | unsigned(ToMask(usage)));
  }
  static constexpr CatBubbleMask Without(CatBubbleMask mask, CatBubbleUsage usage) {
    return CatBubbleMask(unsigned(mask) & ~unsigned(ToMask(usage)));
  }
  // The use of the lowest set bit; 33 for an empty mask.
  static constexpr CatBubbleUsage GetMostPrioritized(CatBubbleMask mask) {
    return mask == CatBubbleMask::None ? CatBubbleUsage(33)
                                       : CatBubbleUsage(__builtin_ctz(unsigned(mask)) + 1);
  }
  // Throws std::out_of_range for a use without a look.
  static CatBubblePrefabType ToPrefabType(CatBubbleUsage usage, CatType cat);
};

// A bubble object as the manager sees it.
class ICatBubble {
 public:
  virtual ~ICatBubble() = default;
  virtual void SetActive(bool active) = 0;
  // Fades out; the view manager destroys the object after.
  virtual void Hide() = 0;
  // Tappable bubbles call this when set.
  std::function<void(ICatBubble&, CatType)> onTap;
  virtual bool IsInteractive() const { return true; }
};

// Makes, places and removes the bubble objects.
class ICatBubbleSceneObjectManager {
 public:
  virtual ~ICatBubbleSceneObjectManager() = default;
  virtual ICatBubble* Spawn(CatBubblePrefabType look, CatType cat, std::uint8_t param, bool active) = 0;
  virtual void Despawn(ICatBubble& bubble) = 0;
};

}  // namespace zintra
