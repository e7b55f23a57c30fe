/*
 * Reads scenarios and their dialog lines through the language database, asking it for its reader
 * anew on each call.
 */
#include "modules/scenario/scenario_texts.h"

#include "modules/localization/localization.h"

namespace zintra::scenario {

Scenario ScenarioTexts::Load(const std::string& name) {
  return ScenarioLoader::Load(_words->DB().Reader(), name);
}

std::vector<std::string> ScenarioTexts::ReadTextArray(const std::string& scenario) {
  const loc::TextArray lines = _words->DB().Reader().ReadTextArray(scenario);
  std::vector<std::string> out;
  out.reserve(static_cast<std::size_t>(lines.Length()));
  // The loop bound keeps i inside the array, from 0 to Length() - 1.
  for (int i = 0; i < lines.Length(); ++i) out.push_back(*lines.TryAt(i));
  return out;
}

}  // namespace zintra::scenario
