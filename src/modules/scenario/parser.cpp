/*
 * Turns the lines of a scenario script into commands. The loader asks for one command after
 * another through a shared position, which moves past the lines used, until the text ends or a
 * TAB-led line stops it. A branch command also takes the TAB-led lines below it as choices with
 * their result texts. An unreadable opcode becomes a null command and parsing goes on, while a bad
 * field throws with its line number. Parse answers that with a log entry and an empty scenario;
 * Check returns the first fault instead.
 */
#include "modules/scenario/parser.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>

#include "engine/core/log.h"

namespace zintra::scenario {
namespace {

// The failing line's position rides along so that the loader can quote it.
struct LineError : ScenarioParseError {
  LineError(int at, const std::string& what) : ScenarioParseError(what), line(at) {}
  int line;
};

constexpr std::string_view kSpace = " \t\r\n\v\f";

// Blank input gives an empty view, so the second search always has a character to find.
std::string_view Trim(std::string_view s) {
  auto b = s.find_first_not_of(kSpace);
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(kSpace) - b + 1);
}

// Empty fields are dropped, so "9", two TABs and "4" give two fields. An optional field therefore
// cannot be left blank to reach a later one: the later value would move into its place.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (start <= line.size()) {
    auto at = line.find('\t', start);
    auto field = line.substr(start, at == std::string::npos ? std::string::npos : at - start);
    if (!field.empty()) fields.push_back(std::move(field));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return fields;
}

// Accepts a number only if it fills the whole trimmed text, so " 12 " passes while "12x" and an
// empty text fail.
bool TryInt(std::string_view text, long long& out) {
  auto s = Trim(text);
  // std::from_chars does not take a leading plus sign.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

template <typename T>
T ParseInt(std::string_view text) {
  // Read wide and then checked against the target type, so 300 for an 8-bit field is refused
  // instead of wrapping to 44.
  long long v = 0;
  if (!TryInt(text, v)) throw ScenarioParseError(fmt::format("Not an integer: \"{}\"", text));
  if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
    throw ScenarioParseError(fmt::format("Value out of range: {}", v));
  return static_cast<T>(v);
}

// std::from_chars ignores the locale, so the decimal sign is a point on every device.
float ParseFloat(std::string_view text) {
  auto s = Trim(text);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  float v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size())
    throw ScenarioParseError(fmt::format("Not a number: \"{}\"", text));
  return v;
}

// For required fields: a short line becomes a parse error that names the field's index. Optional
// fields are guarded by the size at the place of use.
const std::string& Field(const std::vector<std::string>& fields, std::size_t i) {
  if (i >= fields.size()) throw ScenarioParseError(fmt::format("Missing field {}", i));
  return fields[i];
}

// The leading TAB separates the two levels of a script: commands start without one, choices and
// their results with one.
bool TabLed(const std::string& line) {
  return !line.empty() && line.front() == '\t';
}

