// A cut-scene is a named list of commands played one after another. Commands carry data only: the
// scenario player or a command player acts on them. Every command class derives directly from
// ScenarioCommand, so a player tells them apart by exact class.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zintra::scenario {

// Script opcodes; the values between and above are not commands.
enum class ScenarioCommandType : std::uint8_t {
  Null = 0,
  ScreenDimmedStart = 1,
  ScreenDimmedEnd = 2,
  Delay = 7,
  SceneObjectOverrideSortingStart = 10,
  SceneObjectOverrideSortingEnd = 11,
  DialogShow = 12,
  DialogHide = 13,
  Text1 = 15,
  Text2 = 16,
  BranchChoices = 17,
  NonogramWaitLaneToBeComplete = 32,
  NonogramWaitCoordsToBeComplete = 33,
  NonogramBlinkBoardFillStart = 34,
  NonogramBlinkBoardFillEnd = 35,
  NonogramBlinkClueStart = 36,
  NonogramBlinkClueEnd = 37,
  NonogramPlayLaneHighlight = 38,
  NonogramPlayLaneArrow = 39,
  NonogramPlayBlockHighlight = 40,
  NonogramPlayCellHighlight = 41,
  NonogramPlayTouchGuide = 42,
  NonogramStopEffect = 43,
  Custom = 100,
};

// A row ("H3") or column ("V0") of the puzzle, as the tutorial scripts name it.
enum class LaneAxis : std::uint8_t { Horizontal = 0, Vertical = 1 };
struct Lane {
  LaneAxis axis = LaneAxis::Horizontal;
  std::uint8_t index = 0;
  friend bool operator==(Lane, Lane) = default;
};
struct LaneSpan {
  std::uint8_t begin = 0, end = 0;  // end exclusive
  friend bool operator==(LaneSpan, LaneSpan) = default;
};
struct Coord {
  int x = 0, y = 0;
  friend bool operator==(Coord, Coord) = default;
};
using SceneObjectId = std::int32_t;

class ScenarioCommand {
 public:
  virtual ~ScenarioCommand() = default;
  // The form written to logs.
  virtual std::string ToString() const = 0;
};
using CommandPtr = std::shared_ptr<const ScenarioCommand>;
using CommandList = std::vector<CommandPtr>;

struct Scenario {
  std::string Name;
  CommandList Commands;  // mutable: decorators add a command at each end
};

}  // namespace zintra::scenario
