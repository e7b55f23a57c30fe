// What the game does when the player leaves it and comes back. Leaving: the unfinished board is
// written, and the reminders (pencils full, a gift slot restocked) are scheduled. Coming back: every
// reminder is withdrawn, and after a long absence the interval before the next interstitial starts
// again.
#pragma once
#include <functional>
#include <memory>

#include "engine/core/scope.h"
#include "engine/scene/loop.h"
#include "lib/core/time_values.h"

namespace zintra {

namespace loc {
class Localization;
}
class UserData;
class UserPref;

class AppFocusSentinel {
 public:
  static constexpr const char* kChannel = "quorb_noti_common";
  // restartAdInterval: the interstitial interval begins again (the ads' timer, once it is there).
  AppFocusSentinel(eng::Loop& loop, std::shared_ptr<UserData> data, std::shared_ptr<UserPref> pref,
                   loc::Localization& words, std::function<void()> restartAdInterval = {});
  void OnFocus(bool focused);

 private:
  void SaveUnfinishedBoard();
  void ReserveNotifications();
  eng::Loop& _loop;
  std::shared_ptr<UserData> _data;
  std::shared_ptr<UserPref> _pref;
  loc::Localization& _words;
  std::function<void()> _restartAdInterval;
  StandardTime _lostFocusTime = StandardTime::Zero;
  eng::Scope _focus;
};

}  // namespace zintra
