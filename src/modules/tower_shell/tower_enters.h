// The six tower enters and the provider that turns a TowerEnterType into one. What an enter opens
// (the interior shop, the gallery, the update notice, the purchase cut-scene, the interior guide)
// belongs to its own feature, reached through the small interfaces below; an enter whose feature
// is not in the scene says so in the log and completes.
#pragma once
#include <functional>
#include <memory>

#include "modules/game_base/nonogram_keys.h"
#include "modules/tower_shell/tower_enter.h"

namespace zintra {

class UserData;

class IInteriorShopStarter {
 public:
  virtual ~IInteriorShopStarter() = default;
  virtual eng::Task<> StartAsync(CatType cat) = 0;
};

class INonogramGalleryPopupOpener {
 public:
  virtual ~INonogramGalleryPopupOpener() = default;
  // The gallery at that theme level (the theme and its 1-based level).
  virtual eng::Task<> OpenAsync(NonogramThemeLevelKey level) = 0;
  // The gallery at its lobby of themes.
  virtual eng::Task<> OpenLobbyAsync() = 0;
};

// The notice that a newer version waits in the store; opened once the veil has gone.
class IWaitForUpdateNotice {
 public:
  virtual ~IWaitForUpdateNotice() = default;
  virtual eng::Task<> ShowAfterVeilAsync() = 0;
};

// The tower's purchase cut-scene and the interior shop's first guide.
class ITowerFollowUps {
 public:
  virtual ~ITowerFollowUps() = default;
  virtual eng::Task<> RunPurchaseLongtakeAsync() = 0;
  virtual eng::Task<> RunInteriorShopGuideAsync() = 0;
  // The guide's condition: the first main mission in progress, the second normal level completed,
  // the Normal cat without its first interior.
  virtual bool ShouldShowInteriorGuide() = 0;
};

// What the enters reach; each may be missing from a scene.
struct TowerEnterServices {
  std::shared_ptr<IInteriorShopStarter> interiorShop;
  std::shared_ptr<INonogramGalleryPopupOpener> gallery;
  std::shared_ptr<IWaitForUpdateNotice> updateNotice;
  std::shared_ptr<ITowerFollowUps> followUps;
};

class TowerEnterProvider final : public ITowerEnterProvider {
 public:
  explicit TowerEnterProvider(TowerEnterServices services);
  // The services asked for once, when the first enter is made: features bind theirs after the shell.
  explicit TowerEnterProvider(std::function<TowerEnterServices()> resolve);
  std::shared_ptr<ITowerEnter> ProvideDefault() override { return _empty; }
  std::shared_ptr<ITowerEnter> Provide(TowerEnterType type) override;

 private:
  TowerEnterServices& Services();
  TowerEnterServices _services;
  std::function<TowerEnterServices()> _resolve;
  std::shared_ptr<ITowerEnter> _empty, _fromLevelComplete, _interiorShop, _galleryInner;
};

}  // namespace zintra
