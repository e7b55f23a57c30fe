/*
 * Supplies the shared instances of commands that hold no data, and text forms that show field
 * values.
 */
#include <fmt/format.h>

#include "modules/scenario/commands.h"

namespace zintra::scenario {

// Built on the first call and kept for good; a function-local static is initialised once even with
// several threads.
const std::shared_ptr<const NullScenarioCommand>& NullScenarioCommand::Instance() {
  static const auto instance = std::make_shared<const NullScenarioCommand>();
  return instance;
}
const std::shared_ptr<const DialogShowScenarioCommand>& DialogShowScenarioCommand::Instance() {
  static const auto instance = std::make_shared<const DialogShowScenarioCommand>();
  return instance;
}
const std::shared_ptr<const DialogHideScenarioCommand>& DialogHideScenarioCommand::Instance() {
  static const auto instance = std::make_shared<const DialogHideScenarioCommand>();
  return instance;
}

std::string DelayScenarioCommand::ToString() const {
  return fmt::format("Delay={}", Delay);
}

// fmt prints the byte-sized channel as a number: "TextIndex=12, Channel=1, Cleanup=true,
// AutoFinish=false".
std::string TextScenarioCommand::ToString() const {
  return fmt::format("TextIndex={}, Channel={}, Cleanup={}, AutoFinish={}", TextIndex, Channel, Cleanup,
                     AutoFinish);
}

}  // namespace zintra::scenario
