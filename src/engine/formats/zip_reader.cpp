/*
 * Opens zip archives with libzip from a copy held wholly in memory; opening by path just loads the
 * file and goes on as for bytes. Names lists the files, Read unpacks one of them with its size
 * checked, and ExtractTo joins the two to fill a folder. A problem with the archive or an entry is
 * thrown as FormatError, and only a name that is not found gives an empty result.
 */
#include "engine/formats/zip_reader.h"

#include <zip.h>
#include <fstream>

#include "engine/formats/format_error.h"

namespace eng {

// Lives on the heap so that moving a ZipReader leaves bytes at the same address, which libzip
// keeps reading from.
struct ZipReader::Impl {
  std::string name;
  std::string bytes;  // kept alive for archives opened from memory
  zip_t* archive = nullptr;
  ~Impl() {
    // Runs before the members are destroyed, so bytes still exists while libzip lets go of it.
    // Discarding closes the archive without writing.
    if (archive) zip_discard(archive);
  }
};

ZipReader::ZipReader(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
ZipReader::ZipReader(ZipReader&&) noexcept = default;
ZipReader& ZipReader::operator=(ZipReader&&) noexcept = default;
ZipReader::~ZipReader() = default;

namespace {
// Language packs are text; an entry past this is refused rather than held in memory.
constexpr std::size_t kMaxEntrySize = 256u << 20;

std::string ZipErrorText(zip_error_t* error) {
  // Copied before zip_error_fini, which may free the text.
  std::string text = zip_error_strerror(error);
  zip_error_fini(error);
  return text;
}
}  // namespace

ZipReader ZipReader::Open(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw FormatError(fmt::format("cannot open zip archive {}", file.string()));
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return FromBytes(std::move(bytes), file.string());
}

ZipReader ZipReader::FromBytes(std::string bytes, std::string name) {
  auto impl = std::make_unique<Impl>();
  impl->name = std::move(name);
  // Must be in its final place before the source below takes its address; the 0 passed there tells
  // libzip not to free the buffer.
  impl->bytes = std::move(bytes);
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(impl->bytes.data(), impl->bytes.size(), 0, &error);
  if (!source)
    throw FormatError(fmt::format("cannot read zip archive {}: {}", impl->name, ZipErrorText(&error)));
  impl->archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (!impl->archive) {
    // The archive takes over the source only when opening succeeds; after a failure it is still
    // ours to free.
    zip_source_free(source);
    throw FormatError(fmt::format("{} is not a readable zip archive: {}", impl->name, ZipErrorText(&error)));
  }
  zip_error_fini(&error);
  return ZipReader(std::move(impl));
}

std::vector<std::string> ZipReader::Names() const {
  std::vector<std::string> names;
  zip_int64_t count = zip_get_num_entries(_impl->archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = zip_get_name(_impl->archive, static_cast<zip_uint64_t>(i), 0);
    // A folder entry is known by its closing slash: "lang/" is skipped, "lang/en.txt" is kept.
    if (name && *name && name[std::strlen(name) - 1] != '/') names.emplace_back(name);
  }
  return names;
}

std::optional<std::string> ZipReader::Read(std::string_view name) const {
  std::string key(name);
  zip_stat_t stat;
  if (zip_stat(_impl->archive, key.c_str(), 0, &stat) != 0) return std::nullopt;
  zip_file_t* file = zip_fopen(_impl->archive, key.c_str(), 0);
  if (!file) throw FormatError(fmt::format("cannot open {} in {}", key, _impl->name));
  // The size the headers claim is believed only as far as the data goes: reserving it first let a
  // forged header ask for gigabytes, or for more than a string can hold, before the short read showed.
  std::string out;
  char buffer[65536];
  bool corrupt = false;
  for (;;) {
    zip_int64_t got = zip_fread(file, buffer, sizeof buffer);
    // A negative count is a read or checksum error, and 0 is the end of the entry.
    if (got < 0) corrupt = true;
    if (got <= 0) break;
    out.append(buffer, static_cast<std::size_t>(got));
    if (out.size() > stat.size || out.size() > kMaxEntrySize) {
      corrupt = true;  // longer than it says, or a bomb
      break;
    }
  }
  // Closed before the check below, so the throw does not leak the handle.
  zip_fclose(file);
  // Catches the entry that ends early as well: one that claims 100 bytes and yields 60 is refused.
  if (corrupt || out.size() != stat.size)
    throw FormatError(fmt::format("{} in {} is corrupt", key, _impl->name));
  return out;
}

void ZipReader::ExtractTo(const std::filesystem::path& folder) const {
  auto names = Names();
  for (const auto& name : names) {
    std::filesystem::path rel(name);
    // Normalizing settles inner "..": "a/../b" becomes "b" and passes, while "a/../../b" becomes
    // "../b" and is refused.
    auto normal = rel.lexically_normal();
    if (rel.is_absolute() || rel.has_root_name() || normal.empty() || *normal.begin() == "..")
      throw FormatError(
          fmt::format("{} holds the entry \"{}\", which points outside its folder", _impl->name, name));
  }
  // A second loop, so one bad name stops the work before any file exists. A corrupt entry shows
  // only here, and files written before it stay.
  for (const auto& name : names) {
    auto target = folder / std::filesystem::path(name).lexically_normal();
    std::filesystem::create_directories(target.parent_path());
    auto bytes = Read(name);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    if (!out) throw FormatError(fmt::format("cannot write {} from {}", target.string(), _impl->name));
  }
}

}  // namespace eng
