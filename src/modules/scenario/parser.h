// The command script of a cut-scene: one command a line, TAB-separated fields, opcode first; a
// choice block is the TAB-led lines under a 17 line. A bad opcode becomes the null command and is
// logged; any other fault stops the parse, and the loader then gives the scenario no commands.
#pragma once
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "modules/localization/lang_pack.h"
#include "modules/scenario/commands.h"

namespace zintra::scenario {

struct ScenarioParseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class ScenarioCommandParser {
 public:
  using Lines = std::vector<std::string>;
  // Told of each line that became the null command (its 0-based position) besides the log.
  using NullSink = std::function<void(int position, const std::string& message)>;

  // None at the end or at a TAB-led line (the position stays); otherwise the position moves past
  // the line and its choice block. Throws ScenarioParseError on a fault that stops the parse.
  static CommandPtr TryParseCommand(const Lines& lines, int& position, const NullSink& onNull = {});
  static bool TryParseChoice(const Lines& lines, int& position, std::uint16_t& choice, CommandList& results);
  static std::shared_ptr<const TextScenarioCommand> TryParseChoiceLine(const std::string& line);

  static bool ParseBool(const std::string& token);
  static Lane ParseLane(const std::string& field);
  static std::pair<int, int> ParseIntPair(const std::string& field);
  static SceneObjectId ParseSceneObjectId(const std::string& field);
};

class ScenarioLoader {
 public:
  static CommandList Parse(const ScenarioCommandParser::Lines& lines, int& position,
                           const ScenarioCommandParser::NullSink& onNull = {});
  static CommandList Parse(const ScenarioCommandParser::Lines& lines);
  static Scenario Parse(std::string name, const ScenarioCommandParser::Lines& lines);
  // Reads "_Scenarios/<name>.txt"; a script that cannot be read throws the reader's error.
  static Scenario Load(const loc::LangPackReader& reader, const std::string& name);

  // For the bake: the first fault of a script (a null command, a stopping fault, or a TAB-led line
  // that silently ends it), by 0-based line position; none for a sound script, whose commands fill `out`.
  struct Fault {
    int line = 0;
    std::string message;
  };
  static std::optional<Fault> Check(const ScenarioCommandParser::Lines& lines, CommandList& out);
};

}  // namespace zintra::scenario
