/*
 * Tries a command as a gold payload: a matching type is unpacked, otherwise the output is set to
 * zero gold and the result is false.
 */
#include "modules/game_models/command_payloads.h"

namespace zintra {

bool CommandCaster::As(const Command& c, GoldPlusCommand& out) {
  const bool match = c.Type == CommandType::GoldPlus;
  out = match ? GoldPlusCommand::From(c) : GoldPlusCommand(Gold::Zero);
  return match;
}

bool CommandCaster::As(const Command& c, GoldMinusCommand& out) {
  const bool match = c.Type == CommandType::GoldMinus;
  out = match ? GoldMinusCommand::From(c) : GoldMinusCommand(Gold::Zero);
  return match;
}

}  // namespace zintra
