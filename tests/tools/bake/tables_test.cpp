// The tables stage against the real content, and against copies of it broken one rule at a time:
// each broken copy must be refused at the right file with the right message.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <flatbuffers/flexbuffers.h>
#include <gtest/gtest.h>

#include "bake/tables/table_reader.h"
#include "bake/tables/table_writer.h"

namespace bake::tables {
namespace {

namespace fs = std::filesystem;

// One refusal as it was reported: the message together with the file and line it points at, so
// that a test can check the place as well as the words.
struct Found {
  Where at;
  std::string message;
};

// The environment variable wins over the path compiled in, so the same binary can be run against
// another content folder. The variable counts as given as soon as it is set, whatever it holds.
fs::path Content() {
  const char* env = std::getenv("ZINTRA_CONTENT");
  return fs::path(env ? env : ZINTRA_CONTENT_DIR);
}

// Reads the tables and then checks them against each other, gathering faults instead of stopping
// at the first. The cross checks run only after a read without faults, so they do not add
// follow-on complaints about rows that could not be read. A list of faults therefore comes from
// one of the two passes and never from both.
std::vector<Found> ReadAndCheck(const fs::path& content, DesignTables& tables) {
  std::vector<Found> faults;
  Report report = [&](const Where& at, const std::string& m) { faults.push_back({at, m}); };
  ReadDesignTables(content, tables, report);
  if (faults.empty()) CheckDesignTables(tables, report);
  return faults;
}

// A file that cannot be opened gives an empty string here and no error; the search for the text to
// replace then fails in the test.
std::string Slurp(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(Tables, TheRealContentPassesAndPacks) {
  DesignTables tables;
  auto faults = ReadAndCheck(Content(), tables);
  // Every fault becomes a failure of its own before the assertion below ends the test, so one run
  // shows all that is wrong with the content.
  for (const auto& f : faults) ADD_FAILURE() << f.at.file << ":" << f.at.line << ": " << f.message;
  ASSERT_TRUE(faults.empty());
  EXPECT_EQ(tables.missions.size(), 105u);
  EXPECT_EQ(tables.mainMissions.size(), 89u);
  EXPECT_EQ(tables.catUnlock.size(), 22u);
  EXPECT_LE(tables.achievements.size(), 36u);

  std::string packed = PackTableContainer(tables);
  EXPECT_EQ(packed, PackTableContainer(tables));  // the same bytes every time
  // The FlexBuffers root reads in place and copies nothing, so packed has to outlive root and
  // everything taken from it.
  auto root = flexbuffers::GetRoot(reinterpret_cast<const uint8_t*>(packed.data()), packed.size()).AsMap();
  EXPECT_EQ(root.Keys().size(), 12u);
  EXPECT_EQ(root["Mission"].AsVector().size(), 105u);
  EXPECT_EQ(root["Interior"].AsVector().size(), 26u);
  EXPECT_EQ(root["PremiumCatEvent"].AsVector().size(), 0u);
  // The first mission asks for the first interior of the first box: bit 0.
  EXPECT_EQ(root["Mission"].AsVector()[0].AsVector()[2].AsUInt32(), 1u);
}

// One edit to a copy of the content and the refusal it must bring. The edit is a plain text
// replacement, so find has to match the file to the letter, spaces and quotes included.
struct Breakage {
  const char* name;
  const char* file;  // relative to content/
  // Only the first match in the file is replaced, so the row meant must be the first one that
  // holds this text.
  const char* find;
  const char* replace;
  const char* expect;        // a part of the refusal
  const char* expectedFile;  // where it must point, when not the file broken
};

// Each row breaks one rule, often by the smallest step: 1100 treasure pieces become 1101, and
// commenting out one of the 89 main missions leaves the 88 that the message names.
// InteriorUnlocksLater edits an interior but must be refused in missions.yaml, where the mission
// asks for that interior, so it fills expectedFile. A change to the wording of the content can
// make a find text stale, and the test then says so.
const Breakage kBreakages[] = {
    {"UnknownCat", "tables/missions.yaml", "Rock:", "Rok:", "unknown cat 'Rok'", nullptr},
    {"UnknownInterior", "tables/missions.yaml", "[normal_cushion]", "[normal_cushon]", "box does not have",
     nullptr},
    {"OtherCatsInterior", "tables/missions.yaml", "[normal_cushion]", "[rock_amp]",
     "Normal's box does not have", nullptr},
    {"TooManyAsks", "tables/missions.yaml", "[rock_amp, rock_cables]",
     "[rock_amp, rock_cables, rock_mic, rock_spot]", "at most 3", nullptr},
    {"InteriorUnlocksLater", "tables/interiors/00_Normal.yaml", "price: 12, unlock: start",
     "price: 12, unlock: Normal:3", "unlocks later", "tables/missions.yaml"},
    {"LockedBehindItsOwnMission", "tables/interiors/00_Normal.yaml", "price: 12, unlock: start",
     "price: 12, unlock: Normal:0", "locked behind Normal:0", nullptr},
    {"UnknownMission", "tables/interiors/00_Normal.yaml", "price: 12, unlock: start",
     "price: 12, unlock: Normal:7", "unknown mission 'Normal:7'", nullptr},
    {"PriceOutOfRange", "tables/interiors/00_Normal.yaml", "price: 12,", "price: 300,", "from 0 to 255",
     nullptr},
    {"BadPlace", "tables/interiors/00_Normal.yaml", "lies on the floor under the window",
     "floats by the window", "stands, hangs or lies", nullptr},
    {"BrokenYaml", "tables/interiors/00_Normal.yaml", "cat: Normal", "cat: [Normal", "", nullptr},
    {"MissingMainMission", "tables/main_missions.yaml", "- Normal:4  #", "# - Normal:4  #",
     "88 main missions", nullptr},
    {"MainMissionOutOfOrder", "tables/main_missions.yaml", "- Normal:3  #", "- Normal:4  #", "listed twice",
     nullptr},
    {"UnlockOrder", "tables/cat_unlock.yaml", "cat: Boss", "cat: Unicorn", "the unlock order has Boss",
     nullptr},
    {"CatBeforeItsUnlock", "tables/cat_unlock.yaml", "cat: Boss, after: 10", "cat: Boss, after: 12",
     "before the cat can move in", nullptr},
    {"GoalAboveCatCount", "tables/achievements.yaml", "goals: [3, 6, 10, 16, 22]",
     "goals: [3, 6, 10, 16, 23]", "Max goal for CatCount is not equal to regular cat count", nullptr},
    {"KeyMismatch", "tables/achievements.yaml", "key: 1, sort: 1", "key: 5, sort: 1",
     "Key index mismatch: 5 != 1", nullptr},
    {"GoalNotAscending", "tables/achievements.yaml", "goals: [3, 6, 10, 16, 22]", "goals: [3, 6, 6, 16, 22]",
     "Goal is not ascending: 0 1", nullptr},
    {"TooManyTreasurePieces", "tables/achievements.yaml", "[9, 100, 400, 800, 1100]",
     "[9, 100, 400, 800, 1101]", "TreasurePieceCount is greater than piece count", nullptr},
    {"PremiumEventsInThisEdition", "tables/premium_cat_events.yaml", "[]", "[{cat: Holiday}]",
     "no premium-cat events", nullptr},
    {"BoardSkinOutOfOrder", "tables/board_skins.yaml", "key: SkyNight", "key: SkyDawn",
     "rows go in key order", nullptr},
    {"MissionStoryMissing", "cats/01_Rock.yaml", "  - title: \"Lights\"", "  - titel: \"Lights\"",
     "missing field 'title'", nullptr},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Breakage. Without it a case would be printed as the raw bytes of its pointers.
void PrintTo(const Breakage& b, std::ostream* os) {
  *os << b.name;
}

class TablesRefuse : public testing::TestWithParam<Breakage> {};

// Copies the content, spoils one file, reads and checks the copy, and then looks for the refusal
// that the row describes.
TEST_P(TablesRefuse, TheBrokenRule) {
  const Breakage& b = GetParam();
  // A folder of this process's own: two test runs on one machine must not clear each other's copy.
  fs::path dir =
      fs::temp_directory_path() / ("zintra_tables_" + std::string(b.name) + "_" + std::to_string(::getpid()));
  // A run that ended early may have left a folder under this name, and the copy below throws when
  // a target file already exists.
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::copy(Content() / "tables", dir / "tables", fs::copy_options::recursive);
  fs::copy(Content() / "cats", dir / "cats", fs::copy_options::recursive);
  std::string text = Slurp(dir / b.file);
  auto at = text.find(b.find);
  ASSERT_NE(at, std::string::npos) << "the fixture no longer holds: " << b.find;
  text.replace(at, std::string(b.find).size(), b.replace);
  // The stream is a temporary, closed at the end of this statement, so the whole text is on disk
  // before the tables are read.
  std::ofstream(dir / b.file) << text;

  DesignTables tables;
  auto faults = ReadAndCheck(dir, tables);
  // The faults hold all that is still needed, so the copy goes before the assertions and a failing
  // case leaves no folder behind.
  fs::remove_all(dir);
  ASSERT_FALSE(faults.empty()) << "nothing refused";
  std::string expectedFile = b.expectedFile ? b.expectedFile : b.file;
  bool found = false;
  // One single fault must have the message, the file and a real line together; a match spread over
  // two faults does not count. Further faults beside it are allowed, since one edit can break more
  // than one rule.
  for (const auto& f : faults)
    found |= f.message.find(b.expect) != std::string::npos && f.at.file == expectedFile && f.at.line > 0;
  if (!found)
    for (const auto& f : faults) ADD_FAILURE() << f.at.file << ":" << f.at.line << ": " << f.message;
  EXPECT_TRUE(found) << "expected '" << b.expect << "' at " << expectedFile;
}

// The row's name becomes part of the test's name, so it has to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Breakages, TablesRefuse, testing::ValuesIn(kBreakages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bake::tables
