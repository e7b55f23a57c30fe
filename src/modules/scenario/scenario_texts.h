// A cut-scene's two texts in the language pack: the command script every language shares, and the
// dialog lines of the current language.
#pragma once
#include <memory>

#include "lib/container/service_builder.h"
#include "modules/localization/localization.h"
#include "modules/scenario/parser.h"
#include "modules/scenario/scenario_player.h"

namespace zintra::scenario {

class ScenarioTexts final : public IScenarioTexts {
 public:
  explicit ScenarioTexts(std::shared_ptr<loc::Localization> words) : _words(std::move(words)) {}
  static void DescribeService(wirra::ServiceBuilder<ScenarioTexts>& s) {
    s.Implements<IScenarioTexts>().Constructor<std::shared_ptr<loc::Localization>>();
  }

  // The script parsed; a script that does not parse is logged and gives no commands.
  Scenario Load(const std::string& name);
  std::vector<std::string> ReadTextArray(const std::string& scenario) override;

 private:
  std::shared_ptr<loc::Localization> _words;
};

}  // namespace zintra::scenario
