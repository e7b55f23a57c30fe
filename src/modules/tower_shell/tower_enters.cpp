/*
 * Makes the enter for a TowerEnterType and hands it the services it needs. A flow calls Prepare
 * with the reservation's argument, and EnterAsync later uses up what Prepare stored. The shop and
 * gallery enters wait for what they open, while the others start their follow-up and complete at
 * once. A null service is a normal case that each enter handles itself.
 */
#include "modules/tower_shell/tower_enters.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace zintra {

namespace {

void Missing(std::string_view enter, std::string_view what) {
  eng::LogWarning("[{}] the scene has no {}; the tower is entered without it", enter, what);
}

// Prepare decides whether the interior guide follows, and EnterAsync acts on that decision without
// asking again. Missing follow-ups simply mean the default mode, with no warning.
class TowerEnterFromLevelComplete final : public ITowerEnter {
 public:
  explicit TowerEnterFromLevelComplete(std::shared_ptr<ITowerFollowUps> followUps)
      : _followUps(std::move(followUps)) {}
  void Prepare(std::int32_t) override {
    // The personalised-ad consent is never asked on a tower enter in this edition.
    _mode = _followUps && _followUps->ShouldShowInteriorGuide() ? Mode::InteriorShopGuide : Mode::Default;
  }
  eng::Task<> EnterAsync() override {
    // Taking the mode out makes each Prepare good for one enter; a second enter without a new
    // Prepare throws. The guide mode is only ever chosen with _followUps present, so it is used
    // below without a check.
    const Mode mode = std::exchange(_mode, Mode::Invalid);
    if (mode == Mode::Invalid) throw std::logic_error("TowerEnter_FromLevelComplete entered without Prepare");
    // The guide runs on its own; the enter does not wait for it.
    if (mode == Mode::InteriorShopGuide) (void)_followUps->RunInteriorShopGuideAsync();
    co_return;
  }
  std::string_view Name() const override { return "TowerEnter_FromLevelComplete"; }

 private:
  enum class Mode { Invalid, Default, InteriorShopGuide };
  std::shared_ptr<ITowerFollowUps> _followUps;
  Mode _mode = Mode::Invalid;
};

// Opens the interior shop for the cat given in the reservation and points the camera at that cat's
// floor.
class TowerEnterInteriorShop final : public ITowerEnter {
 public:
  explicit TowerEnterInteriorShop(std::shared_ptr<IInteriorShopStarter> starter)
      : _starter(std::move(starter)) {}
  // Only the low byte names the cat: 0x0105 gives 5.
  void Prepare(std::int32_t argument) override { _cat = static_cast<CatType>(argument & 0xFF); }
  // Has to be asked between Prepare and EnterAsync, since entering sets the cat back to Invalid.
  bool ResolveFocusTarget(TowerCameraTarget& target) override {
    target = TowerCameraTarget::Cat(_cat);
    return true;
  }
  eng::Task<> EnterAsync() override {
    // The cat is taken before the wait, so a Prepare that comes while the shop is open keeps its
    // new value.
    const CatType cat = std::exchange(_cat, CatType::Invalid);
    if (!_starter) {
      Missing(Name(), "interior shop");
      co_return;
    }
    co_await _starter->StartAsync(cat);
  }
  std::string_view Name() const override { return "TowerEnter_InteriorShop"; }

 private:
  std::shared_ptr<IInteriorShopStarter> _starter;
  CatType _cat = CatType::Invalid;
};

// Opens the gallery at the level packed into the reservation's argument and completes when the
// opener's task does.
class TowerEnterGalleryInner final : public ITowerEnter {
 public:
  explicit TowerEnterGalleryInner(std::shared_ptr<INonogramGalleryPopupOpener> opener)
      : _opener(std::move(opener)) {}
  void Prepare(std::int32_t argument) override {
    // The low 16 bits hold the flat level key, so 0x12345 is read as 0x2345; the key is then
    // converted to the theme and level form the gallery takes.
    _level =
        NonogramLevelConverter::ToThemeLevelKey(NonogramLevelKey::Unflat(std::uint16_t(argument & 0xFFFF)));
  }
  eng::Task<> EnterAsync() override {
    const NonogramThemeLevelKey level = std::exchange(_level, {});
    if (!_opener) {
      Missing(Name(), "gallery");
      co_return;
    }
    co_await _opener->OpenAsync(level);
  }
  std::string_view Name() const override { return "TowerEnter_NonogramGalleryInner"; }

