// Cut-scene scripts come from the language pack, which a download can replace. Any bytes must
// parse to commands, to a null command, or to an emptied scenario: never a crash, a hang or a
// choice that points outside its lists.
#include "fuzz.h"
#include "modules/scenario/parser.h"

namespace zintra::fuzz {

std::vector<std::string> Seeds() {
  std::vector<std::string> seeds = {
      "12\n15\t0\n16\t1\tFALSE\n17\t2\n\t3\n\t1\t4\n\t5\n15\t6\tTRUE\tTRUE\n13\n",
      "40\tT\tH2\t3,1\n33\tV0\t1,2,3\n43\n100\tX\n7\t0.5\n", "271\t3\n\t9\n0\nx\n"};
  for (const char* file : {"Resources/LangPack/_Scenarios/NONOGRAM_INTRO_2.txt",
                           "Resources/LangPack/_Scenarios/Mission_Normal_0_Accept.txt"})
    if (auto bytes = Packaged(file); !bytes.empty()) seeds.push_back(bytes);
  return seeds;
}

}  // namespace zintra::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zintra::scenario;
  auto bytes = zintra::fuzz::Bytes(data, size);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= bytes.size()) {
    auto at = bytes.find('\n', start);
    auto line = std::string(bytes.substr(start, at == std::string_view::npos ? bytes.npos : at - start));
    if (!line.empty()) lines.push_back(std::move(line));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  auto scenario = ScenarioLoader::Parse("Fuzz", lines);
  if (scenario.Commands.size() > lines.size()) __builtin_trap();
  for (const auto& c : scenario.Commands) {
    if (!c) __builtin_trap();
    if (auto* b = dynamic_cast<const BranchChoicesScenarioCommand*>(c.get()))
      if (b->ChoiceResults.size() != b->ChoiceTextIndices.size()) __builtin_trap();
    (void)c->ToString();
  }
  CommandList checked;
  auto fault = ScenarioLoader::Check(lines, checked);
  if (fault && (fault->line < 0 || fault->line >= static_cast<int>(lines.size()))) __builtin_trap();
  return 0;
}
