// The commands a script can hold, one class an opcode (15 and 16 share the text command).
#pragma once
#include <optional>

#include "modules/scenario/scenario.h"

namespace zintra::scenario {

// Returns the bare name, so two commands of one class with different data read alike. A command
// whose data should show declares ToString itself, as the delay and text commands do.
#define ZINTRA_COMMAND(Name)              \
  std::string ToString() const override { \
    return #Name;                         \
  }

// Fills a place in a list where a command is optional, so that the list need not hold a null
// pointer; DecorateCatZoom uses it when the theme stays unchanged.
struct NullScenarioCommand final : ScenarioCommand {
  ZINTRA_COMMAND(NullScenarioCommand)
  static const std::shared_ptr<const NullScenarioCommand>& Instance();
};
struct ScreenDimmedStartCommand final : ScenarioCommand {
  ZINTRA_COMMAND(ScreenDimmedStartCommand)
};
struct ScreenDimmedEndCommand final : ScenarioCommand {
  ZINTRA_COMMAND(ScreenDimmedEndCommand)
};
struct DelayScenarioCommand final : ScenarioCommand {
  explicit DelayScenarioCommand(float delay) : Delay(delay) {}
  float Delay;
  std::string ToString() const override;
};
struct SceneObjectOverrideSortingStartScenarioCommand final : ScenarioCommand {
  SceneObjectOverrideSortingStartScenarioCommand(SceneObjectId id, int order) : Id(id), SortingOrder(order) {}
  // An id of its own type, unlike the string ids of the activate and deactivate commands built in
  // code.
  SceneObjectId Id;
  int SortingOrder;
  ZINTRA_COMMAND(SceneObjectOverrideSortingStartScenarioCommand)
};
// Carries only the id and not the earlier order, so whoever acts on the pair must remember what to
// restore.
struct SceneObjectOverrideSortingEndScenarioCommand final : ScenarioCommand {
  explicit SceneObjectOverrideSortingEndScenarioCommand(SceneObjectId id) : Id(id) {}
  SceneObjectId Id;
  ZINTRA_COMMAND(SceneObjectOverrideSortingEndScenarioCommand)
};
// Has no data, so one shared const instance can serve any number of lists.
struct DialogShowScenarioCommand final : ScenarioCommand {
  ZINTRA_COMMAND(DialogShowScenarioCommand)
  static const std::shared_ptr<const DialogShowScenarioCommand>& Instance();
};
struct DialogHideScenarioCommand final : ScenarioCommand {
  ZINTRA_COMMAND(DialogHideScenarioCommand)
  static const std::shared_ptr<const DialogHideScenarioCommand>& Instance();
};
// Refers to its line by index, so the words themselves are not in the command. The index fits 0 to
// 65535. The channel can hold 0 to 255, but dialog panels count channels from 1.
struct TextScenarioCommand final : ScenarioCommand {
  TextScenarioCommand(std::uint16_t index, std::uint8_t channel, bool cleanup, bool autoFinish)
      : TextIndex(index), Channel(channel), Cleanup(cleanup), AutoFinish(autoFinish) {}
  std::uint16_t TextIndex;
  std::uint8_t Channel;
  bool Cleanup;
  bool AutoFinish;
  std::string ToString() const override;
};
// The answers and their command lists run side by side: result 1 belongs to answer 1, the second
// one. The constructor does not compare the two sizes, so the builder must keep them equal.
// DialogPanelSimple throws when asked for choices, so a script holding this command needs another
// panel.
struct BranchChoicesScenarioCommand final : ScenarioCommand {
  BranchChoicesScenarioCommand(std::uint16_t ask, std::vector<std::uint16_t> choices,
                               std::vector<CommandList> results)
      : AskTextIndex(ask), ChoiceTextIndices(std::move(choices)), ChoiceResults(std::move(results)) {}
  std::uint16_t AskTextIndex;
  std::vector<std::uint16_t> ChoiceTextIndices;
  // Whole command lists, so a result can itself contain a further branch.
  std::vector<CommandList> ChoiceResults;
  ZINTRA_COMMAND(BranchChoicesScenarioCommand)
};
struct NonogramWaitLaneToBeCompleteScenarioCommand final : ScenarioCommand {
  explicit NonogramWaitLaneToBeCompleteScenarioCommand(Lane lane) : Lane_(lane) {}
  // The trailing underscore keeps the member from hiding the type Lane inside the struct; Coord_
  // below is named so for the same reason.
  Lane Lane_;
  ZINTRA_COMMAND(NonogramWaitLaneToBeCompleteScenarioCommand)
};
struct NonogramWaitCoordsToBeCompleteScenarioCommand final : ScenarioCommand {
  NonogramWaitCoordsToBeCompleteScenarioCommand(Lane lane, std::vector<int> indexes)
      : Lane_(lane), Indexes(std::move(indexes)) {}
  Lane Lane_;
  // Stored as given: neither sorted, checked for duplicates nor compared with the lane's length.
  std::vector<int> Indexes;
  ZINTRA_COMMAND(NonogramWaitCoordsToBeCompleteScenarioCommand)
};
struct NonogramBlinkBoardFillStartScenarioCommand final : ScenarioCommand {
  ZINTRA_COMMAND(NonogramBlinkBoardFillStartScenarioCommand)
};
struct NonogramBlinkBoardFillEndScenarioCommand final : ScenarioCommand {
  ZINTRA_COMMAND(NonogramBlinkBoardFillEndScenarioCommand)
};
struct NonogramBlinkClueStartScenarioCommand final : ScenarioCommand {
  ZINTRA_COMMAND(NonogramBlinkClueStartScenarioCommand)
};
struct NonogramBlinkClueEndScenarioCommand final : ScenarioCommand {
  ZINTRA_COMMAND(NonogramBlinkClueEndScenarioCommand)
};
struct NonogramPlayLaneHighlightScenarioCommand final : ScenarioCommand {
  NonogramPlayLaneHighlightScenarioCommand(std::string token, Lane lane)
      : Token(std::move(token)), Lane_(lane) {}
  // Names the effect so that NonogramStopEffectScenarioCommand can later end this one and leave
  // the others running.
  std::string Token;
  Lane Lane_;
  ZINTRA_COMMAND(NonogramPlayLaneHighlightScenarioCommand)
};
// Carries no token, unlike the highlights and the touch guide.
struct NonogramPlayLaneArrowScenarioCommand final : ScenarioCommand {
  explicit NonogramPlayLaneArrowScenarioCommand(Lane lane) : Lane_(lane) {}
  Lane Lane_;
  ZINTRA_COMMAND(NonogramPlayLaneArrowScenarioCommand)
};
// Narrows the highlight from a whole lane to one span of it. The lane and the span are separate
// values, and nothing here checks that the span lies within the lane.
struct NonogramPlayBlockHighlightScenarioCommand final : ScenarioCommand {
  NonogramPlayBlockHighlightScenarioCommand(std::string token, Lane lane, LaneSpan block, bool reverse,
                                            int color)
      : Token(std::move(token)), Lane_(lane), Block(block), Reverse(reverse), ColorIndex(color) {}
  std::string Token;
  Lane Lane_;
  LaneSpan Block;
  bool Reverse;
  // An index and not a colour, so its range depends on the palette it is looked up in.
  int ColorIndex;
  ZINTRA_COMMAND(NonogramPlayBlockHighlightScenarioCommand)
};
struct NonogramPlayCellHighlightScenarioCommand final : ScenarioCommand {
  NonogramPlayCellHighlightScenarioCommand(std::string token, Coord coord)
      : Token(std::move(token)), Coord_(coord) {}
  std::string Token;
  Coord Coord_;
  ZINTRA_COMMAND(NonogramPlayCellHighlightScenarioCommand)
};
// Both ends are indexes along the one lane. They are kept in the order given, so a start above the
// end is preserved and not swapped.
struct NonogramPlayTouchGuideScenarioCommand final : ScenarioCommand {
  NonogramPlayTouchGuideScenarioCommand(std::string token, Lane lane, int from, int to)
      : Token(std::move(token)), Lane_(lane), FromIndex(from), ToIndex(to) {}
  std::string Token;
  Lane Lane_;
  int FromIndex;
  int ToIndex;
  ZINTRA_COMMAND(NonogramPlayTouchGuideScenarioCommand)
};
struct NonogramStopEffectScenarioCommand final : ScenarioCommand {
  // Taken as an optional, so that stopping everything is an explicit std::nullopt and needs no
  // reserved token.
  explicit NonogramStopEffectScenarioCommand(std::optional<std::string> token) : Token(std::move(token)) {}
  std::optional<std::string> Token;  // none: every effect
  ZINTRA_COMMAND(NonogramStopEffectScenarioCommand)
};
// Carries one free string. A feature adds its own script command by plugging in an
// IScenarioCommandPlayer that recognises it.
struct CustomScenarioCommand final : ScenarioCommand {
  explicit CustomScenarioCommand(std::string arg) : StringArg1(std::move(arg)) {}
  std::string StringArg1;
  ZINTRA_COMMAND(CustomScenarioCommand)
};

#undef ZINTRA_COMMAND

}  // namespace zintra::scenario
