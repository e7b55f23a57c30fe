// Builds a zip archive in memory from (name, content) entries, for the reader's tests and fuzzer.
#pragma once
#include <zip.h>

#include <string>
#include <utility>
#include <vector>

namespace eng::testing {

// `store` keeps the entries uncompressed, so that their bytes stand in the archive as they are.
inline std::string MakeZip(const std::vector<std::pair<std::string, std::string>>& entries,
                           bool store = false) {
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

}  // namespace eng::testing
