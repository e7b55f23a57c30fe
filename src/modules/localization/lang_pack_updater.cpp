#include "modules/localization/lang_pack_updater.h"

#include <chrono>

#include "engine/core/log.h"
#include "engine/formats/zip_reader.h"
#include "modules/localization/localization.h"

namespace zintra::loc {

namespace fs = std::filesystem;

LangPackUpdater::LangPackUpdater(std::shared_ptr<eng::WebClient> web, std::string storage,
                                 fs::path persistent, Localization& words)
    : _web(std::move(web)), _storage(std::move(storage)), _persistent(std::move(persistent)), _words(words) {
  if (!_storage.empty() && !_storage.ends_with('/')) _storage += '/';
}

LangPackUpdater::~LangPackUpdater() {
  *_alive = false;
  if (_installing.valid()) _installing.wait();
}

std::optional<std::string> LangPackUpdater::PackFor(const std::vector<std::string>& map,
                                                    std::string_view version) {
  for (std::size_t i = 0; i + 1 < map.size(); i += 2)
    if (map[i] == version) return map[i + 1];
  return std::nullopt;
}

bool LangPackUpdater::IsPlainName(std::string_view name) {
  if (name.empty() || name == "." || name == ".." || name.size() > 100) return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
              c == '-' || c == '.';
    if (!ok) return false;
  }
  return name.find("..") == std::string_view::npos;
}

std::string LangPackUpdater::Check(const fs::path& root) {
  std::error_code ec;
  if (!fs::is_directory(root / "_TextSets", ec)) return (root / "_TextSets").string() + " is missing";
  try {
    for (auto language : GameLanguageUtils::All) {
      LangPackReader reader(root, language);
      for (int i = 0; i < kTextSetCount; ++i) reader.ReadTextSet(ToStringFast(AllTextSets()[i]));
    }
  } catch (const PackError& e) {
    return e.what();
  }
  return {};
}

void LangPackUpdater::DeferredUpdate(const std::string& name) {
  if (!IsPlainName(name)) {
    eng::LogError("LangPackUpdater: the language pack name \"{}\" is not a plain name; nothing is fetched",
                  name);
    return;
  }
  std::error_code ec;
  auto folder = _persistent / name;
  if (_storage.empty()) {
    eng::LogInfo(
        "LangPackUpdater: no storage address (langPack.storage in settings.json); the packaged "
        "language pack stays, {} is not fetched",
        name);
    return;
  }
  if (fs::exists(folder, ec) || _processing) return;
  _processing = true;
  _folder = folder;
  auto zip = fs::path(folder.string() + ".zip");
  fs::remove(zip, ec);
  eng::WebRequest request;
  request.url = _storage + name + ".zip";
  request.timeoutSeconds = 120;
  request.saveTo = zip;
  std::weak_ptr<bool> alive = _alive;
  _web->Send(std::move(request), [this, alive](eng::WebResponse response) {
    if (auto a = alive.lock(); a && *a) Downloaded(std::move(response));
  });
}

void LangPackUpdater::Downloaded(eng::WebResponse response) {
  if (!response.ok) {
    _processing = false;  // no network or no such pack: quietly, and a later start tries again
    return;
  }
  auto folder = _folder;
  _installing = std::async(std::launch::async, [folder]() -> std::string {
    auto zip = fs::path(folder.string() + ".zip"), unpacked = fs::path(folder.string() + ".tmp");
    std::error_code ec;
    try {
      fs::remove_all(unpacked);
      eng::ZipReader::Open(zip).ExtractTo(unpacked);  // refuses entries that would land outside
      if (auto fault = Check(unpacked); !fault.empty()) {
        fs::remove_all(unpacked, ec);
        fs::remove(zip, ec);
        return fault;
      }
      fs::remove(zip);
      fs::remove_all(folder);
      fs::rename(unpacked, folder);
    } catch (const std::exception& e) {
      fs::remove_all(unpacked, ec);
      fs::remove(zip, ec);
      return e.what();
    }
    return {};
  });
}

void LangPackUpdater::Poll() {
  if (!_installing.valid() || _installing.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
    return;
  auto fault = _installing.get();
  _processing = false;
  if (!fault.empty()) {
    eng::LogError("LangPackUpdater: the downloaded language pack is refused, the packaged one stays: {}",
                  fault);
    return;
  }
  _words.Locator().SetRoot(_folder);
  _words.ClearCache();
  eng::LogInfo("LangPackUpdater: the language pack {} is installed", _folder.filename().string());
}

}  // namespace zintra::loc
