/*
 * Caches the cats' medal dates as a mask that is built on first use and then updated by each medal
 * command.
 */
#include "modules/game_services/friend_medal_registry.h"

#include "engine/core/log.h"

namespace zintra {

FriendMedalRegistry::FriendMedalRegistry(std::shared_ptr<const CatRepo> cats,
                                         std::shared_ptr<TransactionNotifier> notifier)
    : _cats(std::move(cats)), _notifier(std::move(notifier)) {
  // The handler captures this, so the destructor has to unsubscribe with the same key.
  _notifier->SubscribeCommand(this, CommandType::FriendMedalSet,
                              [this](const Command& c) { Set(CatType(std::uint8_t(c.Int1))); });
}

FriendMedalRegistry::~FriendMedalRegistry() {
  _notifier->UnsubscribeCommand(this, CommandType::FriendMedalSet);
}

void FriendMedalRegistry::RebuildIfNeeded() {
  if (!_dirty) return;
  _mask = {};
  for (const auto& cat : *_cats) {
    if (!cat.FriendMedalDate) continue;
    // A wrong treasure count is only logged; the cat still enters the mask.
    if (cat.Treasures.Count != 3)
      eng::LogError("[FriendMedalRegistry] All treasures must be collected when a friend medal is set.");
    _mask.Set(cat.Type);
  }
  _dirty = false;
}

CatMask FriendMedalRegistry::GetMask() {
  RebuildIfNeeded();
  return _mask;
}

void FriendMedalRegistry::Set(CatType cat) {
  // Rebuilding first clears the dirty flag; otherwise the next rebuild would wipe the bit set
  // here.
  RebuildIfNeeded();
  _mask.Set(cat);
}

}  // namespace zintra
