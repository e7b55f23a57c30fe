/*
 * Runs one level from set-up to its win or exit. SetUp wires the board, clues, controls, hint
 * button and bus; strokes from either control then arrive at HandleStroke, go to LevelPlay, and
 * come back through the Show methods as effects. Update polls the model for completion and starts
 * PlayCompleteAsync, which records the win before anything is shown. _completing and the context's
 * isCompleted shut off strokes, the menu and a second completion. Leaving through the menu goes by
 * ExitGame, which saves a snapshot first.
 */
#include "features/nonogram_game/level/nonogram_game.h"

#include <algorithm>

#include "engine/audio/sound.h"
#include "engine/core/log.h"
#include "engine/device/clock.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/tweens.h"
#include "features/nonogram_game/input/control_layout.h"
#include "features/nonogram_game/menu/menu_popup.h"
#include "modules/framework/noticer.h"
#include "modules/localization/localized_text.h"
#include "modules/localization/text_form.h"
#include "modules/localization/text_mapper.h"

namespace zintra::nonogram {

namespace {

const eng::RegisterType<NonogramGame> registered;

// Seconds from the device's UTC clock; each stopwatch call here is given this same time base.
double Now() {
  return static_cast<double>(eng::TheDevice().clock->UtcNowMs()) / 1000.0;
}

void PlayEffect(const char* address) {
  if (auto* sound = eng::SharedSound()) sound->PlayEffect(address);
}

// The chrome's alpha, written to every group at once.
eng::Tween FadeChrome(std::vector<eng::Ref<eng::CanvasGroup>>& groups, float to, float duration) {
  // The first group's alpha is the start for them all, or 1 if there is none. The tween keeps its
  // own copy of the list and skips groups that have gone.
  float from = !groups.empty() && groups.front() ? groups.front()->alpha : 1;
  auto targets = groups;
  return eng::Tweens::Value(from, to, duration, [targets](float a) {
    for (auto& g : targets)
      if (g) g->alpha = a;
  });
}

}  // namespace

void NonogramGame::Describe(eng::TypeBuilder<NonogramGame>& t) {
  t.Base<eng::Component>()
      .Field<&NonogramGame::_boardOrigin>("boardOrigin", eng::Required)
      .Field<&NonogramGame::_boardView>("boardView", eng::Required)
      .Field<&NonogramGame::_boardEffectRoot>("boardEffectRoot", eng::Required)
      .Field<&NonogramGame::_clueLayer>("clueLayer", eng::Required)
      .Field<&NonogramGame::_fadeOutOnResult>("fadeOutOnResult")
      .Field<&NonogramGame::_wrongGuessBubblePopper>("wrongGuessBubblePopper", eng::Required)
      .Field<&NonogramGame::_touchControl>("touchControl", eng::Required)
      .Field<&NonogramGame::_crossControl>("crossControl", eng::Required)
      .Field<&NonogramGame::_hintButton>("hintButton", eng::Required)
      .Field<&NonogramGame::_hinter>("hinter", eng::Required)
      .Field<&NonogramGame::_bgAnchor>("bgAnchor")
      .Field<&NonogramGame::_boardPanel>("boardPanel")
      .Field<&NonogramGame::_titleText>("titleText")
      .Field<&NonogramGame::_progressText>("progressText")
      .Field<&NonogramGame::_menuButton>("menuButton")
      .Field<&NonogramGame::_mistakes>("mistakes");
}

// Call once, before play: it adds subscriptions without clearing earlier ones. The context is
// stored first because the handlers connected below depend on it.
void NonogramGame::SetUp(NonogramGameContext& context) {
  _context = &context;
  auto& model = context.Model();
  context.stopwatch->StartOrResume(Now());
  _play = std::make_unique<LevelPlay>(model, context.eventBus, *this);
  _subscriptions.push_back(
      context.eventBus.OnStroke.Connect([this](FillState m, Stroke s) { HandleStroke(m, s); }));

  const auto& config = context.boardLayout.config;
  auto& origin = static_cast<eng::RectTransform&>(_boardOrigin->GetTransform());
  origin.anchoredPosition = config.position;
  origin.SetDirty();
  if (_boardPanel) {
    // The panel holds the board and both clue strips, with a margin round them.
    auto& panel = static_cast<eng::RectTransform&>(_boardPanel->GetTransform());
    // Cells are 100 units before scaling: 15 cells at scale 0.5 make 750.
    const float board = config.scale * 100 * model.Level().Size();
    const float left = config.horizontalClueLayout.size.x, top = config.verticalClueLayout.size.y;
    // As wide a margin as the canvas leaves on both sides, up to 18.
    const float margin =
        std::max(0.0f, std::min({18.0f, config.position.x - left, 1080 - config.position.x - board}));
    // With the board at x = 300, 750 wide, and a clue strip of 280, the gaps are 20 and 30, so the
    // margin is the full 18 and the panel is 750 + 280 + 36 = 1066 wide. A strip of 290 leaves 10,
    // and the margin shrinks to that. A negative gap gives 0.
    panel.anchorMin = panel.anchorMax = panel.pivot = {0, 0};
    panel.anchoredPosition = {-left - margin, -margin};
    panel.sizeDelta = {board + left + 2 * margin, board + top + 2 * margin};
    panel.SetDirty();
  }
  // The title: the theme's name (the level's own only on a replay: it would give the picture away),
  // and how far into its theme this level is.
  const auto theme = context.themeLevelKey;
  // The cast gives null for a missing text as well as for one of another type, and either way the
  // title is left as it is.
  if (auto* title = dynamic_cast<loc::LocalizedText*>(_titleText.Get()))
    title->SetText(context.isReplay ? loc::TextMapper::Name(theme) : loc::TextMapper::Name(theme.theme));
  if (auto* progress = dynamic_cast<loc::LocalizedText*>(_progressText.Get()))
    progress->SetText(loc::TextFormBuilder(loc::TK(loc::NonogramGame::ThemeProgress_Format))
                          .Var(std::int32_t{theme.level})
                          .Var(std::int32_t{NonogramThemeKeyUtils::LevelCount(theme.theme)}));

  _boardView->GetTransform().SetLocalScale({config.scale, config.scale, 1});
  _boardView->Initialize(model.Board(), config.gridNormalThickness, config.gridBoldThickness,
                         context.Chipset());

  _clueLayer->GetObject().SetActive(false);
  _clueLayer->Initialize(config, context.Chipset(), model.Level().Blocks(), model.Blocks(), model.Lanes());
  _clueLayer->GetObject().SetActive(true);

  // Both controls are initialized before ChangeControlType, whose SetActive calls use the context
  // and level size stored here. Without stored options the level opens with touch.
  _touchControl->Initialize(context);
  _crossControl->Initialize(context, _clueLayer.Get());
  ChangeControlType(context.services.prefs ? context.services.prefs->ControlType()
                                           : NonogramControlType::Touch);

  // With no wallet the count is 0, so the button shows the ad badge.
  _hintButton->UpdateAmount(context.services.wallet ? context.services.wallet->HintItems() : 0);
  _hintButton->SetActive(Hints::IsHintLeft(model.Level(), model.Board()));
  _subscriptions.push_back(_hintButton->Button().clicked.Connect([this] { eng::Forget(UseHintAsync()); }));

  if (auto* counter = GetObject().GetInChildren<WrongGuessCounter>(true)) counter->Bind(context);
  if (_menuButton) _subscriptions.push_back(_menuButton->clicked.Connect([this] { OpenMenu(); }));
  // Kept in a member so that OnDestroy can take this level off the key stack without going through
  // the context.
  _backKeys = context.services.backKeys;
  if (_backKeys) _backKeys->Push(*this);
  _laneEffect = LaneCompleteEffectPlayer(_boardEffectRoot, model.LevelPtr(),
                                         context.Chipset()[ColorChip::Board_LaneCompleteEffect_Positive],
                                         context.Chipset()[ColorChip::Board_LaneCompleteEffect_Negative]);
  _subscriptions.push_back(context.eventBus.AfterFillCellWithStroke.Connect([](Stroke, bool laneCompleted) {
    PlayEffect("Sfx_Nonogram_Tick");
    // A stroke that completes a lane gets no light tap.
    if (!laneCompleted) eng::TheDevice().haptics.Impact(eng::HapticImpact::Light);
  }));
  // The first value delivered counts as the starting one and passes in silence, so a level resumed
  // with mistakes doesn't open with the wrong-guess sound. The flag lives in the lambda, hence
  // mutable.
  _subscriptions.push_back(model.WrongGuessCount().Subscribe([first = true](const int&) mutable {
    if (first) {
      first = false;
      return;
    }
    PlayEffect("Sfx_Nonogram_Wrong");
    eng::TheDevice().haptics.Notification(eng::HapticNotification::Warning);
  }));
}

void NonogramGame::OnDestroy() {
  if (_backKeys) _backKeys->Remove(*this);
  _backKeys.reset();
}

// Returns true even when it opens nothing, as while the key is blocked or the win is playing.
bool NonogramGame::InvokeFromKeyInput() {
  if (_context && _context->backKeyBlocked) return true;
  if (_context && !_context->isCompleted && !_completing) OpenMenu();
  return true;
}

void NonogramGame::OpenMenu() {
  auto* ctx = _context;
  if (!ctx || _menuOpen || _completing || ctx->isCompleted || !ctx->services.templates) return;
  _menuOpen = true;
  // Ends a drag or held button before the popup opens, so it can't go on writing once the menu
  // closes.
  ActiveControl().Cancel();
  auto& prefs = ctx->services.prefs;
  // Remembered so that the callback can tell what the player changed in the menu. Without stored
  // options the callback returns before comparing.
  const bool autoX = prefs ? prefs->AutoLaneX() : ctx->Model().autoLineX;
  const bool smart = prefs ? prefs->SmartClueCompletion() : false;
  // The callback may run after the level is gone, so it holds a reference it can test instead of a
  // bare this.
  eng::Ref<NonogramGame> self(*this);
  NonogramMenuPopup::Open(*ctx->services.templates, *ctx, *this,
                          [self, autoX, smart](std::optional<NonogramMenuGameExitType> exit) {
                            if (!self) return;
                            auto& game = *self.Get();
                            // Cleared before the exit choice is looked at, so each way of closing
                            // the menu lets it open again.
                            game._menuOpen = false;
                            if (exit) {
                              game.ExitGame(*exit == NonogramMenuGameExitType::Exit    ? MenuExit::Exit
                                            : *exit == NonogramMenuGameExitType::Reset ? MenuExit::Reset
                                                                                       : MenuExit::Restart);
                              return;
                            }
                            auto& p = game._context->services.prefs;
                            if (!p) return;
                            // Only a changed option is applied; closing the menu untouched leaves
                            // the clues and lanes alone.
                            if (p->AutoLaneX() != autoX) game.ChangeAutoLineX(p->AutoLaneX());
                            if (p->SmartClueCompletion() != smart)
                              game.ChangeSmartClueCompletion(p->SmartClueCompletion());
                          });
}

void NonogramGame::HandleStroke(FillState mode, Stroke stroke) {
  if (!_context || _completing) return;
  // A stroke for which LevelPlay returns true puts the hint nudge off by another 18 s; others let
  // the timer run on.
  if (_play->HandleStroke(mode, stroke) && _hintButton->GetObject().ActiveInHierarchy())
    _hintButton->RenewFocusTimer();
}

// Changes the view only; the model isn't written here.
void NonogramGame::ShowAutoCross(int cell) {
  _boardView->Fill(cell, FillState::Negative);
  _boardView->PlayFadeIn(cell, 0.15f);
}

void NonogramGame::ShowWrongGuess(Coord at, FillState mode) {
  _wrongGuessBubblePopper->Pop(*_context, at, mode);
  // One mistake ends the gesture: a drag or a held button would otherwise write on into the next
  // cells. The player has to press again.
  ActiveControl().Cancel();
}

void NonogramGame::ShowLaneCompleted(Lane lane, Coord from) {
  _clueLayer->PlayLaneCompleted(lane);
  eng::Forget(_laneEffect.PlayAsync(lane, from));
  PlayEffect("Sfx_Nonogram_LineDone");
}

IControl& NonogramGame::ActiveControl() {
  if (_controlType == NonogramControlType::Cross) return *_crossControl;
  return *_touchControl;
}

// Also stores the type in the player's options, including the call from SetUp. Both controls get
// SetActive, since switching one off also hides its guides and drops its gesture.
void NonogramGame::ChangeControlType(NonogramControlType type) {
  _controlType = type;
  if (_context->services.prefs) _context->services.prefs->SetControlType(type);
  _touchControl->SetActive(type == NonogramControlType::Touch);
  _crossControl->SetActive(type != NonogramControlType::Touch);
  // The screen makes room for the control now in use.
  auto& active = type == NonogramControlType::Touch ? _touchControl->GetObject() : _crossControl->GetObject();
  // The height passed is the one from the board's layout, not the current one, so offsets don't
  // add up over repeated switches. A control without a ControlLayout leaves the screen as it is.
  if (auto* layout = active.Get<ControlLayout>())
    ControlLayoutTargets::Apply(*layout, {_boardOrigin.Get(), _context->boardLayout.config.position.y,
                                          _titleText ? &_titleText->GetObject() : nullptr,
                                          _progressText ? &_progressText->GetObject() : nullptr,
                                          _mistakes.Get(), &_hintButton->GetObject()});
}

void NonogramGame::ChangeSmartClueCompletion(bool on) {
  _play->ChangeSmartClueCompletion(on);
  // Comes second because the clue layer is reset from the model's blocks, after LevelPlay has
  // dealt with the new setting.
  _clueLayer->ResetClueCompleted(_context->Level().Blocks(), _context->Model().Blocks());
}

void NonogramGame::Update(const eng::FrameTime&) {
  if (!_context || _completing || _context->isCompleted) return;
  // While completeBlockFlag is blocked a solved level waits, and the win starts on the first frame
  // after it clears.
  if (_context->Model().CheckLevelCompleted() && !_context->completeBlockFlag.IsBlocked())
    eng::Forget(PlayCompleteAsync());
}

// Between recording the win and setting the flags there is no co_await, so no stroke or second
// completion can come in between.
eng::Task<> NonogramGame::PlayCompleteAsync() {
  auto& ctx = *_context;
  const auto key = ctx.LevelKey();
  const int stars = NonogramStarCalculator::Calculate(ctx.Model().WrongGuesses(), key.difficulty);
  int oldStars = 0;
  // Peek leaves the stopwatch running: if the recording fails, play time, snapshot and flags are
  // untouched and the retry starts from the same state. Without a servant the level completes with
  // oldStars at 0.
  if (ctx.services.servant &&
      !ctx.services.servant->RecordWin(key, stars, ctx.stopwatch->Peek(Now()), oldStars)) {
    eng::LogError("NonogramGame: the win of {} could not be recorded; trying again", key.ToString());
    co_return;  // the next frame tries again
  }
  _completing = true;
  ctx.newStarCount = stars;
  ctx.oldStarCount = oldStars;
  _play->completed = true;
  ctx.isCompleted = true;
  // The stored time and the snapshot belong to an unfinished level, so they go only once the win
  // is recorded.
  ctx.stopwatch->StopAndDelete(Now());
  if (ctx.services.snapshots) ctx.services.snapshots->Delete(key);
  ActiveControl().Stop();
  _hintButton->SetActive(false);
  for (auto& g : _fadeOutOnResult)
    if (g) g->interactable = false;
  ctx.eventBus.OnGameCompleteStart.Emit();
  co_await eng::Delay(0.3);
  // The level can be torn down during a wait, so each co_await here is followed by this check
  // before members are used again.
  if (IsDestroyed()) co_return;
  PlayEffect("Sfx_Nonogram_Complete");
  FadeChrome(_fadeOutOnResult, 0.5f, 0.15f);
  const int n = ctx.Level().Size();
  auto [duration, margin] = CompleteWave::RecommendDurationAndMarginForGridSize(n);
  // The wave spreads from the last positive cell played, or from the middle if there is none: (7,
  // 7) on a board of 15.
  Coord centre = _play->LastPositive().value_or(Coord{n / 2, n / 2});
  eng::Forget(CompleteFx::PlayAsync(ctx.Model().LevelPtr(), _boardView, centre, duration, margin));
  // The wave runs on its own beside this. For a duration of 1 s the grid is gone at 0.7 s and the
  // last fade begins at 0.9 s, just before the wave ends.
  _boardView->PlayFadeOutGrid(duration * 0.7f);
  co_await eng::Delay(duration * 0.9);
  if (IsDestroyed()) co_return;
  // The callback gets its own list, and switches the groups off only when they have faded to 0.
  auto targets = _fadeOutOnResult;
  FadeChrome(_fadeOutOnResult, 0, 0.4f).OnComplete([targets] {
    for (auto& g : targets)
      if (g) g->GetObject().SetActive(false);
  });
  _boardView->PlayFadeInBoardFrame();
  co_await eng::Delay(0.3);
  if (IsDestroyed()) co_return;
  ctx.eventBus.OnGameCompleteDone.Emit();
  PlayEffect("Sfx_Nonogram_Tada");
}

void NonogramGame::ExitGame(MenuExit how) {
  auto& ctx = *_context;
  // The win has already deleted the stored time and snapshot; saving here would bring them back.
  if (ctx.isCompleted) return;
  ctx.stopwatch->StopAndYield(Now());
  // Reset saves a snapshot built from the level alone, without the moves played; the other two
  // save the board as it stands. Reset and Restart then both leave with the Restart mode. The save
  // comes before Exit, which hands control away.
  auto snapshot = how == MenuExit::Reset ? GameSnapshot(ctx.Level()) : ctx.Model().CreateSnapshot();
  if (ctx.services.snapshots) ctx.services.snapshots->Save(ctx.LevelKey(), snapshot.Bytes());
  auto mode = how == MenuExit::Exit ? (ctx.isReplayedFromGallery ? NonogramGameExitMode::GalleryInner
                                                                 : NonogramGameExitMode::Tower_LevelPlaying)
                                    : NonogramGameExitMode::Restart;
  if (ctx.services.exit) ctx.services.exit->Exit(ctx.LevelKey(), mode);
}

eng::Task<> NonogramGame::UseHintAsync() {
  auto& ctx = *_context;
  if (ctx.isCompleted) co_return;
  // A dimmed button still gets clicks, and this is where they end.
  if (!_hintButton->IsActive()) {
    Noticer::Show(loc::TextForm(loc::TK(loc::NonogramGame::Noti_NoHintLeft)));
    co_return;
  }
  const int n = ctx.Level().Size();
  std::vector<int> cells;
  // Fills cells with at most MaxCount(n) picks; the result says whether hints remain beyond them,
  // and decides at the end if the button comes back.
  bool more = Hints::SampleHints(ctx.Level(), ctx.Board(), cells, Hints::MaxCount(n));
  if (cells.empty()) {
    Noticer::Show(loc::TextForm(loc::TK(loc::NonogramGame::Noti_NoHintLeft)));
    _hintButton->SetActive(false);
    co_return;
  }
  // Switched off before the first wait: a tap during the refill or the reveal then stops at the
  // IsActive check and can't spend a second item.
  _hintButton->SetActive(false);
  auto wallet = ctx.services.wallet;
  if (!wallet) co_return;
  if (wallet->HintItems() == 0) {
    // The refill only brings the items: the player taps again to use one.
    bool refilled = co_await wallet->RefillAsync();
    if (IsDestroyed()) co_return;
    if (refilled) _hintButton->UpdateAmount(wallet->HintItems());
    // Back on whether or not the items came, so the player can try again.
    _hintButton->SetActive(true);
    co_return;
  }
  // On false no hint is shown and the button comes back with its count unchanged.
  if (!wallet->UseHintItem()) {
    _hintButton->SetActive(true);
    co_return;
  }
  _hintButton->UpdateAmount(wallet->HintItems());
  // The item is already spent and the count updated when the reveal starts.
  co_await _hinter->ApplyHintsWithEffectAsync(cells, ctx, _boardView);
  if (IsDestroyed()) co_return;
  // Switching it on also starts a new 18 s wait for the nudge; with no hints left it stays dimmed.
  if (more) _hintButton->SetActive(true);
}

}  // namespace zintra::nonogram
