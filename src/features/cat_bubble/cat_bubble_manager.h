// Arbitrates the bubbles over the cats: features reserve a bubble of a use for a cat, and each cat
// presents its reservation of the highest priority while the others wait; removing the presented
// one brings the next. Cut-scenes hide chosen uses with the hide mask. A tap on a presented bubble
// is reported with its use; the subscriber decides what it does.
#pragma once
#include <array>
#include <memory>

#include "engine/core/signal.h"
#include "features/cat_bubble/cat_bubble_types.h"

namespace zintra {

class CatBubbleManager {
 public:
  explicit CatBubbleManager(std::shared_ptr<ICatBubbleSceneObjectManager> views);

  void Reserve(CatType cat, CatBubbleUsage usage, std::uint8_t param = 0);
  // Shows the bubble at once, over whatever the cat shows, until it is removed.
  ICatBubble* ShowImmediate(CatType cat, CatBubbleUsage usage, std::uint8_t param = 0);
  void Remove(CatType cat, CatBubbleUsage usage);
  bool TryRemove(CatType cat, CatBubbleUsage usage);

  bool AnyReserved(CatType cat) const { return _reserved[Index(cat)] != CatBubbleMask::None; }
  bool AnyReserved(CatBubbleUsage usage) const;
  bool IsReserved(CatType cat, CatBubbleUsage usage) const {
    return CatBubbleTypeUtils::Contains(_reserved[Index(cat)], usage);
  }
  bool NotReserved(CatType cat, CatBubbleUsage usage) const { return !IsReserved(cat, usage); }
  CatBubbleUsage Presenting(CatType cat) const { return _presenting[Index(cat)].usage; }
  ICatBubble* PresentedBubble(CatType cat) const { return _presenting[Index(cat)].bubble; }
  std::uint8_t Param(CatType cat, CatBubbleUsage usage) const {
    return _params[Index(cat)][unsigned(usage) - 1];
  }

  void SetHideMask(CatBubbleMask mask);
  CatBubbleMask HideMask() const { return _hideMask; }
  // Treats the cat's presented bubble as tapped.
  void DebugForceTapBubble(CatType cat);

  eng::Signal<ICatBubble&, CatBubbleUsage, CatType> OnTap;

 private:
  struct Shown {
    CatBubbleUsage usage = CatBubbleUsage::None;
    ICatBubble* bubble = nullptr;
  };
  static int Index(CatType cat) { return CatTypeUtils::ToIndex(cat); }
  ICatBubble* SpawnFor(CatType cat, CatBubbleUsage usage);
  void DespawnPresented(CatType cat);
  void HandleTap(ICatBubble& bubble, CatType cat);

  std::shared_ptr<ICatBubbleSceneObjectManager> _views;
  std::array<CatBubbleMask, CatTypeUtils::Count> _reserved{};
  std::array<std::array<std::uint8_t, 5>, CatTypeUtils::Count> _params{};
  std::array<Shown, CatTypeUtils::Count> _presenting{};
  CatBubbleMask _hideMask = CatBubbleMask::None;
};

struct CatBubbleManagerUtils {
  static void ReserveSpeechBubble(CatBubbleManager& m, CatType cat) {
    m.Reserve(cat, CatBubbleUsage::SpeechBubble);
  }
  static void ReserveCatRelationshipMax(CatBubbleManager& m, CatType cat) {
    m.Reserve(cat, CatBubbleUsage::CatRelationshipMax);
  }
  static void ReserveChore(CatBubbleManager& m, CatType cat) { m.Reserve(cat, CatBubbleUsage::Chore); }
};

}  // namespace zintra
