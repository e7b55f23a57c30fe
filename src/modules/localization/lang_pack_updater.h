// Newer words without a new build: the remote configuration names a language pack for this app
// version; it is downloaded once as a zip from the storage address in settings.json, checked,
// unpacked into the persistent folder and registered, so that the next text read uses it.
#pragma once
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/web_client.h"

namespace zintra::loc {

class Localization;

class LangPackUpdater {
 public:
  // An empty storage address means no request at all: the packaged pack stays.
  LangPackUpdater(std::shared_ptr<eng::WebClient> web, std::string storage, std::filesystem::path persistent,
                  Localization& words);
  ~LangPackUpdater();

  // The pack of this app version in the configuration's flat list (version, pack, version, pack ...).
  static std::optional<std::string> PackFor(const std::vector<std::string>& langPackMap,
                                            std::string_view version);
  // A pack's name becomes a folder that is replaced wholesale: only a plain file name will do.
  static bool IsPlainName(std::string_view name);
  // Checks every key and text file of an unpacked pack; the fault names the file, or is empty.
  static std::string Check(const std::filesystem::path& root);

  // Starts fetching and installing the pack unless it is on disk already or an update runs.
  void DeferredUpdate(const std::string& packName);
  // Once a frame on the main thread: finishes an installation that the worker has done.
  void Poll();
  bool Processing() const { return _processing; }

 private:
  void Downloaded(eng::WebResponse response);

  std::shared_ptr<eng::WebClient> _web;
  std::string _storage;
  std::filesystem::path _persistent;
  Localization& _words;
  bool _processing = false;
  std::filesystem::path _folder;
  std::future<std::string> _installing;  // the fault, or empty
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace zintra::loc
