#include "modules/localization/lang_pack.h"

#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace zintra::loc {

namespace fs = std::filesystem;

namespace {

std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw PackError(path.string() + " is missing or cannot be read");
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) throw PackError(path.string() + " cannot be read");
  return std::move(s).str();
}

bool ValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80             ? 0
                    : (c & 0xE0) == 0xC0 ? 1
                    : (c & 0xF0) == 0xE0 ? 2
                    : (c & 0xF8) == 0xF0 ? 3
                                         : 9;
    if (n == 9 || i + n >= s.size() + (n == 0)) return false;
    for (std::size_t k = 1; k <= n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += n + 1;
  }
  return true;
}

}  // namespace

LangPackReader::LangPackReader(fs::path root, GameLanguage language)
    : _root(std::move(root)), _language(GameLanguageUtils::ToStringFast(language)) {}

fs::path LangPackReader::KeyPath(std::string_view set) const {
  return _root / "_TextSets" / (std::string(set) + ".bin");
}

fs::path LangPackReader::TextPath(std::string_view name) const {
  return _root / _language / (std::string(name) + ".txt");
}

KeyArray LangPackReader::ReadKeyArray(std::string_view set) const {
  auto path = KeyPath(set);
  auto bytes = ReadWhole(path);
  // The format ignores trailing bytes, but in our own pack they can only mean a cut-off file.
  if (bytes.size() % 4 != 0) throw PackError(path.string() + " is truncated");
  auto keys = KeyArray::Parse(bytes);
  auto span = keys.Keys();
  for (std::size_t i = 1; i < span.size(); ++i)
    if (span[i] <= span[i - 1]) throw PackError(path.string() + " holds keys out of order");
  return keys;
}

TextArray LangPackReader::ReadTextArray(std::string_view name) const {
  auto path = TextPath(name);
  auto text = ReadWhole(path);
  if (!ValidUtf8(text)) throw PackError(path.string() + " is not UTF-8");
  return TextArray::Parse(text);
}

TextSet LangPackReader::ReadTextSet(std::string_view set) const {
  auto keys = ReadKeyArray(set);
  auto texts = ReadTextArray(set);
  if (texts.Length() < keys.Length())
    throw PackError(TextPath(set).string() + " has " + std::to_string(texts.Length()) + " records for " +
                    std::to_string(keys.Length()) + " keys");
  return {std::move(keys), std::move(texts)};
}

std::vector<std::string> LangPackReader::ReadScenarioCommands(std::string_view scenario) const {
  auto path = _root / "_Scenarios" / (std::string(scenario) + ".txt");
  auto text = ReadWhole(path);
  if (!ValidUtf8(text)) throw PackError(path.string() + " is not UTF-8");
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    auto at = text.find('\n', start);
    auto line = text.substr(start, at == std::string::npos ? std::string::npos : at - start);
    if (!line.empty()) lines.push_back(std::move(line));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return lines;
}

TextDB::TextDB(LangPackReader reader, std::optional<LangPackReader> fallback)
    : _reader(std::move(reader)), _fallback(std::move(fallback)) {}

const TextSet& TextDB::Get(TextSetType set) {
  if (auto it = _sets.find(set); it != _sets.end()) return it->second;
  auto name = ToStringFast(set);
  TextSet read;
  try {
    read = _reader.ReadTextSet(name);
  } catch (const PackError& e) {
    eng::LogError("LangPack: {}", e.what());
    if (_fallback) {
      try {
        read = _fallback->ReadTextSet(name);
      } catch (const PackError& packaged) {
        eng::LogError("LangPack: {}", packaged.what());
      }
    }
  }
  // Even a set that could not be read is kept (empty, its keys show as numbers), so one bad file
  // logs once rather than on every text.
  if (read.IsInvalid()) read = TextSet::Empty();
  return _sets.emplace(set, std::move(read)).first->second;
}

std::optional<fs::path> LangPackLocator::TryResolveDownloadedRoot() {
  auto root = _prefs.GetString(_key).value_or("");
  if (root.empty()) return std::nullopt;
  std::error_code ec;
  if (fs::is_directory(root, ec)) return fs::path(root);
  _prefs.DeleteKey(_key);
  return std::nullopt;
}

void LangPackLocator::SetRoot(const fs::path& root) {
  _prefs.SetString(_key, root.string());
}

void LangPackLocator::DeleteRoot() {
  auto root = _prefs.GetString(_key).value_or("");
  if (root.empty()) return;
  _prefs.DeleteKey(_key);
  std::error_code ec;
  fs::remove_all(root, ec);
}

}  // namespace zintra::loc
