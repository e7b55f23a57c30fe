/*
 * Feeds short scripts, one command per line with tab-separated fields, to ScenarioLoader and
 * checks the type and the fields of each command that comes out. Parse and Check report the same
 * fault differently: Parse returns a scenario whose command list shows what was kept, while Check
 * returns the zero-based index of the first faulty line and fills a list given by the caller.
 * Three outcomes are told apart: an unreadable opcode leaves a null command in place, a stray tab
 * line keeps what came before it, and other faults empty the list. The tests share no state.
 */
#include "modules/scenario/parser.h"

#include <gtest/gtest.h>

namespace zintra::scenario {
namespace {

// Casts a command to the type a test expects and, on a mismatch, puts the command's own text into
// the failure. The reference points into the command, so the scenario that holds it must stay
// alive while it is used.
template <typename T>
const T& As(const CommandPtr& c) {
  auto* p = dynamic_cast<const T*>(c.get());
  EXPECT_NE(p, nullptr) << (c ? c->ToString() : "null");
  static const T* none = nullptr;
  return p ? *p : *none;
}

Scenario Load(std::vector<std::string> lines) {
  return ScenarioLoader::Parse("Test", lines);
}

TEST(ScenarioParser, TextCommandsTakeTheirChannelAndFlags) {
  // The opcode picks the channel: 15 gives channel 1 and 16 gives channel 2. 271 is 256 + 15 and
  // reads as 15. Without flags, cleanup is true and autoFinish false. Empty fields between tabs
  // are passed over, so the 7 in the fifth row is still the text index, and a plus sign, spaces
  // and a trailing carriage return do no harm.
  struct Case {
    std::string line;
    int index, channel;
    bool cleanup, autoFinish;
  } cases[] = {{"15\t3", 3, 1, true, false},
               {"16\t4\tFALSE", 4, 2, false, false},
               {"15\t5\tTRUE\tTRUE", 5, 1, true, true},
               {"271\t3", 3, 1, true, false},
               {"15\t\t\t7\t\t", 7, 1, true, false},
               {" +16 \t 8 \r", 8, 2, true, false}};
  for (const auto& c : cases) {
    auto s = Load({c.line});
    ASSERT_EQ(s.Commands.size(), 1u) << c.line;
    const auto& t = As<TextScenarioCommand>(s.Commands[0]);
    EXPECT_EQ(t.TextIndex, c.index) << c.line;
    EXPECT_EQ(t.Channel, c.channel) << c.line;
    EXPECT_EQ(t.Cleanup, c.cleanup) << c.line;
    EXPECT_EQ(t.AutoFinish, c.autoFinish) << c.line;
  }
}

TEST(ScenarioParser, ABadOpcodeIsANullCommandAndTheRestStillParses) {
  // 256 fares like 0, in step with 271 reading as 15 above. The last value is a lone byte outside
  // ASCII, which must not upset the reader either.
  for (std::string bad : {"0", "256", "x", "\xEA"}) {
    auto s = Load({"12", bad, "13"});
    ASSERT_EQ(s.Commands.size(), 3u) << bad;
    // The comparison is by pointer: the null command is one shared instance, not a fresh object
    // for each bad line.
    EXPECT_EQ(s.Commands[1], NullScenarioCommand::Instance());
    EXPECT_EQ(s.Commands[0], DialogShowScenarioCommand::Instance());
  }
}

TEST(ScenarioParser, AnyOtherFaultEmptiesTheScenario) {
  // Opcode 5 is a readable number without a command, which is a fault and not a null command.
  // 70000 is above 65535, the largest std::uint16_t, and 300 is above 255. Rows that begin with
  // good lines show that commands already read are thrown away too.
  for (std::vector<std::string> lines :
       std::vector<std::vector<std::string>>{{"12", "5"},            // opcode not in the table
                                             {"12", "15\t5\ttrue"},  // bool tokens are upper case
                                             {"15\t70000"},          // out of range for a text index
                                             {"15"},                 // missing field
                                             {"7\t1,5"},             // invariant decimal point only
                                             {"39\tX3"},             // lane letter
                                             {"39\tH300"},           // lane index is a byte
                                             {"41\tT\t3"},           // a pair needs its comma
                                             {"33\tH1\t1,,2"},       // empty item in a list
                                             {"17\t0", "\t1\t2"},  // a result line where a choice is expected
                                             {"17\t0", "\t1", "\tx\t2"},       // bad channel in a result
                                             {"12", "13", "15\t1\tmaybe"}}) {  // the last line fails
    auto s = Load(lines);
    EXPECT_TRUE(s.Commands.empty()) << lines.back();
    EXPECT_EQ(s.Name, "Test");
  }
}

TEST(ScenarioParser, ChoiceBlocksGatherTheirResults) {
  // A tab line with one field is a choice and one with two is a result, channel then text, of the
  // choice above it. So 17 asks text 2, choice 3 gets the results (1, 4) and (7, 5), and choice 6
  // gets none. The first line without a leading tab closes the block and is itself read as a
  // command, which turns eight lines into four commands.
  auto s = Load({"12", "17\t2", "\t3", "\t1\t4", "\t 7 \t5", "\t6", "15\t6\tTRUE\tTRUE", "13"});
  ASSERT_EQ(s.Commands.size(), 4u);
  const auto& b = As<BranchChoicesScenarioCommand>(s.Commands[1]);
  EXPECT_EQ(b.AskTextIndex, 2);
  EXPECT_EQ(b.ChoiceTextIndices, (std::vector<std::uint16_t>{3, 6}));
  ASSERT_EQ(b.ChoiceResults.size(), 2u);
  ASSERT_EQ(b.ChoiceResults[0].size(), 2u);
  EXPECT_EQ(As<TextScenarioCommand>(b.ChoiceResults[0][1]).Channel, 7);
  EXPECT_EQ(As<TextScenarioCommand>(b.ChoiceResults[0][1]).TextIndex, 5);
  // A choice without results still has its empty list, so both vectors keep the same length and
  // one index serves both.
  EXPECT_TRUE(b.ChoiceResults[1].empty());
  EXPECT_TRUE(As<TextScenarioCommand>(s.Commands[2]).AutoFinish);

  auto none = Load({"17\t1", "13"});
  ASSERT_EQ(none.Commands.size(), 2u);
  EXPECT_TRUE(As<BranchChoicesScenarioCommand>(none.Commands[0]).ChoiceTextIndices.empty());
}

TEST(ScenarioParser, ATabLineOutsideABlockEndsTheScriptSilently) {
  auto s = Load({"12", "15\t0", "\t1", "13"});
  // The two commands before the stray line survive, and the 13 after it is not read.
  EXPECT_EQ(s.Commands.size(), 2u);
  CommandList out;
  // Parse stays silent about this line, so Check is the way to find it.
  auto fault = ScenarioLoader::Check({"12", "15\t0", "\t1", "13"}, out);
  ASSERT_TRUE(fault);
  EXPECT_EQ(fault->line, 2);
}

TEST(ScenarioParser, NonogramCommandsReadLanesBlocksAndTokens) {
  auto s = Load({"40\tT\tH2\t3,1", "40\tT\tV2\t1,3\t2", "40\tT\tV2\t3,1", "43", "43\tA", "33\tV0\t1, 2,3",
                 "42\tG\tH1\t0,4", "41\tC\t2,3", "100\tPencilStore_Camera", "7\t0.25", "10\t-4\t300"});
  ASSERT_EQ(s.Commands.size(), 11u);
  const auto& a = As<NonogramPlayBlockHighlightScenarioCommand>(s.Commands[0]);
  // The span runs from the lower index to one past the higher, whatever order they are written in:
  // 3,1 and 1,3 both become 1 to 4.
  EXPECT_EQ(a.Block, (LaneSpan{1, 4}));
  EXPECT_TRUE(a.Reverse);
  EXPECT_EQ(a.ColorIndex, 0);
  const auto& b = As<NonogramPlayBlockHighlightScenarioCommand>(s.Commands[1]);
  EXPECT_EQ(b.Block, (LaneSpan{1, 4}));
  // The written order survives in Reverse, and the axis decides its sense: on the horizontal lane
  // 3,1 is reversed, while on the vertical lane 1,3 is reversed and 3,1 is not.
  EXPECT_TRUE(b.Reverse);
  EXPECT_EQ(b.ColorIndex, 2);
  EXPECT_FALSE(As<NonogramPlayBlockHighlightScenarioCommand>(s.Commands[2]).Reverse);
  // The token is optional: command 43 without a field holds no value, which differs from holding
  // some text.
  EXPECT_FALSE(As<NonogramStopEffectScenarioCommand>(s.Commands[3]).Token);
  EXPECT_EQ(As<NonogramStopEffectScenarioCommand>(s.Commands[4]).Token, "A");
  const auto& w = As<NonogramWaitCoordsToBeCompleteScenarioCommand>(s.Commands[5]);
  EXPECT_EQ(w.Lane_, (Lane{LaneAxis::Vertical, 0}));
  // The space after the first comma in the script is accepted, whereas an empty item is a fault.
  EXPECT_EQ(w.Indexes, (std::vector<int>{1, 2, 3}));
  const auto& g = As<NonogramPlayTouchGuideScenarioCommand>(s.Commands[6]);
  EXPECT_EQ(g.FromIndex, 0);
  EXPECT_EQ(g.ToIndex, 4);
  EXPECT_EQ(As<NonogramPlayCellHighlightScenarioCommand>(s.Commands[7]).Coord_, (Coord{2, 3}));
  EXPECT_EQ(As<CustomScenarioCommand>(s.Commands[8]).StringArg1, "PencilStore_Camera");
  EXPECT_FLOAT_EQ(As<DelayScenarioCommand>(s.Commands[9]).Delay, 0.25f);
  EXPECT_EQ(As<SceneObjectOverrideSortingStartScenarioCommand>(s.Commands[10]).SortingOrder, 300);
}

TEST(ScenarioParser, CheckNamesTheFirstFaultyLine) {
  CommandList out;
  EXPECT_FALSE(ScenarioLoader::Check({"12", "15\t0", "13"}, out));
  EXPECT_EQ(out.size(), 3u);
  // "9x" is not taken as 9. Parse would put a null command here and go on, but Check counts it as
  // a fault, and it comes before the bad flag on the next line.
  auto nullLine = ScenarioLoader::Check({"12", "9x", "15\t0\tyes"}, out);
  ASSERT_TRUE(nullLine);
  EXPECT_EQ(nullLine->line, 1);
  auto result = ScenarioLoader::Check({"17\t0", "\t1", "\t1\t2", "\t1\tz"}, out);
  ASSERT_TRUE(result);
  // Lines inside a choice block are counted from the start of the script, not from the start of
  // the block.
  EXPECT_EQ(result->line, 3);
}

}  // namespace
}  // namespace zintra::scenario
