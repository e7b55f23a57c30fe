/*
 * Shows a finished level's result and leads the player on from it. Show builds the panel and has
 * FillContent prepare it while inactive; PlayFlowAsync then lights the new stars and offers the
 * reward, or goes straight to the action buttons when there is none. Accepting the reward flies
 * the coins and ends at the same buttons, and Choose hands the chosen exit mode to the exit
 * service. Taps and the back key share these paths, gated by _acceptShown, _actionsShown and
 * _chosen. The panel can go away during a delay, so IsDestroyed or a Ref is tested afterwards.
 */
#include "features/nonogram_game/result/result_presenter.h"

#include <ctime>

#include "engine/audio/sound.h"
#include "engine/core/address_uses.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/render/image.h"
#include "engine/scene/rect_transform.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout_element.h"
#include "features/nonogram_game/level/nonogram_game_context.h"
#include "modules/game_models/user_data.h"
#include "modules/game_services/display_values.h"
#include "modules/game_services/save_flag.h"
#include "modules/localization/text_form.h"
#include "modules/localization/text_mapper.h"

namespace zintra::nonogram {

namespace {

const eng::RegisterType<NonogramResultPresenter> registered;
const eng::UsesAddresses uses("the nonogram result",
                              [] { return std::vector<std::string>{NonogramResultPresenter::kAddress}; });

void PlayEffect(const char* address) {
  if (auto* sound = eng::SharedSound()) sound->PlayEffect(address);
}

void SetActive(eng::Ref<eng::Object>& o, bool on) {
  if (o) o->SetActive(on);
}

// A button's entry: from 0.7 and clear, to full size with a little overshoot.
void Enter(eng::Object& button) {
  button.SetActive(true);
  // The start values are set in the same call as the activation, so the button is not first seen
  // at full size.
  button.GetTransform().SetLocalScale({0.7f, 0.7f, 1});
  eng::Tweens::Scale(button.GetTransform(), 1.0f, 0.4f).SetEase(eng::EaseType::OutBack);
  // A button without a CanvasGroup still grows, but does not fade.
  if (auto* group = button.Get<eng::CanvasGroup>()) {
    group->alpha = 0;
    eng::Tweens::Fade(*group, 1, 0.2f).SetEase(eng::EaseType::OutQuad);
  }
}

}  // namespace

// The code below relies on eng::Required and dereferences those fields directly, while the four
// optional ones at the end are tested, or their entries are, before use. Entries of the stars and
// coins lists may still be null and are skipped.
void NonogramResultPresenter::Describe(eng::TypeBuilder<NonogramResultPresenter>& t) {
  t.Base<eng::Component>()
      .Field<&NonogramResultPresenter::_levelName>("levelName", eng::Required)
      .Field<&NonogramResultPresenter::_themeProgress>("themeProgress", eng::Required)
      .Field<&NonogramResultPresenter::_stars>("stars", eng::Required)
      .Field<&NonogramResultPresenter::_wrongGuess>("wrongGuess", eng::Required)
      .Field<&NonogramResultPresenter::_wrongGuessText>("wrongGuessText", eng::Required)
      .Field<&NonogramResultPresenter::_reward>("reward", eng::Required)
      .Field<&NonogramResultPresenter::_coins>("coins", eng::Required)
      .Field<&NonogramResultPresenter::_accept>("accept", eng::Required)
      .Field<&NonogramResultPresenter::_actions>("actions", eng::Required)
      .Field<&NonogramResultPresenter::_normalGroup>("normalGroup", eng::Required)
      .Field<&NonogramResultPresenter::_nextLevelGroup>("nextLevelGroup", eng::Required)
      .Field<&NonogramResultPresenter::_goToTowerGroup>("goToTowerGroup", eng::Required)
      .Field<&NonogramResultPresenter::_backToGalleryGroup>("backToGalleryGroup", eng::Required)
      .Field<&NonogramResultPresenter::_progressGroup>("progressGroup", eng::Required)
      .Field<&NonogramResultPresenter::_progressText>("progressText", eng::Required)
      .Field<&NonogramResultPresenter::_goToTower>("goToTower", eng::Required)
      .Field<&NonogramResultPresenter::_playNext>("playNext", eng::Required)
      .Field<&NonogramResultPresenter::_nextLevel>("nextLevel", eng::Required)
      .Field<&NonogramResultPresenter::_goToTowerOnly>("goToTowerOnly", eng::Required)
      .Field<&NonogramResultPresenter::_backToGallery>("backToGallery", eng::Required)
      .Field<&NonogramResultPresenter::_replay>("replay", eng::Required)
      .Field<&NonogramResultPresenter::_pencilCost>("pencilCost", eng::Required)
      .Field<&NonogramResultPresenter::_goldWidget>("goldWidget", eng::Required)
      .Field<&NonogramResultPresenter::_goldValue>("goldValue", eng::Required)
      .Field<&NonogramResultPresenter::_thumbnailFrame>("thumbnailFrame", eng::Required)
      .Field<&NonogramResultPresenter::_share>("share")
      .Field<&NonogramResultPresenter::_shareRect>("shareRect")
      .Field<&NonogramResultPresenter::_shareBadges>("shareBadges")
      .Field<&NonogramResultPresenter::_hideOnShare>("hideOnShare");
}

// The order matters: the panel is placed inactive so that nothing shows before it is filled, and
// the flow starts last because it reads the _context, _slots and _plan that FillContent sets.
// Without a ResultRoot the panel goes directly under the context's object.
NonogramResultPresenter& NonogramResultPresenter::Show(eng::Templates& templates,
                                                       NonogramGameContext& context) {
  auto tree = templates.Build(kAddress, /*underRect=*/true);
  auto& presenter = tree->GetRequired<NonogramResultPresenter>();
  auto* root = context.GetObject().Find("ResultRoot");
  eng::Place(std::move(tree), root ? root : &context.GetObject(), nullptr, {}, eng::Activation::Inactive);
  presenter.FillContent(context);
  presenter.GetObject().SetActive(true);
  presenter.MoveBoardIntoFrame(context);
  eng::Forget(presenter.PlayFlowAsync());
  return presenter;
}

// Slides and scales the board from where it stands into the thumbnail frame over half a second. A
// missing board or parent leaves everything as it is, and the tween does nothing once one of its
// three objects is gone.
void NonogramResultPresenter::MoveBoardIntoFrame(NonogramGameContext& context) {
  auto* board = context.GetObject().Find("BoardOrigin/BoardView");
  auto* parent = board ? board->Parent() : nullptr;
  if (!parent) return;
  // The board's origin is its bottom-left corner, as the frame's pivot is; its place is laid out from
  // its anchored position in its parent's units.
  auto& rect = static_cast<eng::RectTransform&>(board->GetTransform());
  const float side = static_cast<eng::RectTransform&>(_thumbnailFrame->GetTransform()).sizeDelta.x;
  // The board measures 100 units a cell at scale 1, so a frame 300 wide and 15 cells a side give
  // 300 / 1500 = 0.2. Only the frame's width is read, which presumes a square.
  const float to = side / (100.0f * static_cast<float>(context.Level().Size()));
  const float from = rect.LocalScale().x;
  const glm::vec2 fromPos = rect.anchoredPosition;
  eng::Ref<eng::Object> boardRef(*board), frame(*_thumbnailFrame), parentRef(*parent);
  eng::Tweens::Value(0, 1, 0.5f, [boardRef, frame, parentRef, fromPos, from, to](float k) {
    if (!boardRef || !frame || !parentRef) return;
    auto& r = static_cast<eng::RectTransform&>(boardRef->GetTransform());
    // Worked out anew at each step, so the board still arrives if the frame or the parent moves
    // meanwhile. The 1 in the fourth component makes it a point, so the matrix's translation
    // applies.
    const glm::vec4 target =
        parentRef->GetTransform().WorldToLocal() * glm::vec4(frame->GetTransform().Position(), 1);
    const float s = from + (to - from) * k;
    r.SetLocalScale({s, s, 1});
    r.anchoredPosition = fromPos + (glm::vec2(target) - fromPos) * k;
    r.SetDirty();
  }).SetEase(eng::EaseType::OutQuad);
}

// The handlers capture a bare this, so their connections are kept in _subscriptions, which
// OnDestroy clears.
void NonogramResultPresenter::Connect(eng::Ref<Clickable>& button, std::function<void()> onClick) {
  _subscriptions.push_back(button->clicked.Connect(std::move(onClick)));
}

// Meant to run once per panel, before the flow: a second call would connect every button again and
// push the back key handler twice.
void NonogramResultPresenter::FillContent(NonogramGameContext& context) {
  _context = &context;
  _contextRef = eng::Ref<NonogramGameContext>(context);
  const auto key = context.LevelKey();
  const auto theme = context.themeLevelKey;
  _levelName->SetText(loc::TextMapper::Name(theme));
  _themeProgress->SetText(loc::TextFormBuilder(loc::TK(loc::NonogramGame::ThemeProgress_Format))
                              .Var(std::int32_t{theme.level})
                              .Var(std::int32_t{NonogramThemeKeyUtils::LevelCount(theme.theme)}));
  // Only the stars held before this play are lit here; PlayEarnStarAsync brings in the new ones.
  for (int i = 0; i < static_cast<int>(_stars.size()); ++i) SetActive(_stars[i], i < context.oldStarCount);
  const bool perfect = context.newStarCount == 3;
  _wrongGuess->SetActive(!perfect);
  // The whole form: the text has not woken yet to take its key.
  _wrongGuessText->SetText(loc::TextFormBuilder(loc::TK(loc::NonogramGame::WrongGuess_Format))
                               .Var(std::int32_t{context.Model().WrongGuesses()}));

  _slots = ResultRewardSlots::For(key.difficulty, context.oldStarCount, context.newStarCount);
  const auto& chipset = context.Chipset();
  for (int i = 0; i < static_cast<int>(_coins.size()); ++i) {
    auto& coin = _coins[i];
    if (!coin) continue;
    coin->GetObject().SetActive(i < _slots.slotCount);
    // Twelve slots of a hard level share the row that five slots of a normal one fill.
    const float size = _slots.slotCount > 5 ? 64.0f : 120.0f;
    static_cast<eng::RectTransform&>(coin->GetTransform()).sizeDelta = {size, size};
    if (auto* element = coin->GetObject().Get<eng::LayoutElement>())
      element->preferredWidth = element->preferredHeight = size;
    // A slot this level is not worth is a blank in the board's colour.
    coin->SetColor(_slots.IsBlank(i) ? chipset[ColorChip::Reward_Slot] : eng::Color{1, 1, 1, 1});
    coin->SetMaterial(nullptr);
    if (auto* mark = coin->GetObject().Find("Mark")) mark->SetActive(_slots.IsMarked(i));
  }
  // All three stages start hidden. PlayFlowAsync shows the reward and its button,
  // ShowActionButtonsAsync the actions.
  _reward->GetObject().SetActive(false);
  _accept->GetObject().SetActive(false);
  _actions->GetObject().SetActive(false);

  // The plan also weighs the player's progress in the other difficulty; without user data it is
  // given 0.
  NonogramLevelIndex otherNext = 0;
  if (context.services.data) {
    const auto other = NonogramDifficultyUtils::IsNormal(key.difficulty) ? NonogramDifficulty::Hard
                                                                         : NonogramDifficulty::Normal;
    otherNext = context.services.data->NonogramProgress[other];
  }
  _plan = ResultActionPlan::For(key, context.isReplay, context.isReplayedFromGallery, perfect, otherNext);
  _replay->GetObject().SetActive(_plan.showReplayButton);
  _pencilCost->SetValue(std::to_string(NonogramDifficultyUtils::UnlockCostPencils(key.difficulty)));
  // The shown gold lags the wallet: it is what the player had before this win, and counts up as
  // the coins land.
  if (context.services.shown) _shownGold = context.services.shown->Gold.Value();
  _goldValue->SetValue(std::to_string(_shownGold));
  _goldWidget->SetActive(false);

  Connect(_accept, [this] { eng::Forget(AcceptRewardAsync()); });
  // The mode is worked out at the click, not here, because _progressible is set only later, in
  // ShowActionButtonsAsync.
  Connect(_goToTower, [this] { Choose(_plan.GoToTowerMode(_progressible)); });
  Connect(_goToTowerOnly, [this] { Choose(_plan.GoToTowerMode(_progressible)); });
  Connect(_playNext, [this] { Choose(NonogramGameExitMode::PlayNextLevel); });
  Connect(_nextLevel, [this] { Choose(NonogramGameExitMode::PlayNextLevel); });
  Connect(_backToGallery, [this] { Choose(NonogramGameExitMode::GalleryInner); });
  Connect(_replay, [this] { Choose(NonogramGameExitMode::Replay); });
  if (_share) {
    _share->GetObject().SetActive(false);  // this edition shares nothing from the result
    Connect(_share, [this] { ShareResult(); });
  }
  if (_shareBadges) _shareBadges->SetActive(false);
  // Kept in a member so that OnDestroy can unregister without reaching through the context.
  _backKeys = context.services.backKeys;
  if (_backKeys) _backKeys->Push(*this);
}

// Hides what the picture should not show, asks for the next frame, and puts everything back in the
// capture callback. done hears false at once when sharing cannot start, otherwise whether the
// picture was handed over.
void NonogramResultPresenter::ShareResult(std::function<void(bool)> done) {
  auto share = _context ? _context->services.share : nullptr;
  auto* rect = _shareRect ? dynamic_cast<eng::RectTransform*>(&_shareRect->GetTransform()) : nullptr;
  // A second share during the first would record the hidden objects as inactive and the actions'
  // alpha as 0, and its restore would then leave them hidden. _sharing keeps the two apart.
  if (!share || !rect || _sharing) {
    if (done) done(false);
    return;
  }
  _sharing = true;
  // Left out of the picture: the buttons and the money; the badges come in.
  struct Hidden {
    eng::Ref<eng::Object> object;
    bool wasActive;
  };
  // Shared because the callback outlives this call. The earlier state is stored so that an object
  // already off stays off. An object must be hidden only once: a second entry would record it as
  // inactive, and restoring in order would end with that.
  auto hidden = std::make_shared<std::vector<Hidden>>();
  auto hide = [&](eng::Object* o) {
    if (!o) return;
    hidden->push_back({eng::Ref<eng::Object>(*o), o->ActiveSelf()});
    o->SetActive(false);
  };
  hide(_goldWidget.Get());
  hide(_replay ? &_replay->GetObject() : nullptr);
  for (auto& o : _hideOnShare) hide(o.Get());
  const float actionsAlpha = _actions->alpha;
  _actions->alpha = 0;
  if (_shareBadges) _shareBadges->SetActive(true);
  const PixelRect area = share->OnFrame(*rect);
  eng::Ref<NonogramResultPresenter> self(*this);
  share->CaptureNextFrame([self, share, area, hidden, actionsAlpha, done](const eng::Image& frame) {
    bool written = false;
    // Cropping, encoding and sharing may throw; the exception is caught here so that the restore
    // below still runs, and written stays false.
    try {
      const auto picture = SharePicture::Crop(frame, area);
      const auto& clock = *eng::TheDevice().clock;
      // The offset is added first, so gmtime_r yields local wall time: 23:30 UTC with an offset of
      // 7200 seconds becomes 01:30 on the next day.
      const std::time_t at = static_cast<std::time_t>(clock.UtcNowMs() / 1000 + clock.LocalOffsetSeconds());
      std::tm local{};
      gmtime_r(&at, &local);
      share->Share(SharePicture::FileName(local), eng::EncodePngRgb(picture));
      written = true;
    } catch (const std::exception& e) {
      eng::LogError("ShareUtils: {}", e.what());
    }
    // The result comes back whatever happened.
    for (auto& h : *hidden)
      if (h.object) h.object->SetActive(h.wasActive);
    // The panel may be gone by the time the frame arrives. The hidden objects have Refs of their
    // own and are restored either way.
    if (self) {
      auto& presenter = *self.Get();
      presenter._actions->alpha = actionsAlpha;
      if (presenter._shareBadges) presenter._shareBadges->SetActive(false);
      presenter._sharing = false;
    }
    if (done) done(written);
  });
}

void NonogramResultPresenter::OnDestroy() {
  if (_backKeys) _backKeys->Remove(*this);
  _backKeys.reset();
  _subscriptions.clear();
}

// The stars play alongside, not awaited. With a reward to give, this flow ends once the accept
// button is up, and AcceptRewardAsync carries on from a tap or the back key.
eng::Task<> NonogramResultPresenter::PlayFlowAsync() {
  if (_context->oldStarCount < _context->newStarCount) eng::Forget(PlayEarnStarAsync());
  if (_slots.additionalReward <= 0) {
    co_await ShowActionButtonsAsync();
    co_return;
  }
  _reward->GetObject().SetActive(true);
  _goldWidget->SetActive(true);
  co_await eng::Delay(0.3);
  if (IsDestroyed()) co_return;
  _accept->GetObject().SetActive(true);
  // Set only now, so the back key does nothing during the delay before the button appears.
  _acceptShown = true;
}

// Lights the stars from the old count up to the new one. Going from 1 to 3, stars 1 and 2 start
// 0.15 seconds apart and overlap, as each takes 0.6 seconds to shrink into place.
eng::Task<> NonogramResultPresenter::PlayEarnStarAsync() {
  co_await eng::NextFrame();
  for (int i = _context->oldStarCount; i < _context->newStarCount; ++i) {
    if (IsDestroyed()) co_return;
    // at() throws when the index is past the list, so newStarCount must not exceed the number of
    // stars.
    auto& star = _stars.at(static_cast<std::size_t>(i));
    if (!star) continue;
    star->SetActive(true);
    star->GetTransform().SetLocalScale({3, 3, 1});
    eng::Tweens::Scale(star->GetTransform(), 1.0f, 0.6f).SetEase(eng::EaseType::OutQuad);
    if (auto* group = star->Get<eng::CanvasGroup>()) {
      group->alpha = 0;
      eng::Tweens::Fade(*group, 1, 0.6f).SetEase(eng::EaseType::OutQuad);
    }
    PlayEffect("Sfx_Nonogram_ResultStar");
    co_await eng::Delay(0.15);
  }
  PlayEffect("Sfx_Nonogram_Applause");
}

eng::Task<> NonogramResultPresenter::AcceptRewardAsync() {
  // Once a show: the button goes at the first tap, and the back key only starts it while shown.
  if (!_acceptShown) co_return;
  // Cleared before the first wait, so a second tap or key press in the same frame finds it false.
  _acceptShown = false;
  _accept->GetObject().SetActive(false);
  co_await eng::NextFrame();
  const int n = _slots.additionalReward;
  auto& panel = GetObject();
  // Read once for all the coins, so the gold widget should stay put while they fly. Without an
  // Icon child they aim at the widget itself.
  const glm::vec3 target = _goldWidget->Find("Icon") ? _goldWidget->Find("Icon")->GetTransform().Position()
                                                     : _goldWidget->GetTransform().Position();
  for (int i = 0; i < n && !IsDestroyed(); ++i) {
    // Slots paid for earlier come first: with an old reward of 2 and 3 more coins, slots 2, 3 and
    // 4 are used. A slot without a coin image is passed over and adds nothing to the shown gold.
    const int slot = _slots.oldReward + i;
    if (slot >= static_cast<int>(_coins.size()) || !_coins[slot]) continue;
    auto& coin = _coins[slot]->GetObject();
    if (auto* mark = coin.Find("Mark")) {
      mark->SetActive(true);
      mark->GetTransform().SetLocalScale({0, 0, 1});
      eng::Tweens::Scale(mark->GetTransform(), 1.0f, 0.3f).SetEase(eng::EaseType::OutBack);
    }
    // A coin flies from the slot to the gold widget, and the widget counts it as it lands.
    auto flying = eng::Object::Create("FlyingCoin", true);
    auto& image = flying->Add<eng::SpriteImage>();
    image.SetSprite(_coins[slot]->GetSprite());
    image.raycastTarget = false;
    static_cast<eng::RectTransform&>(flying->GetTransform()).sizeDelta = {84, 84};
    eng::Object& coinObj = eng::Place(std::move(flying), &panel, nullptr, {}, eng::Activation::Active);
    const glm::vec3 from = coin.GetTransform().Position();
    coinObj.GetTransform().SetPosition(from);
    eng::Ref<eng::Object> coinRef(coinObj);
    eng::Ref<NonogramResultPresenter> self(*this);
    // Coin i is made about 0.1 * i seconds into the loop, and the shrinking delay cancels that, so
    // the coins leave together and land one after another. With three coins the delays are 0.4,
    // 0.3 and 0.2 and the durations 0.9, 1.0 and 1.1: all leave at about 0.4 seconds and land at
    // about 1.3, 1.4 and 1.5.
    const float delay = 0.2f + 0.1f * float(n - 1 - i), duration = 0.9f + 0.1f * float(i);
    eng::Tweens::Value(0, 1, duration,
                       [coinRef, from, target](float t) {
                         if (coinRef) coinRef->GetTransform().SetPosition(from + (target - from) * t);
                       })
        .SetDelay(delay)
        .SetEase(eng::EaseType::InOutQuad)
        .OnComplete([coinRef, self] {
          // The coin is removed first, even when the presenter is already gone and there is
          // nothing left to count.
          if (coinRef) coinRef->Destroy();
          if (!self) return;
          // The panel's own count and the shared shown gold each advance once per landing: from
          // 120, three coins show 121, 122 and 123.
          self->_shownGold += 1;
          self->_goldValue->SetValue(std::to_string(self->_shownGold));
          if (self->_context && self->_context->services.shown)
            self->_context->services.shown->IncreaseGold();
          PlayEffect("Sfx_CoinEarn");
          eng::TheDevice().haptics.Selection();
        });
    co_await eng::Delay(0.1);
  }
  // A fixed pause, not tied to the landings, which count themselves in OnComplete.
  co_await eng::Delay(1.5);
  if (IsDestroyed()) co_return;
  co_await eng::Delay(0.28);
  if (IsDestroyed()) co_return;
  // Listeners hear of the reward while it is still on screen, before it fades and the action
  // buttons come.
  _context->eventBus.OnAfterReceiveReward.Emit();
  eng::Tweens::Fade(*_reward, 0, 0.3f);
  co_await eng::Delay(0.3);
  if (IsDestroyed()) co_return;
  _reward->GetObject().SetActive(false);
  // Restored only after the object is off, so the faded group does not flash back.
  _reward->alpha = 1;
  co_await ShowActionButtonsAsync();
}

// The last stage, reached directly when there is no reward and after the coins otherwise. It turns
// every group off and then shows the one the plan names.
eng::Task<> NonogramResultPresenter::ShowActionButtonsAsync() {
  if (_plan.clearTutorialFlag && _context->services.data) {
    // The flag lives outside the transactions; the save must still learn that it changed.
    _context->services.data->FlagList.Unset(FlagKey::NonogramTutorial);
    if (_context->services.saveFlag) _context->services.saveFlag->IsDirty = true;
  }
  _normalGroup->SetActive(false);
  _nextLevelGroup->SetActive(false);
  _goToTowerGroup->SetActive(false);
  _backToGalleryGroup->SetActive(false);
  _progressGroup->SetActive(false);
  // Read only when Resolve returns true. Otherwise _progressible keeps its value and the texts
  // stay as they are.
  TowerProgressibleType type{};
  if (_plan.group == ResultActionGroup::Normal && _context->services.progress &&
      _context->services.progress->Resolve(type)) {
    _progressible = type;
    _progressText->SetText(type == TowerProgressibleType::NewCat
                               ? loc::TK(loc::NonogramResult::Result_CanBuyNewBoxKey)
                               : loc::TK(loc::NonogramResult::Result_CanBuyRequestedStuff));
  }
  // Needed here too: without a reward, nothing has shown the widget yet.
  _goldWidget->SetActive(true);
  co_await eng::Delay(0.3);
  if (IsDestroyed()) co_return;
  _actions->GetObject().SetActive(true);
  // From here the back key makes a choice, even while the buttons are still coming in.
  _actionsShown = true;
  switch (_plan.group) {
    case ResultActionGroup::Normal: {
      _normalGroup->SetActive(true);
      // Both are switched off inside their visible group so that Enter can bring them in one by
      // one, the second 0.06 seconds after the first.
      _goToTower->GetObject().SetActive(false);
      _playNext->GetObject().SetActive(false);
      co_await eng::Delay(0.3);
      if (IsDestroyed()) co_return;
      Enter(_goToTower->GetObject());
      if (_progressible) _progressGroup->SetActive(true);
      co_await eng::Delay(0.06);
      if (IsDestroyed()) co_return;
      Enter(_playNext->GetObject());
      break;
    }
    case ResultActionGroup::NextLevel:
      _nextLevelGroup->SetActive(true);
      break;
    case ResultActionGroup::GoToTower:
      _goToTowerGroup->SetActive(true);
      break;
    case ResultActionGroup::BackToGallery:
      _backToGalleryGroup->SetActive(true);
      break;
  }
}

// The first choice wins and further ones are ignored for 0.7 seconds. After that the panel, if it
// is still there, takes a choice again whether or not the exit began.
void NonogramResultPresenter::Choose(NonogramGameExitMode mode) {
  if (_chosen || !_contextRef) return;
  _chosen = true;
  // A start that fails before the veil (too few pencils, no ad) leaves the result as it was.
  eng::Ref<NonogramResultPresenter> self(*this);
  // The Ref is passed as a parameter, not captured: a coroutine copies its parameters into its
  // frame, while captures would die with this temporary lambda at the first suspension.
  eng::Forget([](eng::Ref<NonogramResultPresenter> self) -> eng::Task<> {
    co_await eng::Delay(0.7);
    if (self) self->_chosen = false;
  }(self));
  if (_context->services.exit) _context->services.exit->Exit(_context->LevelKey(), mode);
}

// While the coins fly both flags are false, so the key is taken without effect. Otherwise it does
// what the accept button or the plan's main action would do.
bool NonogramResultPresenter::InvokeFromKeyInput() {
  // The result always takes the key; with nothing to accept or choose yet it does nothing.
  if (_acceptShown) {
    eng::Forget(AcceptRewardAsync());
  } else if (_actionsShown) {
    Choose(_plan.MainMode(_progressible));
  }
  return true;
}

}  // namespace zintra::nonogram
