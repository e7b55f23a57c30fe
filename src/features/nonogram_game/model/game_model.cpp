/*
 * Restores a game from a snapshot and writes one back. Snapshots carry only cells and wrong
 * guesses, so done lanes and blocks are worked out again from the board.
 */
#include "features/nonogram_game/model/game_model.h"

#include <algorithm>

namespace zintra::nonogram {

// A holder is listed once however often it sets the flag, so one Unset releases it.
void GameCompleteBlockFlag::Set(const void* holder) {
  if (std::find(_holders.begin(), _holders.end(), holder) == _holders.end()) _holders.push_back(holder);
}

void GameCompleteBlockFlag::Unset(const void* holder) {
  std::erase(_holders, holder);
}

GameModel::GameModel(NonogramLevelKey key, std::shared_ptr<const LevelData> level,
                     const GameSnapshot& snapshot, bool autoLineX_, bool smartClueCompletion_)
    : autoLineX(autoLineX_),
      smartClueCompletion(smartClueCompletion_),
      _key(key),
      _level(std::move(level)),
      _board(snapshot.Size(), snapshot.Cells()),
      _wrongGuesses(snapshot.WrongGuessCount()) {
  // The negation selects the logical rule when smart completion is off.
  auto completion =
      BoardAnalyzer::CreateCompletedLanesAndBlocks(_level->Blocks(), _board, !smartClueCompletion);
  _lanes = completion.lanes;
  _blocks = std::move(completion.blocks);
}

GameSnapshot GameModel::CreateSnapshot() const {
  return GameSnapshot(_board.Cells(), static_cast<std::uint8_t>(_wrongGuesses.Value() & 0xFF));
}

}  // namespace zintra::nonogram
