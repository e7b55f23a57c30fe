// Local notifications. The schedule is kept in a file (which tests read); a notification that comes
// due while the game runs is shown by the desktop's notification service, when there is one.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct LocalNotification {
  std::int64_t fireUtcSeconds = 0;
  std::string id, title, body, channel;
  bool shown = false;
};

class Notifier {
 public:
  virtual ~Notifier() = default;
  // False when the notification centre could not start; until then nothing is scheduled.
  virtual bool Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  virtual void Schedule(LocalNotification notification) = 0;
  // Withdraws every scheduled and shown notification.
  virtual void CancelAll() = 0;
  // Once a frame (or less): shows what has come due by now.
  virtual void Update(std::int64_t nowUtcSeconds) = 0;
  virtual std::vector<LocalNotification> Scheduled() const = 0;
};

// file: where the schedule is written (empty: memory only). showOnDesktop: use notify-send when the
// session has a notification service.
std::shared_ptr<Notifier> MakeFileNotifier(std::filesystem::path file, bool showOnDesktop);

}  // namespace eng
