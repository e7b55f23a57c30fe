// The player's cats as the title sees them; bound in the project's container.
#pragma once
#include "app/player_save.h"
#include "lib/container/container.h"

namespace zintra {

class OwnedCats {
 public:
  virtual ~OwnedCats() = default;
  virtual CatMask Mask() const = 0;
};

// The cats of the player's save, as they are now.
class PlayersCats final : public OwnedCats {
 public:
  explicit PlayersCats(PlayerSave& save) : _save(save) {}
  static void DescribeService(wirra::ServiceBuilder<PlayersCats>& s) { s.Implements<OwnedCats>(); }
  CatMask Mask() const override { return _save.Data().CatRepo.Mask(); }

 private:
  PlayerSave& _save;
};

}  // namespace zintra
