/*
 * Keeps a list of notifications in memory, rewrites it to a JSON file after each change and shows
 * entries as they come due. There is no timer or thread: time moves only when the caller passes it
 * to Update. Nothing enters the list before Initialize, so earlier calls to Update find nothing to
 * show. Desktop display runs as child processes, which Update starts and a later Update or the
 * destructor collects.
 */
#include "engine/device/notifier.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/io/file_io.h"

extern char** environ;

namespace eng {
namespace {

bool HasDesktopService() {
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  const char* path = std::getenv("PATH");
  if (!bus || !*bus || !path) return false;
  std::string_view dirs(path);
  // Walks PATH one directory at a time: "/usr/bin:/bin" gives "/usr/bin", drops 9 characters with
  // the colon, then gives "/bin". The min stops the last step, which has no colon, from running
  // past the end.
  while (!dirs.empty()) {
    auto dir = dirs.substr(0, dirs.find(':'));
    if (!dir.empty() && ::access((std::string(dir) + "/notify-send").c_str(), X_OK) == 0) return true;
    dirs.remove_prefix(std::min(dirs.size(), dir.size() + 1));
  }
  return false;
}

class FileNotifier : public Notifier {
 public:
  FileNotifier(std::filesystem::path file, bool showOnDesktop)
      : _file(std::move(file)), _desktop(showOnDesktop && HasDesktopService()) {}
  ~FileNotifier() override {
    // Blocks until every child still listed has exited, so none is left as a zombie.
    for (pid_t pid : _children) ::waitpid(pid, nullptr, 0);
  }

  bool Initialize() override {
    _initialized = true;
    return true;
  }
  bool IsInitialized() const override { return _initialized; }

  void Schedule(LocalNotification notification) override {
    if (!_initialized) return;
    _scheduled.push_back(std::move(notification));
    Write();
  }

  void CancelAll() override {
    if (!_initialized) return;
    _scheduled.clear();
    Write();
  }

  void Update(std::int64_t now) override {
    Reap();
    bool changed = false;
    for (auto& n : _scheduled) {
      if (n.shown || n.fireUtcSeconds > now) continue;
      // Set whether or not the desktop shows it, so a failed start is not retried each frame. The
      // entry stays listed until CancelAll.
      n.shown = true;
      changed = true;
      if (_desktop) Show(n);
    }
    if (changed) Write();
  }

  std::vector<LocalNotification> Scheduled() const override { return _scheduled; }

 private:
  void Write() {
    if (_file.empty()) return;
    auto list = nlohmann::json::array();
    for (auto& n : _scheduled)
      list.push_back({{"fire_utc", n.fireUtcSeconds},
                      {"id", n.id},
                      {"title", n.title},
                      {"body", n.body},
                      {"channel", n.channel},
                      {"shown", n.shown}});
    // A failed write is only logged; the list in memory stays as it was. Replacing invalid UTF-8
    // matters because dump would otherwise throw an exception this catch does not take.
    try {
      WriteFileAtomic(_file, nlohmann::json{{"scheduled", list}}.dump(
                                 1, '\t', false, nlohmann::json::error_handler_t::replace));
    } catch (const FileError& e) {
      LogWarning("notifications: {}", e.what());
    }
  }

  // Arguments go straight to the program, never through a shell; "--" keeps a title from reading as an
  // option.
  void Show(const LocalNotification& n) {
    std::vector<std::string> args = {"notify-send", "--app-name=Zintra", "--", n.title, n.body};
    // These pointers reach into args, which must stay unchanged until the spawn returns.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "notify-send", nullptr, nullptr, argv.data(), environ) == 0)
      _children.push_back(pid);
    else
      LogWarning("notifications: could not start notify-send");
  }

  void Reap() {
    // With WNOHANG, waitpid gives 0 only while the child still runs; a finished child or an error
    // drops the pid.
    std::erase_if(_children, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
  }

  std::filesystem::path _file;
  bool _desktop;
  bool _initialized = false;
  std::vector<LocalNotification> _scheduled;
  std::vector<pid_t> _children;
};

}  // namespace

std::shared_ptr<Notifier> MakeFileNotifier(std::filesystem::path file, bool showOnDesktop) {
  return std::make_shared<FileNotifier>(std::move(file), showOnDesktop);
}

}  // namespace eng