// Field 0 is the opcode, so arguments start at 1. The position already points past the command's
// line; the branch case alone moves it further.
CommandPtr ParseFields(const std::vector<std::string>& f, std::uint8_t opcode,
                       const ScenarioCommandParser::Lines& lines, int& position) {
  using P = ScenarioCommandParser;
  switch (static_cast<ScenarioCommandType>(opcode)) {
    case ScenarioCommandType::ScreenDimmedStart:
      return std::make_shared<ScreenDimmedStartCommand>();
    case ScenarioCommandType::ScreenDimmedEnd:
      return std::make_shared<ScreenDimmedEndCommand>();
    case ScenarioCommandType::Delay:
      return std::make_shared<DelayScenarioCommand>(ParseFloat(Field(f, 1)));
    case ScenarioCommandType::SceneObjectOverrideSortingStart:
      return std::make_shared<SceneObjectOverrideSortingStartScenarioCommand>(
          P::ParseSceneObjectId(Field(f, 1)), ParseInt<int>(Field(f, 2)));
    case ScenarioCommandType::SceneObjectOverrideSortingEnd:
      return std::make_shared<SceneObjectOverrideSortingEndScenarioCommand>(
          P::ParseSceneObjectId(Field(f, 1)));
    case ScenarioCommandType::DialogShow:
      return DialogShowScenarioCommand::Instance();
    case ScenarioCommandType::DialogHide:
      return DialogHideScenarioCommand::Instance();
    case ScenarioCommandType::Text1:
    case ScenarioCommandType::Text2: {
      auto index = ParseInt<std::uint16_t>(Field(f, 1));
      // Taken by position, so a line that sets autoFinish has to spell out cleanup as well.
      // Without them cleanup is on and autoFinish off.
      bool cleanup = f.size() > 2 ? P::ParseBool(f[2]) : true;
      bool autoFinish = f.size() > 3 ? P::ParseBool(f[3]) : false;
      return std::make_shared<TextScenarioCommand>(index, opcode == 15 ? 1 : 2, cleanup, autoFinish);
    }
    case ScenarioCommandType::BranchChoices: {
      std::vector<std::uint16_t> choices;
      std::vector<CommandList> results;
      std::uint16_t choice = 0;
      CommandList result;
      // Each round takes one choice with its results, so choices[i] and results[i] belong
      // together. The loop ends at the first line without a leading TAB or at the end of the
      // script.
      while (P::TryParseChoice(lines, position, choice, result)) {
        choices.push_back(choice);
        results.push_back(std::move(result));
        result = {};
      }
      // Read after the choices, yet a bad value is still reported at the branch command's own
      // line, because the caller adds that number.
      auto ask = ParseInt<std::uint16_t>(Field(f, 1));
      return std::make_shared<BranchChoicesScenarioCommand>(ask, std::move(choices), std::move(results));
    }
    case ScenarioCommandType::NonogramWaitLaneToBeComplete:
      return std::make_shared<NonogramWaitLaneToBeCompleteScenarioCommand>(P::ParseLane(Field(f, 1)));
    case ScenarioCommandType::NonogramWaitCoordsToBeComplete: {
      auto lane = P::ParseLane(Field(f, 1));
      std::vector<int> indexes;
      std::string_view list = Field(f, 2);
      std::size_t start = 0;
      // "2,5,7" gives three indexes. An empty piece, as in "2,", is not an integer and fails the
      // command.
      while (true) {
        auto at = list.find(',', start);
        indexes.push_back(
            ParseInt<int>(list.substr(start, at == std::string_view::npos ? list.npos : at - start)));
        if (at == std::string_view::npos) break;
        start = at + 1;
      }
      return std::make_shared<NonogramWaitCoordsToBeCompleteScenarioCommand>(lane, std::move(indexes));
    }
    case ScenarioCommandType::NonogramBlinkBoardFillStart:
      return std::make_shared<NonogramBlinkBoardFillStartScenarioCommand>();
    case ScenarioCommandType::NonogramBlinkBoardFillEnd:
      return std::make_shared<NonogramBlinkBoardFillEndScenarioCommand>();
    case ScenarioCommandType::NonogramBlinkClueStart:
      return std::make_shared<NonogramBlinkClueStartScenarioCommand>();
    case ScenarioCommandType::NonogramBlinkClueEnd:
      return std::make_shared<NonogramBlinkClueEndScenarioCommand>();
    case ScenarioCommandType::NonogramPlayLaneHighlight:
      return std::make_shared<NonogramPlayLaneHighlightScenarioCommand>(Field(f, 1),
                                                                        P::ParseLane(Field(f, 2)));
    case ScenarioCommandType::NonogramPlayLaneArrow:
      return std::make_shared<NonogramPlayLaneArrowScenarioCommand>(P::ParseLane(Field(f, 1)));
    case ScenarioCommandType::NonogramPlayBlockHighlight: {
      const auto& token = Field(f, 1);
      auto lane = P::ParseLane(Field(f, 2));
      auto [a, b] = P::ParseIntPair(Field(f, 3));
      int color = f.size() > 4 ? ParseInt<int>(f[4]) : 0;
      // The ends may come in either order, and the second bound is one past the larger: both "1,3"
      // and "3,1" give 1 and 4.
      LaneSpan block{static_cast<std::uint8_t>(std::min(a, b)),
                     static_cast<std::uint8_t>(std::max(a, b) + 1)};
      // The written order survives as the direction, read oppositely on the two axes: "3,1" is
      // reversed on a horizontal lane and not on a vertical one.
      bool reverse = lane.axis == LaneAxis::Horizontal ? a > b : a <= b;
      return std::make_shared<NonogramPlayBlockHighlightScenarioCommand>(token, lane, block, reverse, color);
    }
    case ScenarioCommandType::NonogramPlayCellHighlight: {
      const auto& token = Field(f, 1);
      auto [x, y] = P::ParseIntPair(Field(f, 2));
      return std::make_shared<NonogramPlayCellHighlightScenarioCommand>(token, Coord{x, y});
    }
    case ScenarioCommandType::NonogramPlayTouchGuide: {
      const auto& token = Field(f, 1);
      auto lane = P::ParseLane(Field(f, 2));
      auto [from, to] = P::ParseIntPair(Field(f, 3));
      return std::make_shared<NonogramPlayTouchGuideScenarioCommand>(token, lane, from, to);
    }
    case ScenarioCommandType::NonogramStopEffect:
      // The token is optional; a bare command passes no token on.
      return std::make_shared<NonogramStopEffectScenarioCommand>(f.size() > 1 ? std::optional(f[1])
                                                                              : std::nullopt);
    case ScenarioCommandType::Custom:
      return std::make_shared<CustomScenarioCommand>(Field(f, 1));
    default:
      // A readable opcode that matches no command stops the parse, unlike an unreadable one, which
      // is replaced by a null command.
      throw ScenarioParseError(fmt::format("Opcode out of range: {}", opcode));
  }
}

}  // namespace

