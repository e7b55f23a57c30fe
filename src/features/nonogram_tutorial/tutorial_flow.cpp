/*
 * Gives a freshly built level its lesson. The add-on picks a mode and hangs an inactive layer
 * under the level, SetUp wires the flow to it, and only then is the layer activated, because Start
 * destroys a layer that has no context. Start branches on the mode: the buttons' explanation, or
 * an opening script now and a closing one after the reward. Both scripts share one stage, built on
 * first use. The level can go during any wait, so the coroutines copy what they need beforehand
 * and check their weak references afterwards.
 */
#include "features/nonogram_tutorial/tutorial_flow.h"

#include "engine/core/log.h"
#include "engine/scene/rect_transform.h"
#include "engine/tasks/scheduler.h"
#include "features/nonogram_tutorial/action_button_tutorial.h"
#include "features/nonogram_tutorial/tutorial_command_player.h"
#include "lib/container/container.h"
#include "lib/container/installers.h"
#include "modules/framework/global_popup_opener.h"
#include "modules/framework/scene_object_registry.h"
#include "modules/game_base/game_values.h"
#include "modules/game_models/user_data.h"
#include "modules/game_services/save_flag.h"
#include "modules/game_services/user_pref.h"
#include "modules/localization/text_form.h"
#include "modules/scenario/cat_scenario.h"
#include "modules/scenario/dialog/dialog_panel_simple.h"
#include "modules/scenario/dialog/dialog_singleton.h"
#include "modules/scenario/scenario_player.h"
#include "modules/scenario/scenario_texts.h"

