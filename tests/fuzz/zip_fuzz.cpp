// Zip: the language packs are downloaded. Any archive is either read or refused with FormatError, and
// extraction never writes outside its folder.
#include "engine/formats/format_error.h"
#include "engine/formats/zip_reader.h"
#include "fuzz.h"
#include "make_zip.h"

namespace zintra::fuzz {
using eng::testing::MakeZip;

std::vector<std::string> Seeds() {
  std::string text(400, 'x');
  return {
      MakeZip({{"English/Common.txt", "Hello\tcats\n" + text}, {"_TextSets/Common.bytes", "keys"}}, false),
      MakeZip({{"a/", ""}, {"a/b.txt", "stored"}}, true)};
}

}  // namespace zintra::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zintra::fuzz;
  try {
    auto zip = eng::ZipReader::FromBytes(std::string(Bytes(data, size)), "LangPack.zip");
    auto names = zip.Names();
    for (const auto& name : names) {
      try {
        (void)zip.Read(name);
      } catch (const eng::FormatError&) {
      }
    }
    if (names.size() <= 16) {
      auto folder = Scratch() / "extract";
      std::filesystem::remove_all(folder);
      zip.ExtractTo(folder);
      for (auto& entry : std::filesystem::recursive_directory_iterator(Scratch()))
        if (entry.path().native().find(folder.native()) != 0) std::abort();  // written outside its folder
    }
  } catch (const eng::FormatError&) {
  }
  return 0;
}