// Returns a null pointer, without moving the position, at the end of the script or at a TAB-led
// line. Otherwise the line is used up even when it fails, so the caller's loop always advances.
CommandPtr ScenarioCommandParser::TryParseCommand(const Lines& lines, int& position, const NullSink& onNull) {
  if (position < 0 || position >= static_cast<int>(lines.size()) || TabLed(lines[position])) return nullptr;
  const int at = position++;
  const auto& line = lines[at];
  auto fields = Fields(line);
  long long opcode = 0;
  // The low byte alone is the opcode: 258 is read as 2, while 256 leaves 0 and is treated as
  // unreadable.
  if (fields.empty() || !TryInt(fields[0], opcode) || (opcode & 0xFF) == 0) {
    auto message = fmt::format("커맨드 파싱에 실패했습니다: lineIndex={} line=\"{}\"", position, line);
    eng::LogError("ScenarioCommandParser: {}", message);
    if (onNull) onNull(at, message);
    return NullScenarioCommand::Instance();
  }
  try {
    return ParseFields(fields, static_cast<std::uint8_t>(opcode & 0xFF), lines, position);
  } catch (const LineError&) {
    throw;
  } catch (const ScenarioParseError& e) {
    throw LineError(at, e.what());
  }
}

// Reads one choice and the result lines under it. False means that no choice starts here and the
// position has not moved.
bool ScenarioCommandParser::TryParseChoice(const Lines& lines, int& position, std::uint16_t& choice,
                                           CommandList& results) {
  choice = 0;
  results.clear();
  if (position < 0 || position >= static_cast<int>(lines.size()) || !TabLed(lines[position])) return false;
  const int at = position++;
  const auto& line = lines[at];
  try {
    // A result line here has a second TAB: the choice index cannot parse.
    if (line.find('\t', 1) != std::string::npos)
      throw ScenarioParseError(fmt::format("A result line where a choice is expected: \"{}\"", line));
    // The leading TAB is trimmed along with other blanks, so a TAB followed by 7 gives choice 7.
    choice = ParseInt<std::uint16_t>(line);
  } catch (const ScenarioParseError& e) {
    throw LineError(at, e.what());
  }
  while (position < static_cast<int>(lines.size()) && TabLed(lines[position])) {
    std::shared_ptr<const TextScenarioCommand> result;
    try {
      result = TryParseChoiceLine(lines[position]);
    } catch (const ScenarioParseError& e) {
      throw LineError(position, e.what());
    }
    // A line with a single TAB is the next choice, so it is left for the caller's next round.
    if (!result) break;
    results.push_back(std::move(result));
    ++position;
  }
  return true;
}

// Reads a result line of the form TAB, channel, TAB, text index: with 1 and 12 it becomes text 12
// on channel 1. A null pointer means the line has no second TAB and so is no result.
std::shared_ptr<const TextScenarioCommand> ScenarioCommandParser::TryParseChoiceLine(
    const std::string& line) {
  if (!TabLed(line)) return nullptr;
  auto last = line.rfind('\t');
  if (last == 0) return nullptr;
  // Everything between the first and the last TAB has to be one number, so a line with a third TAB
  // fails here.
  auto channel = ParseInt<std::uint8_t>(std::string_view(line).substr(1, last - 1));
  auto index = ParseInt<std::uint16_t>(std::string_view(line).substr(last + 1));
  return std::make_shared<TextScenarioCommand>(index, channel, true, false);
}

