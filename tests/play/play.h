// What every play test needs: a driven game in a fresh home folder, commands answered as JSON, and
// a step-until helper that fails with the last answer when its condition never comes.
#pragma once
#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/formats/json.h"
#include "engine/scene/scene.h"

namespace zintra::play {

// The software GL driver is unloaded when the last window closes, and what its globals held then
// looks leaked to the sanitizers' leak check. One more reference keeps it loaded for the process.
inline void KeepGraphicsDriverLoaded() {
  static bool done = false;
  if (done) return;
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        if (info->dlpi_name && std::strstr(info->dlpi_name, "_dri.so")) {
          done = dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD) != nullptr;
        }
        return 0;
      },
      nullptr);
}

class Game {
 public:
  explicit Game(AppOptions options = {}) {
    static int counter = 0;
    _home = std::filesystem::temp_directory_path() /
            ("zintra-play-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(_home);
    options.home = _home;
    if (const char* data = std::getenv("ZINTRA_DATA"); data && options.data.empty()) options.data = data;
    try {
      _driver = std::make_unique<drive::Driver>(std::move(options));
    } catch (...) {
      std::filesystem::remove_all(_home);  // a game that never started has no destructor to run
      throw;
    }
    KeepGraphicsDriverLoaded();
  }
  ~Game() {
    _driver.reset();
    std::filesystem::remove_all(_home);
  }

  eng::Json Do(const std::string& command) { return eng::Json::Parse(_driver->Execute(command)); }
  // Waits a frame at a time, up to `seconds`, until `done` holds; false if it never did.
  bool StepUntil(double seconds, const std::function<bool()>& done) {
    for (int i = 0; i < seconds * 60; ++i) {
      if (done()) return true;
      Do("wait 0.0167");
    }
    return done();
  }
  // For tests that look at a screen of their own: the title leaves, and the world camera is back at
  // the origin.
  void ClearTitle() {
    auto& app = _driver->App();
    for (auto& scene : app.GetLoop().Scenes())
      if (scene->Name() == "Title") {
        app.GetLoop().UnloadScene(*scene);
        break;
      }
    app.WorldCamera().position = {0, 0};
  }
  const std::filesystem::path& Home() const { return _home; }
  drive::Driver& Driver() { return *_driver; }

 private:
  std::filesystem::path _home;
  std::unique_ptr<drive::Driver> _driver;
};

}  // namespace zintra::play
