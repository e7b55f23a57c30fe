// The state of one level being played: its data, the marks, which lanes and clue numbers are done,
// the wrong guesses (kept across unfinished plays by the snapshot) and the player's two assists.
#pragma once
#include <memory>

#include "engine/core/reactive.h"
#include "features/nonogram_game/model/board_analyzer.h"
#include "features/nonogram_game/model/game_snapshot.h"
#include "modules/game_base/nonogram_keys.h"

namespace zintra::nonogram {

// While any holder holds it, a solved board waits before it completes (the tutorial's opening).
class GameCompleteBlockFlag {
 public:
  void Set(const void* holder);
  void Unset(const void* holder);
  bool IsBlocked() const { return !_holders.empty(); }

 private:
  std::vector<const void*> _holders;
};

class GameModel {
 public:
  GameModel(NonogramLevelKey key, std::shared_ptr<const LevelData> level, const GameSnapshot& snapshot,
            bool autoLineX, bool smartClueCompletion);

  NonogramLevelKey LevelKey() const { return _key; }
  const LevelData& Level() const { return *_level; }
  const std::shared_ptr<const LevelData>& LevelPtr() const { return _level; }
  BoardModel& Board() { return _board; }
  const BoardModel& Board() const { return _board; }
  CompletedLanes& Lanes() { return _lanes; }
  CompletedBlocks& Blocks() { return _blocks; }
  const CompletedLanes& Lanes() const { return _lanes; }
  const CompletedBlocks& Blocks() const { return _blocks; }
  FillWhitelist& Whitelist() { return _whitelist; }

  eng::ReadOnlyReactive<int>& WrongGuessCount() { return _wrongGuesses; }
  int WrongGuesses() const { return _wrongGuesses.Value(); }
  void IncreaseWrongGuessCount() { _wrongGuesses.Set(_wrongGuesses.Value() + 1); }
  GameSnapshot CreateSnapshot() const;
  bool CheckLevelCompleted() const { return _lanes.IsLevelCompleted(); }

  bool autoLineX = true;
  bool smartClueCompletion = false;

 private:
  NonogramLevelKey _key;
  std::shared_ptr<const LevelData> _level;
  BoardModel _board;
  CompletedLanes _lanes;
  CompletedBlocks _blocks;
  FillWhitelist _whitelist;
  eng::Reactive<int> _wrongGuesses{0};
};

}  // namespace zintra::nonogram
