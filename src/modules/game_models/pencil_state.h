// Pencils, the energy of the puzzles: below 8 one refills every 900 seconds, keeping the timer's
// phase; an infinite period makes spending free. Saved in 16 bits, so larger counts clamp there.
#pragma once
#include <cstdint>
#include <optional>

#include "lib/core/time_values.h"
#include "modules/game_base/currency.h"

namespace zintra {

enum class PencilAffordability : std::uint8_t { Short = 0, Holdings = 1, Infinite = 2 };

class PencilState {
 public:
  static constexpr std::int32_t RefillTime = 900, RefillMax = 8;
  PencilState(Pencil count, std::optional<StandardTime> checkpoint, bool infinite);
  static PencilState CreateNewbie();
  // Saved form: checkpoint 0 means none.
  static PencilState Unflat(std::uint16_t count, std::uint32_t checkpoint, bool infinite);
  struct Saved {
    std::uint16_t pencil;
    std::uint32_t checkpoint;
    bool infinite;
  };
  Saved Flat() const;

  Pencil Count() const { return _pencil; }
  std::optional<StandardTime> NextFillTime() const { return _nextFillTime; }
  std::optional<StandardTime> InfiniteExpire() const { return _infiniteExpire; }
  bool IsRefillMax() const { return _pencil.GetValue() >= RefillMax; }
  bool IsInfinite() const { return _infiniteExpire.has_value(); }
  PencilAffordability CheckAffordable(Pencil amount) const;
  bool TryGetTimeToBeFulfilled(StandardTime& time) const;

  Pencil Update(StandardTime now);  // the pencils refilled
  void Add(Pencil amount);
  void Spend(Pencil amount, StandardTime now);
  void StartInfiniteWithRefill(StandardTime end);
  void ForceStopInfinite() { _infiniteExpire.reset(); }
  void Refill();
  void SetSingleAndRescheduleRefill(StandardTime t);  // developer aids
  void ClearAndReschedule(StandardTime t);

 private:
  Pencil _pencil;
  std::optional<StandardTime> _nextFillTime, _infiniteExpire;
};

}  // namespace zintra
