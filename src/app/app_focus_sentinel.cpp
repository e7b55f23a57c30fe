/*
 * Listens to the app's focus signal for as long as the object lives and takes one of two paths on
 * each change. Losing focus stamps the time, saves the nonogram level found through the loop and
 * hands the planned reminders to the device; gaining it reads and clears that stamp, then cancels
 * the reminders. The stamp is the only state passed between the two paths, and zero means that no
 * absence is being measured.
 */
#include "app/app_focus_sentinel.h"

#include "engine/core/log.h"
#include "engine/device/app_focus.h"
#include "engine/device/device.h"
#include "features/nonogram_game/level/nonogram_level_starter.h"
#include "modules/game_base/config.h"
#include "modules/game_models/cat_repo.h"
#include "modules/game_models/user_data.h"
#include "modules/game_services/game_notifications.h"
#include "modules/game_services/user_pref.h"
#include "modules/localization/localization.h"

namespace zintra {

// The handler uses the other members, so _focus is declared last: it connects once they are ready
// and is destroyed before them.
AppFocusSentinel::AppFocusSentinel(eng::Loop& loop, std::shared_ptr<UserData> data,
                                   std::shared_ptr<UserPref> pref, loc::Localization& words,
                                   std::function<void()> restartAdInterval)
    : _loop(loop),
      _data(std::move(data)),
      _pref(std::move(pref)),
      _words(words),
      _restartAdInterval(std::move(restartAdInterval)),
      _focus(eng::TheAppFocus().changed.Connect([this](bool focused) { OnFocus(focused); })) {}

void AppFocusSentinel::OnFocus(bool focused) {
  auto notifications = eng::TheDevice().notifications;
  if (focused) {
    // Gaining focus with no loss before it, or twice in a row, measures nothing.
    if (_lostFocusTime != StandardTime::Zero) {
      const auto away = static_cast<std::int64_t>(Chrono::Now().GetValue()) - _lostFocusTime.GetValue();
      _lostFocusTime = StandardTime::Zero;
      // An absence exactly as long as the interval does not restart it, and the callback may be
      // empty.
      if (away > Config::InterstitialAd_PlayInterval && _restartAdInterval) _restartAdInterval();
    }
    if (notifications && notifications->IsInitialized()) notifications->CancelAll();
    return;
  }
  _lostFocusTime = Chrono::Now();
  SaveUnfinishedBoard();
  ReserveNotifications();
}

void AppFocusSentinel::SaveUnfinishedBoard() {
  auto* level = nonogram::NonogramLevelStarter::Current(_loop);
  // A completed board is left out, as is a level that has no snapshot store.
  if (!level || level->isCompleted || !level->services.snapshots) return;
  if (!level->services.snapshots->Save(level->LevelKey(), level->Model().CreateSnapshot().Bytes()))
    eng::LogError("[AppFocusSentinel] the unfinished board could not be written");
}

void AppFocusSentinel::ReserveNotifications() {
  auto notifications = eng::TheDevice().notifications;
  if (!notifications) return;
  // The centre is started on the first loss of focus that needs it, and tried again on the next
  // one if that fails.
  if (!notifications->IsInitialized() && !notifications->Initialize()) {
    eng::LogError("[AppFocusSentinel] the notification centre did not start; no reminder is scheduled");
    return;
  }
  const std::int32_t offset = Chrono::LocalOffsetSeconds();
  for (const auto& planned : GameNotificationUtils::Plan(*_data, *_pref, Chrono::Now(), offset)) {
    eng::LocalNotification n;
    // Plan gives local times and the device wants UTC: with an offset of 32400 (UTC+9), local
    // 100000 becomes 67600.
    n.fireUtcSeconds = planned.fireLocalSeconds - offset;
    n.channel = kChannel;
    if (planned.kind == NotificationKind::PencilRefill) {
      n.id = "Pencil";
      n.title = _words.Get(loc::TK(loc::Notification::Pencil_Title));
      // A friend says the line under it (a cat at the third step or more), Mochi while there is none.
      CatType speaker = CatType::Normal;
      CatRepoUtils::SelectCatsWithRelationshipAtLeast(_data->CatRepo, Relationship::Third).TryRandom(speaker);
      n.body = _words.Get(loc::TextKey(loc::TextSetType::Notification, static_cast<std::uint32_t>(speaker)));
    } else {
      n.id = "Gift";
      n.title = _words.Get(loc::TK(loc::GiftShop::Noti_GiftRestock));
    }
    notifications->Schedule(std::move(n));
  }
}

}  // namespace zintra
