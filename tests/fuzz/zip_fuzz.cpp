// Zip: the language packs are downloaded. Any archive is either read or refused with FormatError, and
// extraction never writes outside its folder.
#include <zip.h>

#include "engine/formats/format_error.h"
#include "engine/formats/zip_reader.h"
#include "fuzz.h"

namespace zintra::fuzz {
namespace {

std::string MakeZip(const std::vector<std::pair<std::string, std::string>>& entries, bool store) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_source_keep(buffer);
  zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
  for (auto& [name, content] : entries) {
    zip_source_t* data = zip_source_buffer(archive, content.data(), content.size(), 0);
    auto index = zip_file_add(archive, name.c_str(), data, ZIP_FL_ENC_UTF_8);
    if (store) zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
  }
  zip_close(archive);
  zip_source_open(buffer);
  zip_source_seek(buffer, 0, SEEK_END);
  std::string bytes(static_cast<std::size_t>(zip_source_tell(buffer)), '\0');
  zip_source_seek(buffer, 0, SEEK_SET);
  zip_source_read(buffer, bytes.data(), bytes.size());
  zip_source_close(buffer);
  zip_source_free(buffer);
  zip_error_fini(&error);
  return bytes;
}

}  // namespace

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
