/*
 * Registers a loaded player state, and the objects built on it, in a container. Most parts are
 * bound as pointers into the one UserData, so a change made through a part is a change to the
 * state itself. The friend medals are added only when a TransactionNotifier can already be
 * resolved, so that binding has to come first.
 */
#include "modules/game_services/user_data_installer.h"

#include "modules/game_services/display_values.h"
#include "modules/game_services/friend_medal_registry.h"
#include "modules/game_services/user_local_storage.h"

namespace zintra {

namespace {
// A part is a view into the state it belongs to, which it keeps alive.
template <typename T>
void BindPart(wirra::Container& c, const std::shared_ptr<UserData>& data, T& part) {
  // The aliasing constructor of shared_ptr points at the part but counts references on data. A
  // plain shared_ptr made from &part would try to delete a member of UserData.
  c.Bind(std::shared_ptr<T>(data, &part));
}
}  // namespace

void UserDataInstaller::InstallBindings(wirra::Container& c, std::shared_ptr<UserData> data,
                                        std::shared_ptr<UserPref> pref,
                                        const std::filesystem::path& persistent) {
  c.Bind(data);
  c.Bind(pref);
  UserData& d = *data;
  BindPart(c, data, d.Wallet);
  BindPart(c, data, d.PencilState);
  BindPart(c, data, d.CatRepo);
  BindPart(c, data, d.MissionResult);
  BindPart(c, data, d.ChoreSchedule);
  BindPart(c, data, d.NonogramProgress);
  // Unlike its neighbours this is no view: a separate hub object is built from what
  // NonogramResult() returns.
  c.Bind(std::make_shared<NonogramResultHub>(d.NonogramResult()));
  BindPart(c, data, d.TowerSkinInven);
  BindPart(c, data, d.NonogramSkinInven);
  BindPart(c, data, d.AchievementRepo);
  BindPart(c, data, d.TotemState);
  BindPart(c, data, d.GiftUncoverRegistry);
  BindPart(c, data, d.TreasureProgressRepo);
  BindPart(c, data, d.NonogramThemeRewards);
  BindPart(c, data, d.Statistics);
  BindPart(c, data, d.FlagList);
  BindPart(c, data, d.Referral);
  BindPart(c, data, d.PiggyBank);
  BindPart(c, data, d.IAPHistory);
  // Both mark classes share this storage, hence one worker thread and one user of the TEMP path.
  // With a storage each, two threads could write the same temporary file at once.
  auto storage = std::make_shared<UserLocalStorage>(persistent, d.SaveId);
  c.Bind(std::make_shared<CatNewMarks>(storage));
  c.Bind(std::make_shared<InteriorNewMarks>(storage));
  c.Bind(std::make_shared<DisplayValues>(std::shared_ptr<const Wallet>(data, &d.Wallet),
                                         std::shared_ptr<const PencilState>(data, &d.PencilState)));
  std::shared_ptr<TransactionNotifier> notifier;
  if (c.TryResolve(notifier))
    c.Bind(std::make_shared<FriendMedalRegistry>(std::shared_ptr<const CatRepo>(data, &d.CatRepo), notifier));
}

void SaveSystemInstaller::InstallBindings(wirra::Container& c, std::shared_ptr<UserData> data,
                                          std::shared_ptr<SaveFiles> files, std::shared_ptr<SaveFlag> flag) {
  c.BindInterfacesAndSelfTo(std::make_shared<SaveSystem>(std::move(data), std::move(files), std::move(flag)));
}

}  // namespace zintra