 private:
  std::shared_ptr<INonogramGalleryPopupOpener> _opener;
  NonogramThemeLevelKey _level{};
};

// Keeps nothing between Prepare and EnterAsync, so it can be entered repeatedly.
class TowerEnterWaitForUpdate final : public ITowerEnter {
 public:
  explicit TowerEnterWaitForUpdate(std::shared_ptr<IWaitForUpdateNotice> notice)
      : _notice(std::move(notice)) {}
  void Prepare(std::int32_t) override {}
  eng::Task<> EnterAsync() override {
    // The notice waits for the veil on its own: the enter completes while the veil is still up.
    if (_notice)
      (void)_notice->ShowAfterVeilAsync();
    else
      Missing(Name(), "update notice");
    co_return;
  }
  std::string_view Name() const override { return "TowerEnter_WaitForUpdate"; }

 private:
  std::shared_ptr<IWaitForUpdateNotice> _notice;
};

// Starts the purchase cut-scene without waiting for it, so the tower's enter is over while the
// cut-scene may still run.
class TowerEnterPurchased final : public ITowerEnter {
 public:
  explicit TowerEnterPurchased(std::shared_ptr<ITowerFollowUps> followUps)
      : _followUps(std::move(followUps)) {}
  void Prepare(std::int32_t) override {}
  eng::Task<> EnterAsync() override {
    if (_followUps)
      (void)_followUps->RunPurchaseLongtakeAsync();
    else
      Missing(Name(), "purchase cut-scene");
    co_return;
  }
  std::string_view Name() const override { return "TowerEnter_IAPPurchased"; }

 private:
  std::shared_ptr<ITowerFollowUps> _followUps;
};

}  // namespace

TowerEnterProvider::TowerEnterProvider(TowerEnterServices services)
    : _services(std::move(services)), _empty(std::make_shared<TowerEnterEmpty>()) {}

TowerEnterProvider::TowerEnterProvider(std::function<TowerEnterServices()> resolve)
    : _resolve(std::move(resolve)), _empty(std::make_shared<TowerEnterEmpty>()) {}

// The resolver is emptied as it is taken, so it runs on the first call only; later calls return
// the stored services. With the other constructor there is no resolver and the given services are
// used as they are.
TowerEnterServices& TowerEnterProvider::Services() {
  if (_resolve) _services = std::exchange(_resolve, {})();
  return _services;
}

// Three of the enters are made on first use and kept, so callers asking for the same type share
// one object, and a later Prepare replaces what an earlier one stored.
std::shared_ptr<ITowerEnter> TowerEnterProvider::Provide(TowerEnterType type) {
  switch (type) {
    case TowerEnterType::Empty:
      return _empty;
    case TowerEnterType::FromLevelComplete:
      if (!_fromLevelComplete)
        _fromLevelComplete = std::make_shared<TowerEnterFromLevelComplete>(Services().followUps);
      return _fromLevelComplete;
    case TowerEnterType::InteriorShop:
      if (!_interiorShop) _interiorShop = std::make_shared<TowerEnterInteriorShop>(Services().interiorShop);
      return _interiorShop;
    case TowerEnterType::NonogramGalleryInner:
      if (!_galleryInner) _galleryInner = std::make_shared<TowerEnterGalleryInner>(Services().gallery);
      return _galleryInner;
    case TowerEnterType::WaitForUpdate:
      // The update and purchase enters hold no reservation state and are made new for each
      // request.
      return std::make_shared<TowerEnterWaitForUpdate>(Services().updateNotice);
    case TowerEnterType::IAPPurchased:
      return std::make_shared<TowerEnterPurchased>(Services().followUps);
  }
  // Reached by a number cast to the enumeration that matches no case, such as 6.
  throw std::out_of_range(fmt::format("enterType: {} is not a tower enter", static_cast<int>(type)));
}

}  // namespace zintra