// The match is exact: lower case or surrounding blanks are refused.
bool ScenarioCommandParser::ParseBool(const std::string& token) {
  if (token == "TRUE") return true;
  if (token == "FALSE") return false;
  throw ScenarioParseError("Undefined token value: " + token);
}

// A letter and an index, so "H3" is horizontal lane 3. The index is parsed first, and a lone "H"
// fails as a missing integer.
Lane ScenarioCommandParser::ParseLane(const std::string& field) {
  if (field.empty()) throw ScenarioParseError("Missing lane");
  auto index = ParseInt<std::uint8_t>(std::string_view(field).substr(1));
  if (field[0] == 'H') return {LaneAxis::Horizontal, index};
  if (field[0] == 'V') return {LaneAxis::Vertical, index};
  throw ScenarioParseError(std::string("Unhandled lane direction: ") + field[0]);
}

// Splits at the first comma; in "1,2,3" the second part is "2,3", which is not an integer and
// fails.
std::pair<int, int> ScenarioCommandParser::ParseIntPair(const std::string& field) {
  auto comma = field.find(',');
  if (comma == std::string::npos) throw ScenarioParseError("A pair without a comma: \"" + field + "\"");
  return {ParseInt<int>(std::string_view(field).substr(0, comma)),
          ParseInt<int>(std::string_view(field).substr(comma + 1))};
}

SceneObjectId ScenarioCommandParser::ParseSceneObjectId(const std::string& field) {
  return ParseInt<SceneObjectId>(field);
}

CommandList ScenarioLoader::Parse(const ScenarioCommandParser::Lines& lines, int& position,
                                  const ScenarioCommandParser::NullSink& onNull) {
  CommandList commands;
  // Each command uses at least one line, so the line count is an upper bound and the list does not
  // grow again.
  commands.reserve(lines.size());
  // Null commands stay in the list as entries; a null pointer is what ends it. The position is
  // left at the first line not taken.
  while (auto command = ScenarioCommandParser::TryParseCommand(lines, position, onNull))
    commands.push_back(std::move(command));
  return commands;
}

CommandList ScenarioLoader::Parse(const ScenarioCommandParser::Lines& lines) {
  int position = 0;
  return Parse(lines, position);
}

// Does not pass parse errors on: a script with a bad field yields a scenario of that name without
// commands, not the part read so far.
Scenario ScenarioLoader::Parse(std::string name, const ScenarioCommandParser::Lines& lines) {
  int position = 0;
  try {
    auto commands = Parse(lines, position);
    return {std::move(name), std::move(commands)};
  } catch (const ScenarioParseError& e) {
    const auto* at = dynamic_cast<const LineError*>(&e);
    // The line carried by the error is preferred, since the position may already be past the
    // failing line; the range test below keeps the lookup valid.
    int failed = at ? at->line : position - 1;
    std::string text = failed >= 0 && failed < static_cast<int>(lines.size()) ? lines[failed] : std::string();
    eng::LogError("ScenarioLoader: Parsing failed: name={}, lineIndex={}, line=\"{}\"", name, position, text);
    eng::LogError("ScenarioLoader: {}", e.what());
    return {std::move(name), {}};
  }
}

// Examines a script without giving up its details: returns the earliest fault, or nothing for a
// script read to its end. The output list is assigned only when parsing did not throw.
std::optional<ScenarioLoader::Fault> ScenarioLoader::Check(const ScenarioCommandParser::Lines& lines,
                                                           CommandList& out) {
  std::optional<Fault> fault;
  int position = 0;
  try {
    out = Parse(lines, position, [&](int at, const std::string& message) {
      // Later null commands do not replace the first one.
      if (!fault) fault = Fault{at, message};
    });
  } catch (const ScenarioParseError& e) {
    const auto* at = dynamic_cast<const LineError*>(&e);
    Fault stop{at ? at->line : position - 1, e.what()};
    return fault && fault->line < stop.line ? fault : std::optional(stop);
  }
  // Parsing can also stop early without an error, and then the position is still short of the end.
  if (!fault && position < static_cast<int>(lines.size()))
    fault = Fault{position, "a TAB-led line outside a choice block ends the script here"};
  return fault;
}

Scenario ScenarioLoader::Load(const loc::LangPackReader& reader, const std::string& name) {
  return Parse(name, reader.ReadScenarioCommands(name));
}

}  // namespace zintra::scenario
