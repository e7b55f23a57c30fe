/*
 * Grades a play by its wrong guesses and carries its time through the store: StartOrResume loads
 * what earlier plays left, and both stops add the time since, one saving it, the other deleting
 * the entry.
 */
#include "features/nonogram_game/model/stars_and_time.h"

#include <algorithm>

namespace zintra::nonogram {

int NonogramStarCalculator::Calculate(int wrongGuessCount, NonogramDifficulty difficulty) {
  const bool normal = NonogramDifficultyUtils::IsNormal(difficulty);
  const int three = normal ? 3 : 5, two = normal ? 7 : 11;
  if (wrongGuessCount <= three) return 3;
  return wrongGuessCount <= two ? 2 : 1;
}

void NonogramGameStopwatch::StartOrResume(double now) {
  _start = now;
  _yielded = _store.Get(_key);
}

void NonogramGameStopwatch::StopAndYield(double now) {
  _yielded += now - _start;
  _start = 0;
  _store.Set(_key, static_cast<int>(std::min(_yielded, 65535.0)));
}

void NonogramGameStopwatch::StopAndDelete(double now) {
  _yielded += now - _start;
  _start = 0;
  _store.Delete();
}

}  // namespace zintra::nonogram
