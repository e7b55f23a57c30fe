// Stars from wrong guesses, and the stopwatch that counts a level's play time across unfinished
// plays. Only one level's time is kept at a time: storing one level's replaces any other's.
#pragma once
#include <cstdint>

#include "modules/game_base/nonogram_keys.h"

namespace zintra::nonogram {

struct NonogramStarCalculator {
  // Normal: 0-3 wrong guesses 3 stars, 4-7 two, 8 or more one; Hard: 0-5, 6-11, 12 or more.
  static int Calculate(int wrongGuessCount, NonogramDifficulty difficulty);
};

// Where the last unfinished play time is kept: one entry, a level and its seconds.
class IPlayTimeStore {
 public:
  virtual ~IPlayTimeStore() = default;
  virtual int Get(NonogramLevelKey key) const = 0;          // 0 when the entry is another level's
  virtual void Set(NonogramLevelKey key, int seconds) = 0;  // stored at most 65535
  virtual void Delete() = 0;
};

class NonogramGameStopwatch {
 public:
  NonogramGameStopwatch(IPlayTimeStore& store, NonogramLevelKey key) : _store(store), _key(key) {}

  void StartOrResume(double now);
  void StopAndYield(double now);
  void StopAndDelete(double now);
  double Peek(double now) const { return IsRunning() ? _yielded + now - _start : _yielded; }
  bool IsRunning() const { return _start != 0; }
  double GetYieldedTime() const { return _yielded; }

 private:
  IPlayTimeStore& _store;
  NonogramLevelKey _key;
  double _start = 0;  // 0: not running
  double _yielded = 0;
};

}  // namespace zintra::nonogram
