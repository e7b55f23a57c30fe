/*
 * Keeps, for each cat, the set of reserved usages, a parameter for each usage and the one bubble
 * now presented. Reserve, ShowImmediate and Remove change the set first and then bring the
 * presented bubble in line through DespawnPresented and SpawnFor. A lower usage number takes
 * precedence in Reserve, and the others wait in the mask. Taps come back from the view through
 * HandleTap and leave by the OnTap signal.
 */
#include "features/cat_bubble/cat_bubble_manager.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace zintra {

// Only MissionAccept looks at the cat. A usage without a prefab, None included, throws, so callers
// must pass a real one.
CatBubblePrefabType CatBubbleTypeUtils::ToPrefabType(CatBubbleUsage usage, CatType cat) {
  switch (usage) {
    case CatBubbleUsage::SpeechBubble:
      return CatBubblePrefabType::SpeechBubble;
    case CatBubbleUsage::MissionAccept:
      return CatTypeUtils::IsRegular(cat) ? CatBubblePrefabType::Mission_Regular
                                          : CatBubblePrefabType::Mission_Premium;
    case CatBubbleUsage::CatRelationshipMax:
      return CatBubblePrefabType::GoldHeart;
    case CatBubbleUsage::Chore:
      return CatBubblePrefabType::Ellipsis;
    case CatBubbleUsage::MissionRequirement:
      return CatBubblePrefabType::MissionRequirement;
    default:
      throw std::out_of_range("usage");
  }
}

CatBubbleManager::CatBubbleManager(std::shared_ptr<ICatBubbleSceneObjectManager> views)
    : _views(std::move(views)) {}

bool CatBubbleManager::AnyReserved(CatBubbleUsage usage) const {
  for (CatBubbleMask mask : _reserved)
    if (CatBubbleTypeUtils::Contains(mask, usage)) return true;
  return false;
}

ICatBubble* CatBubbleManager::SpawnFor(CatType cat, CatBubbleUsage usage) {
  const CatBubblePrefabType look = CatBubbleTypeUtils::ToPrefabType(usage, cat);
  // A hidden usage is still spawned, only inactive, so SetHideMask can reveal it later without a
  // new spawn.
  const bool active = !CatBubbleTypeUtils::Contains(_hideMask, usage);
  ICatBubble* bubble = _views->Spawn(look, cat, Param(cat, usage), active);
  if (bubble && bubble->IsInteractive())
    bubble->onTap = [this](ICatBubble& tapped, CatType of) { HandleTap(tapped, of); };
  // Recorded even when Spawn gave null: the usage then still holds the cat's place, and later
  // reservations are compared with it.
  _presenting[Index(cat)] = {usage, bubble};
  return bubble;
}

void CatBubbleManager::DespawnPresented(CatType cat) {
  Shown& shown = _presenting[Index(cat)];
  if (shown.bubble) {
    // The callback holds this manager, so it is cleared before the view is handed back.
    shown.bubble->onTap = nullptr;
    _views->Despawn(*shown.bubble);
  }
  shown = {};
}

void CatBubbleManager::Reserve(CatType cat, CatBubbleUsage usage, std::uint8_t param) {
  CatBubbleMask& reserved = _reserved[Index(cat)];
  if (CatBubbleTypeUtils::Contains(reserved, usage)) {
    eng::LogError("[CatBubbleManager] a bubble already reserved was reserved again: {} {}",
                  CatTypeUtils::ToStringFast(cat), int(usage));
    return;
  }
  reserved = CatBubbleTypeUtils::With(reserved, usage);
  // Usage n has slot n - 1, so usage 1 uses slot 0. The value is stored before SpawnFor asks for
  // it.
  _params[Index(cat)][unsigned(usage) - 1] = param;
  const Shown& shown = _presenting[Index(cat)];
  // With usage 2 presented, 3 waits while 1 replaces it; 2 stays reserved and can return when 1 is
  // removed.
  if (shown.usage != CatBubbleUsage::None && unsigned(shown.usage) < unsigned(usage)) return;  // it waits
  DespawnPresented(cat);
  SpawnFor(cat, usage);
}

// Skips the priority test, so even a higher usage number takes the place. The displaced usage
// stays reserved. The result is whatever Spawn gave and may be null.
ICatBubble* CatBubbleManager::ShowImmediate(CatType cat, CatBubbleUsage usage, std::uint8_t param) {
  CatBubbleMask& reserved = _reserved[Index(cat)];
  if (CatBubbleTypeUtils::Contains(reserved, usage))
    eng::LogError("[CatBubbleManager] a bubble already reserved was shown again; the old one goes: {} {}",
                  CatTypeUtils::ToStringFast(cat), int(usage));
  reserved = CatBubbleTypeUtils::With(reserved, usage);
  _params[Index(cat)][unsigned(usage) - 1] = param;
  DespawnPresented(cat);
  return SpawnFor(cat, usage);
}

void CatBubbleManager::Remove(CatType cat, CatBubbleUsage usage) {
  CatBubbleMask& reserved = _reserved[Index(cat)];
  if (!CatBubbleTypeUtils::Contains(reserved, usage)) {
    eng::LogError("[CatBubbleManager] removed a bubble never reserved: catType={} bubbleType={}",
                  CatTypeUtils::ToStringFast(cat), int(usage));
    return;
  }
  reserved = CatBubbleTypeUtils::Without(reserved, usage);
  _params[Index(cat)][unsigned(usage) - 1] = 0;
  // A usage that was only waiting leaves without touching the presented bubble.
  if (_presenting[Index(cat)].usage != usage) return;
  DespawnPresented(cat);
  // The removed bit is already cleared, otherwise the same usage could be picked again.
  if (reserved != CatBubbleMask::None) SpawnFor(cat, CatBubbleTypeUtils::GetMostPrioritized(reserved));
}

// For callers unsure of a reservation: a missing one gives false, where Remove would log an error.
bool CatBubbleManager::TryRemove(CatType cat, CatBubbleUsage usage) {
  if (!IsReserved(cat, usage)) return false;
  Remove(cat, usage);
  return true;
}

// The mask is kept for bubbles spawned later as well as applied to those presented now;
// reservations do not change.
void CatBubbleManager::SetHideMask(CatBubbleMask mask) {
  _hideMask = mask;
  for (const Shown& shown : _presenting)
    if (shown.bubble) shown.bubble->SetActive(!CatBubbleTypeUtils::Contains(mask, shown.usage));
}

void CatBubbleManager::DebugForceTapBubble(CatType cat) {
  if (ICatBubble* bubble = PresentedBubble(cat)) HandleTap(*bubble, cat);
}

void CatBubbleManager::HandleTap(ICatBubble& bubble, CatType cat) {
  const Shown& shown = _presenting[Index(cat)];
  // A tap from a view that is no longer this cat's presented one is dropped, as the slot's usage
  // would not belong to it.
  if (shown.bubble != &bubble) {
    eng::LogError("[CatBubbleManager] The bubble is not presenting.");
    return;
  }
  // A listener may call Remove, which resets the slot `shown` refers to, so nothing may read it
  // after the signal.
  OnTap.Emit(bubble, shown.usage, cat);
}

}  // namespace zintra
