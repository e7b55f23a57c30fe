// The puzzle board on screen, for tests that play a level: null while no level is open.
#include "drive/command.h"

namespace zintra::drive {
namespace {

void Board(Call& call) {
  call.answer.Set("board", eng::Json());
}

RegisterCommand board{"board", "board", 0, 0, Board};

}  // namespace
}  // namespace zintra::drive