namespace zintra::nonogram {

namespace {

const eng::RegisterType<NonogramTutorialFlow> registered;

// Where the lesson's dialog box stands: at the foot of the screen, over the dimmed buttons and clear
// of the board and its clues.
constexpr const char* kDialogAnchor = "Anchor_Bottom";

template <typename T>
std::shared_ptr<T> SceneOwned(T& object) {
  // The aliasing constructor with an empty owner gives a non-null pointer that counts no
  // references and deletes nothing. The container can then hand out scene objects as shared
  // pointers while the scene still owns them, so the object has to outlive every use of the
  // pointer.
  return std::shared_ptr<T>(std::shared_ptr<void>(), &object);
}

eng::CanvasGroup* ActionButtonsOf(eng::Object& activity) {
  auto* controls = activity.Find("Controls");
  return controls ? controls->Get<eng::CanvasGroup>() : nullptr;
}

}  // namespace

// The lesson's own services, in a container under the game's: its scenario player with the board's
// command player, the simple dialog, the scripts. Held by every run that uses them, so they outlive
// the level until that run has ended.
struct NonogramTutorialFlow::Stage {
  // Declared first and so destroyed last: the pointers below let go of their services before the
  // container goes.
  std::unique_ptr<wirra::Container> container;
  std::shared_ptr<scenario::ScenarioPlayer> player;
  std::shared_ptr<scenario::ScenarioTexts> texts;
  // Null until an opening script has run. A stage built for the closing script alone does without
  // it.
  std::shared_ptr<NonogramScenarioCommandPlayer> commands;
};

// Null arguments are dropped, so a level without the buttons or the menu simply has less to dim or
// hide.
TutorialLayoutSetup::TutorialLayoutSetup(eng::CanvasGroup* actionButtons, std::vector<eng::Object*> hidden) {
  if (actionButtons) _actionButtons = eng::Ref<eng::CanvasGroup>(*actionButtons);
  for (auto* o : hidden)
    if (o) _hidden.emplace_back(*o);
}

void TutorialLayoutSetup::Apply() {
  if (auto* group = _actionButtons.Get()) {
    group->interactable = false;
    group->alpha = 0.6f;
  }
  for (auto& o : _hidden)
    if (o) o->SetActive(false);
}

// Writes fixed values, not the ones Apply found, so the result is the same when it runs twice or
// without an Apply before it.
void TutorialLayoutSetup::Revert() {
  if (auto* group = _actionButtons.Get()) {
    group->interactable = true;
    group->alpha = 1;
  }
  for (auto& o : _hidden)
    if (o) o->SetActive(true);
}

void NonogramTutorialFlow::Describe(eng::TypeBuilder<NonogramTutorialFlow>& t) {
  t.Base<eng::Component>()
      .Field<&NonogramTutorialFlow::_skipButton>("skipButton", eng::Required)
      .Field<&NonogramTutorialFlow::_dialogRoot>("dialogRoot", eng::Required)
      .Field<&NonogramTutorialFlow::_dimmedLayer>("dimmedLayer", eng::Required);
}

void NonogramTutorialFlow::SetUp(NonogramGameContext& context, TutorialMode mode,
                                 NonogramTutorialServices services) {
  // The plain pointer serves while the flow lives. The reference beside it is what coroutines
  // copy, to learn after a wait whether the level still exists.
  _context = &context;
  _alive = eng::Ref<NonogramGameContext>(context);
  _mode = mode;
  _services = std::move(services);
  auto& activity = context.GetObject();
  _layout = TutorialLayoutSetup(ActionButtonsOf(activity), {activity.Find("Chrome/Menu")});
  // The overlays draw over the board's cells and grid, in the board's own space.
  if (auto* view = activity.Find("BoardOrigin/BoardView")) {
    // With anchors, pivot and size all zero the layer is a single point at the view's anchor
    // origin, so it adds no offset or stretch to what is placed under it. Without a board view
    // _effectRoot stays null, which the opening script refuses.
    auto root = eng::Object::Create("TutorialEffects", true);
    auto& r = static_cast<eng::RectTransform&>(root->GetTransform());
    r.anchorMin = r.anchorMax = r.pivot = {0, 0};
    r.sizeDelta = {0, 0};
    r.SetDirty();
    _effectRoot = eng::Ref<eng::Object>(*root);
    root->SetParent(view);
  }
  _skipButton->GetObject().SetActive(false);
  // The handler captures this, so the connection is kept in _subscriptions, which OnDestroy
  // clears.
  _subscriptions.push_back(_skipButton->clicked.Connect([this] { eng::Forget(AskAndQuitTutorialAsync()); }));
  _dimmedLayer->SetActive(false);
}

// Builds the stage on the first call and returns the same one afterwards. The player is bound and
// resolved in the child container, so skipping the lesson's play does not touch a player of the
// game's.
NonogramTutorialFlow::Stage& NonogramTutorialFlow::EnsureStage() {
  if (_stage) return *_stage;
  auto stage = std::make_shared<Stage>();
  stage->container = std::make_unique<wirra::Container>(_services.parent, 16);
  auto& c = *stage->container;
  auto registry = std::make_shared<SceneObjectRegistry>();
  if (_effectRoot) registry->Register(SceneObjectId::BoardEffectRoot, *_effectRoot);
  c.Bind(registry);
  c.Bind(SceneOwned(*_dialogRoot), "DialogRoot");
  c.Bind(SceneOwned(*_dimmedLayer), "DimmedLayer");
  c.BindInterfacesAndSelfTo<scenario::ScenarioTexts>();
  c.Bind<scenario::ScenarioPlayer>();
  c.Bind<scenario::DialogSingleton>();
  stage->player = c.Resolve<scenario::ScenarioPlayer>();
  stage->texts = c.Resolve<scenario::ScenarioTexts>();
  // Stored last: if a binding or a resolve throws, _stage is still null and the next call starts
  // afresh instead of finding half a stage.
  _stage = std::move(stage);
  return *_stage;
}

scenario::ScenarioPlayer* NonogramTutorialFlow::Player() const {
  return _stage ? _stage->player.get() : nullptr;
}

NonogramScenarioCommandPlayer* NonogramTutorialFlow::Commands() const {
  return _stage ? _stage->commands.get() : nullptr;
}

void NonogramTutorialFlow::Start() {
  // A layer that was never set up, or has no lesson to give, removes itself.
  if (!_context || _mode == TutorialMode::None) {
    GetObject().Destroy();
    return;
  }
  _skipButton->GetObject().SetActive(false);
  // Returns before the reward subscription below, so this mode plays no closing script.
  if (_mode == TutorialMode::ActionButtonTutorial) {
    eng::Forget(TryRunActionButtonTutorialAsync(kActionButtonDelay));
    return;
  }
  // The opening needs both the tutorial flag still on and an unsolved board. The subscription
  // after it is under neither condition, so the closing script follows the reward even when the
  // opening did not play.
  if (_services.data && _services.data->FlagList.IsOn(FlagKey::NonogramTutorial) &&
      !_context->Model().CheckLevelCompleted())
    eng::Forget(PlayBeginningScenarioAsync());
  _subscriptions.push_back(
      _context->eventBus.OnAfterReceiveReward.Connect([this] { eng::Forget(PlayEndingScenarioAsync()); }));
}

void NonogramTutorialFlow::OnDestroy() {
  // Goes first, so that no event can reach a handler whose flow is being destroyed.
  _subscriptions.clear();
  // A play still running stops with the level; its run holds the stage until it has ended.
  if (_stage && _stage->player->IsPlaying()) _stage->player->Skip();
}

void NonogramTutorialFlow::Update(const eng::FrameTime&) {
  // Once the board is solved there is nothing left to skip. The cheap tests stand first, so the
  // model is not asked again after the button is hidden.
  if (_isPlayingBeginningScenario && _skipButton->GetObject().ActiveSelf() && _context &&
      _context->Model().CheckLevelCompleted())
    _skipButton->GetObject().SetActive(false);
}

// Prepares the level for the script, then plays it. Nothing after the await touches a member,
// since the flow may be gone by then.
eng::Task<> NonogramTutorialFlow::PlayBeginningScenarioAsync() {
  auto alive = _alive;
  _context->backKeyBlocked = true;
  Stage& s = EnsureStage();
  auto stage = _stage;  // held by this run until the play has ended
  // Made and registered once for each stage. The effect root is checked before it is dereferenced
  // for the command player.
  if (!s.commands) {
    if (!_effectRoot) throw std::logic_error("the level has no board for the lesson to point at");
    s.commands = std::make_shared<NonogramScenarioCommandPlayer>(*_context, *_effectRoot,
                                                                 *_services.templates, _dimmedLayer.Get());
    s.player->RegisterCustomCommandPlayer(s.commands);
  }
  auto play = s.texts->Load(TutorialRules::OpeningScenario(_context->LevelKey()));
  scenario::ScenarioCommandUtils::DecorateDialogSimple(play.Commands);
  // Until the script ends, a solved board waits, and nothing is filled that it has not asked for.
  _context->completeBlockFlag.Set(s.commands.get());
  auto& whitelist = _context->Model().Whitelist();
  // Emptied before it is enabled, so entries from earlier cannot let a cell through. The script
  // starts with nothing allowed.
  whitelist.Clear();
  whitelist.SetEnabled(true);
  _layout.Apply();
  _skipButton->GetObject().SetActive(true);
  _isPlayingBeginningScenario = true;
  try {
    co_await s.player->PlayAsync(std::move(play), &NonogramTutorialFlow::GetDialogPanel);
  } catch (const eng::CancelledError&) {
    // skipped, or the level went
  }
  (void)alive;
}

eng::Task<> NonogramTutorialFlow::PlayEndingScenarioAsync() {
  auto alive = _alive;
  _context->backKeyBlocked = true;
  EnsureStage();
  auto stage = _stage;
  auto play = stage->texts->Load(TutorialRules::ClosingScenario(_context->LevelKey()));
  scenario::ScenarioCommandUtils::DecorateDialogSimple(play.Commands);
  // Any failure is kept until the back key is free again and then rethrown; a cancelled play
  // counts as a normal end.
  std::exception_ptr failure;
  try {
    co_await stage->player->PlayAsync(std::move(play), &NonogramTutorialFlow::GetDialogPanel);
  } catch (const eng::CancelledError&) {
  } catch (...) {
    failure = std::current_exception();
  }
  // Goes through the copied reference, not _context, because the flow and its level may have gone
  // during the play.
  if (alive) alive->backKeyBlocked = false;
  if (failure) std::rethrow_exception(failure);
}

// Static, so it needs no living flow: the dialog comes from the container passed in.
eng::Task<eng::Ref<scenario::DialogPanelBase>> NonogramTutorialFlow::GetDialogPanel(
    wirra::Container& container) {
  auto dialogs = container.Resolve<scenario::DialogSingleton>();
  eng::Ref<scenario::DialogPanelSimple> panel = co_await dialogs->GetSimpleAsync();
  // The panel is held by a weak reference, so it may be dead once the wait is over.
  if (!panel) throw eng::DeadRefError("DialogPanelSimple");
  panel->SetCharacter(1, CatType::Normal);
  panel->SetAnchor(kDialogAnchor);
  // Between lines the board under the dialog takes the player's strokes.
  panel->SetTapsOnlyWhilePrinting(true);
  co_return eng::Ref<scenario::DialogPanelBase>(*panel.Get());
}

eng::Task<> NonogramTutorialFlow::AskAndQuitTutorialAsync() {
  if (_asking) co_return;
  auto alive = _alive;
  // Watches the flow itself: it can be destroyed while the popup is open, and then even _asking
  // must not be touched.
  eng::Ref<NonogramTutorialFlow> self(*this);
  auto opener = _services.prompts && _services.prompts->opener ? _services.prompts->opener() : nullptr;
  if (!opener) {
    eng::LogWarning("NonogramTutorialFlow: no screen can ask whether to skip the lesson");
    co_return;
  }
  // Set only once there is someone to ask. Set earlier, the return above would leave it on and the
  // button would stay dead.
  _asking = true;
  auto form =
      YesNoForm::Content(loc::TextForm(loc::TK(loc::NonogramTutorial_SkipPopup::Tutorial_Skip_Message)))
          .TitleAlert()
          .Yes(loc::TextForm(loc::TK(loc::NonogramTutorial_SkipPopup::Tutorial_Skip_Yes)))
          .No(loc::TextForm(loc::TK(loc::NonogramTutorial_SkipPopup::Tutorial_Skip_No)));
  const bool yes = co_await opener->PromptAsync(std::move(form));
  if (!self || !alive) co_return;
  _asking = false;
  // On a no the lesson goes on as it was, and the button can ask again.
  if (!yes) co_return;
  QuitTutorial();
  co_await TryRunActionButtonTutorialAsync(kActionButtonDelayAfterSkip);
}

// Ends the lesson in place: gives the layout back, stops a running play, and turns the flag off so
// that Start plays no opening on a later level.
void NonogramTutorialFlow::QuitTutorial() {
  eng::LogInfo("Nonogram_TutorialSkipped Level={}", _context->LevelKey().ToString());
  _layout.Revert();
  if (_stage && _stage->player->IsPlaying()) _stage->player->Skip();
  if (_services.data) {
    // The flag lives outside the transactions; the save must still learn that it changed.
    _services.data->FlagList.Unset(FlagKey::NonogramTutorial);
    if (_services.saveFlag) _services.saveFlag->IsDirty = true;
  }
}

eng::Task<> NonogramTutorialFlow::TryRunActionButtonTutorialAsync(float delay) {
  if (!_context || !_services.templates || !_services.parent) co_return;
  auto alive = _alive;
  // Copied before the wait, as the flow may not be there to read it from afterwards.
  auto pref = _services.pref;
  auto& popup = ActionButtonTutorial::Open(*_services.parent, *_services.templates, *_context);
  co_await popup.RunAsync(delay);
  // If the level went first, the explanation is not marked as seen and can be offered again.
  if (!alive) co_return;
  // This also ends the scripted lessons. After a skip on the first level and a finished
  // explanation, SelectMode returns None for the second level too.
  if (pref) pref->NonogramActionButtonTutorialDone.Set(1);
}

NonogramTutorialAddOn::NonogramTutorialAddOn(wirra::Container& container, std::shared_ptr<UserData> data,
                                             std::shared_ptr<SaveFlag> saveFlag,
                                             std::shared_ptr<UserPref> pref,
                                             std::shared_ptr<eng::Templates> templates,
                                             std::shared_ptr<NonogramTutorialPrompts> prompts)
    : _templates(std::move(templates)) {
  _services.parent = &container;
  _services.data = std::move(data);
  _services.saveFlag = std::move(saveFlag);
  _services.pref = std::move(pref);
  _services.prompts = std::move(prompts);
  // The flows get this plain pointer in their copy of the services; _templates is what keeps the
  // object alive, so the add-on has to outlive them.
  _services.templates = _templates.get();
}

void NonogramTutorialAddOn::DescribeService(wirra::ServiceBuilder<NonogramTutorialAddOn>& s) {
  // The types follow the constructor's parameters in order. Only the prompts may be absent, and
  // then a press on skip just logs a warning.
  s.Implements<INonogramLevelAddOn>()
      .Constructor<wirra::Container&, std::shared_ptr<UserData>, std::shared_ptr<SaveFlag>,
                   std::shared_ptr<UserPref>, std::shared_ptr<eng::Templates>,
                   wirra::Optional<std::shared_ptr<NonogramTutorialPrompts>>>();
}

void NonogramTutorialAddOn::OnLevelBuilt(NonogramGameContext& level) {
  // Without preferences the explanation counts as not yet seen.
  const bool done = _services.pref && _services.pref->NonogramActionButtonTutorialDone.Get() != 0;
  const TutorialMode mode = TutorialRules::SelectMode(level.LevelKey(), level.isReplay, done);
  if (mode == TutorialMode::None) return;
  // Last under the level, so the lesson draws over the board, the chrome and the result.
  auto& layer = eng::Place(_templates->Build(NonogramTutorialFlow::kAddress, /*underRect=*/true),
                           &level.GetObject(), nullptr, {}, eng::Activation::Inactive);
  layer.GetRequired<NonogramTutorialFlow>().SetUp(level, mode, _services);
  layer.SetActive(true);
}

namespace {
const wirra::RegisterInstaller installer{
    "project", "nonogram tutorial", [](wirra::Container& c) { c.BindInterfacesTo<NonogramTutorialAddOn>(); }};
}  // namespace

}  // namespace zintra::nonogram
