// Which cats hold a friend medal: the medal itself is the day on each cat, and this mask follows the
// friend-medal commands so that screens ask in constant time.
#pragma once
#include <memory>

#include "modules/game_models/cat_repo.h"
#include "modules/game_services/transaction_notifier.h"

namespace zintra {

class FriendMedalRegistry {
 public:
  FriendMedalRegistry(std::shared_ptr<const CatRepo> cats, std::shared_ptr<TransactionNotifier> notifier);
  ~FriendMedalRegistry();
  bool Any() { return GetMask().Any(); }
  bool None() { return GetMask().None(); }
  CatMask GetMask();
  void Set(CatType cat);
  void SetDirty() { _dirty = true; }

 private:
  void RebuildIfNeeded();
  std::shared_ptr<const CatRepo> _cats;
  std::shared_ptr<TransactionNotifier> _notifier;
  CatMask _mask;
  bool _dirty = true;
};

}  // namespace zintra
