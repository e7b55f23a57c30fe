// The language pack: its key files and text files are packaged, and a newer pack arrives as a zip
// from the storage server. Any bytes in any of the three must read as texts or be refused by name,
// and a refused file leaves the packaged texts showing; no entry ever lands outside its folder.
#include <cstdlib>
#include <fstream>

#include "engine/formats/zip_reader.h"
#include "fuzz.h"
#include "lib/core/game_language.h"
#include "modules/localization/lang_pack.h"
#include "modules/localization/lang_pack_updater.h"

namespace zintra::fuzz {

std::vector<std::string> Seeds() {
  std::vector<std::string> seeds = {std::string("\x01\x00\x00\x00\x02\x00\x00\x00", 8), "a\r\nb\r\n\r\nc",
                                    "\xEF\xBB\xBFone\r\ntwo {0:plural~a|b}", std::string("PK\x03\x04", 4)};
  for (const char* file : {"Resources/LangPack/_TextSets/Common.bin", "Resources/LangPack/English/Common.txt",
                           "Resources/LangPack/ChineseSimplified/TitleScene.txt"})
    if (auto bytes = Packaged(file); !bytes.empty()) seeds.push_back(bytes);
  return seeds;
}

}  // namespace zintra::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zintra;
  using namespace zintra::fuzz;
  namespace fs = std::filesystem;
  auto bytes = Bytes(data, size);
  const auto root = Scratch() / "pack";
  fs::remove_all(root);
  // The same bytes as a downloaded key file and as a downloaded text file, over a sound packaged set.
  WriteScratch(root / "downloaded/_TextSets/Common.bin", bytes);
  WriteScratch(root / "downloaded/English/Common.txt", bytes);
  WriteScratch(root / "packaged/_TextSets/Common.bin", std::string("\x05\x00\x00\x00", 4));
  WriteScratch(root / "packaged/English/Common.txt", "five");
  loc::TextDB db(loc::LangPackReader(root / "downloaded", GameLanguage::English),
                 loc::LangPackReader(root / "packaged", GameLanguage::English));
  const auto& set = db.Get(loc::TextSetType::Common);
  for (auto key : set.Keys().Keys()) (void)set[key];
  (void)db.Get(loc::TextSetType::Common, 5);
  (void)loc::TextArray::Parse(bytes).GetLongest();

  // The same bytes as a downloaded archive: unpacked below its folder or refused, never beside it.
  WriteScratch(root / "pack.zip", bytes);
  fs::create_directories(root / "unpacked");  // a refused archive leaves it empty, never missing
  try {
    eng::ZipReader::Open(root / "pack.zip").ExtractTo(root / "unpacked/inside");
    (void)loc::LangPackUpdater::Check(root / "unpacked/inside");
  } catch (const std::exception&) {
  }
  for (const auto& entry :
       fs::directory_iterator(root / "unpacked", fs::directory_options::skip_permission_denied))
    if (entry.path().filename() != "inside") std::abort();
  return 0;
}
