/*
 * Plays a scenario as one chain of awaited calls: PlayAsync sets up the state of a play,
 * PlayCommandsAsync walks the list, and PlayCommandAsync acts on one command by its exact class.
 * Each command gives back a control that tells the walk to go on, to play another list first, or
 * to skip ahead to a match. Texts, panel, skip source and pushed music tokens are members, so a
 * second play cannot overlap the first. Faults and skips travel as exceptions up to PlayAsync,
 * which tidies up before it throws them on.
 */
#include "modules/scenario/scenario_player.h"

#include <fmt/format.h>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/io/pref_store.h"
#include "engine/scene/object.h"
#include "engine/tasks/scheduler.h"
#include "engine/ui/canvas.h"
#include "lib/container/container.h"
#include "modules/framework/input_locks.h"
#include "modules/framework/interruption_lock.h"
#include "modules/framework/scene_object_registry.h"
#include "modules/game_base/game_values.h"

namespace zintra::scenario {

namespace {
// A scenario's sorting override lifts an object over the dim, onto the top sorting layer.
constexpr const char* kOverrideSortingLayer = "Effect";

template <typename T>
const T* As(const ScenarioCommand& command) {
  // Exact class, not "is a": typeid of a polymorphic reference gives the dynamic type, so a class
  // derived from T gives nullptr here, where dynamic_cast would match it.
  return typeid(command) == typeid(T) ? static_cast<const T*>(&command) : nullptr;
}
}  // namespace

ScenarioPlayer::ScenarioPlayer(wirra::Container& container, Services services,
                               std::vector<std::shared_ptr<IScenarioCommandPlayer>> players)
    : _container(container), _s(std::move(services)), _players(std::move(players)) {}

void ScenarioPlayer::DescribeService(wirra::ServiceBuilder<ScenarioPlayer>& s) {
  // Follows the parameter order of the longer constructor. The dimmed layer, preferences and music
  // may be absent, so their uses test for null first.
  s.Constructor<wirra::Container&, wirra::Optional<std::shared_ptr<eng::Object>, "DimmedLayer">,
                std::shared_ptr<SceneObjectRegistry>, std::shared_ptr<InputLock>,
                std::shared_ptr<InterruptionLock>, std::shared_ptr<IScenarioTexts>,
                wirra::Optional<std::shared_ptr<eng::PrefStore>>, wirra::Optional<std::shared_ptr<IBgmStack>>,
                std::vector<std::shared_ptr<IScenarioCommandPlayer>>>();
}

void ScenarioPlayer::RegisterCustomCommandPlayer(std::shared_ptr<IScenarioCommandPlayer> player) {
  // Goes to the end of the list, and the first player that accepts a command gets it: a player
  // added here sees only what the earlier ones refuse.
  _players.push_back(std::move(player));
}

void ScenarioPlayer::UnregisterCustomCommandPlayer(const std::shared_ptr<IScenarioCommandPlayer>& player) {
  if (IsPlaying()) eng::LogError("ScenarioPlayer: {}", kBusy);
  // Removes the first match only, and does nothing when the player is not in the list.
  if (auto it = std::find(_players.begin(), _players.end(), player); it != _players.end()) _players.erase(it);
}

eng::Task<> ScenarioPlayer::PlayAsync(Scenario scenario, DialogProvider provider) {
  // _texts doubles as the busy mark. The test stands before the try block, so a refused second
  // call leaves the running play's state untouched.
  if (_texts) throw std::logic_error(kBusy);
  const double start =
      eng::Scheduler::Current() ? eng::Scheduler::Current()->Now(eng::TimeBase::Unscaled) : 0;
  eng::LogInfo("Scenario_Start ScenarioName={}", scenario.Name);
  eng::Scope interruption;
  std::exception_ptr failure;
  try {
    // The texts come first: if reading them throws, no command has run and no lock is taken, but
    // the failure still goes through the cleanup below.
    _texts = _s.texts->ReadTextArray(scenario.Name);
    _provider = std::move(provider);
    _skip = std::make_unique<CancelSource>();
    interruption = _s.interruptions->Lock();
    const CancelToken token = _skip->Token();
    try {
      co_await PlayCommandsAsync(std::make_shared<const CommandList>(std::move(scenario.Commands)), token);
    } catch (const eng::CancelledError&) {
      // Both kinds arrive as the same exception type, and the token tells them apart. When it is
      // not cancelled, the exception is swallowed and the play counts as ended normally.
      if (token.IsCancelled()) throw;  // the skip goes on to the caller; another cancellation ends the play
    }
  } catch (...) {
    failure = std::current_exception();
  }
  // Frees the player for the next play; from here IsPlaying() is false, even while the cleanup
  // below still runs.
  _texts.reset();
  _skip.reset();
  interruption.Release();
  if (failure) {
    // A play that stopped on a fault or a skip leaves nothing on screen or in the ears: a panel
    // left shown would wait for taps that lead nowhere, and its music would play on.
    if (auto* panel = _panel.Get()) panel->HideImmediate();
    _panel = nullptr;
    _provider = nullptr;
    if (_s.music)
      for (int token : _pushedMusic) _s.music->Remove(token);
  }
  // After a normal end the tokens are only forgotten, not removed, so music that was pushed and
  // never popped stays on the stack.
  _pushedMusic.clear();
  // Iterates over a copy, so a Cleanup that registers or unregisters a player cannot invalidate
  // the loop.
  for (auto players = _players; auto& player : players) player->Cleanup();
  const double now =
      eng::Scheduler::Current() ? eng::Scheduler::Current()->Now(eng::TimeBase::Unscaled) : start;
  // Only the commands were moved out of the scenario, so its name is still valid. The time is cut
  // to whole units: 12.9 is logged as 12.
  eng::LogInfo("Scenario_End ScenarioName={} ScenarioPlayTime={}", scenario.Name,
               static_cast<int>(now - start));
  if (failure) std::rethrow_exception(failure);
}

// Does not wait for the play to end: it cancels the token and hides things at once, while
// PlayAsync finishes when the cancellation reaches it. With no play running there is no source to
// cancel.
void ScenarioPlayer::Skip() {
  if (_skip) _skip->Cancel();
  if (_s.dimmedLayer) _s.dimmedLayer->SetActive(false);
  if (auto* panel = _panel.Get()) panel->HideImmediate();
  _panel = nullptr;
}

// The list is held by shared pointer in the coroutine's own parameter, so it outlives every
// suspension, also when the caller's control that carried it is overwritten.
eng::Task<CommandControl> ScenarioPlayer::PlayCommandsAsync(std::shared_ptr<const CommandList> commands,
                                                            CancelToken ct) {
  CommandControl result;
  const CommandList& list = *commands;
  for (std::size_t i = 0; i < list.size(); ++i) {
    result = co_await PlayCommandAsync(list[i], ct);
    while (!result.IsDefault()) {
      if (result.ForceExecuteNext) {
        // The nested list's last control replaces the current one and is looked at again. A jump
        // whose label is not in a choice's list thus comes back here and continues its search in
        // this list.
        result = co_await PlayCommandsAsync(result.ForceExecuteNext, ct);
        continue;
      }
      // The search starts at the current command and only moves forward, so a label before the
      // jump is not found and the list ends. With jump, text, label, text at 0 to 3, it stops at 2
      // and the loop's own step goes on with 3.
      const auto& until = *result.SkipUntil;
      while (i < list.size() && !until(*list[i])) ++i;
      if (i >= list.size()) eng::LogError("ScenarioPlayer: Skip to the end.");
      break;
    }
    if (i >= list.size()) break;
  }
  co_return result;
}

// A bad index does not stop the play: index 7 in a file of 5 lines is logged and shown as
// "ERROR:7".
std::string ScenarioPlayer::Text(std::uint16_t index) const {
  if (_texts && index < _texts->size()) return (*_texts)[index];
  eng::LogError("ScenarioPlayer: Index out of range: {}", index);
  return fmt::format("ERROR:{}", index);
}

// For commands that make no sense without a panel. The exception stops the play, and the command's
// log form in the message says which one it was.
DialogPanelBase& ScenarioPlayer::ShownPanel(const ScenarioCommand& command) const {
  if (auto* panel = _panel.Get()) return *panel;
  throw std::logic_error(command.ToString() + " needs a shown dialog");
}

eng::Object& ScenarioPlayer::BoundObject(const std::string& id) {
  return *_container.Resolve<eng::Object>(id);
}

// Takes the command by value so that the reference c stays valid across each co_await. Tests are
// for exact classes, so their order does not decide which branch takes a command.
eng::Task<CommandControl> ScenarioPlayer::PlayCommandAsync(CommandPtr command, CancelToken ct) {
  const ScenarioCommand& c = *command;
  if (As<NullScenarioCommand>(c) || As<LabelScenarioCommand>(c)) co_return CommandControl{};
  if (const auto* multi = As<MultiScenarioCommand>(c)) {
    // The children's controls are dropped: a jump inside a group moves nothing, and a choice is
    // asked without its list being played.
    for (const auto& each : multi->Commands) co_await PlayCommandAsync(each, ct);
    co_return CommandControl{};
  }
  if (const auto* action = As<ActionScenarioCommand>(c)) {
    // An empty function of either kind fails its test and ends in the throw below instead of being
    // called.
    if (const auto* plain = std::get_if<ActionScenarioCommand::Plain>(&action->Action); plain && *plain) {
      (*plain)();
    } else if (const auto* async = std::get_if<ActionScenarioCommand::Async>(&action->Action);
               async && *async) {
      co_await (*async)();
    } else {
      throw std::out_of_range("Action: 처리되지 않은 타입입니다.");
    }
    co_return CommandControl{};
  }
  if (As<ScreenDimmedStartCommand>(c) || As<ScreenDimmedEndCommand>(c)) {
    if (!_s.dimmedLayer) throw std::logic_error("the scene has no dimmed layer for " + c.ToString());
    // One line serves both commands: the start command gives true, the end command false.
    _s.dimmedLayer->SetActive(As<ScreenDimmedStartCommand>(c) != nullptr);
    co_return CommandControl{};
  }
  if (const auto* pref = As<PreferenceSetScenarioCommand>(c)) {
    if (_s.prefs) _s.prefs->SetString(pref->Key, pref->Value);
    co_return CommandControl{};
  }
  if (const auto* delay = As<DelayScenarioCommand>(c)) {
    // Cuts the delay to whole milliseconds: 1.2345 becomes 1234 and is awaited as 1.234 seconds.
    const int ms = static_cast<int>(delay->Delay * 1000);
    co_await DelayAsync(ms / 1000.0, ct);
    co_return CommandControl{};
  }
  if (const auto* on = As<SceneObjectActivateScenarioCommand>(c)) {
    BoundObject(on->Id).SetActive(true);
    co_return CommandControl{};
  }
  if (const auto* off = As<SceneObjectDeactivateScenarioCommand>(c)) {
    BoundObject(off->Id).SetActive(false);
    co_return CommandControl{};
  }
  if (const auto* sort = As<SceneObjectOverrideSortingStartScenarioCommand>(c)) {
    eng::Object& target = _s.sceneObjects->Item(static_cast<zintra::SceneObjectId>(sort->Id));
    auto* canvas = target.Get<eng::Canvas>();
    // An object that already has a canvas keeps it and only has its sorting changed.
    if (!canvas) canvas = &target.Add<eng::Canvas>();
    canvas->overrideSorting = true;
    canvas->SetSortingLayer(kOverrideSortingLayer);
    canvas->sortingOrder = sort->SortingOrder;
    co_return CommandControl{};
  }
  if (const auto* sort = As<SceneObjectOverrideSortingEndScenarioCommand>(c)) {
    eng::Object& target = _s.sceneObjects->Item(static_cast<zintra::SceneObjectId>(sort->Id));
    if (auto* canvas = target.Get<eng::Canvas>()) canvas->Destroy();
    co_return CommandControl{};
  }
  if (As<DialogShowScenarioCommand>(c)) {
    co_await ShowDialogAsync();
    co_return CommandControl{};
  }
  if (As<DialogHideScenarioCommand>(c)) {
    co_await HideDialogAsync();
    co_return CommandControl{};
  }
  if (const auto* enter = As<DialogCharEnterCommand>(c)) {
    // A cross-cast: the character interface is separate from the panel base, and a panel need not
    // implement it.
    auto* characters = dynamic_cast<IDialogPanelCharacter*>(&ShownPanel(c));
    if (!characters) throw std::logic_error("the shown dialog takes no characters");
    characters->Enter(enter->Key, enter->Load(), enter->Anchor, enter->Offset);
    co_return CommandControl{};
  }
  if (const auto* exit = As<DialogCharExitCommand>(c)) {
    auto* characters = dynamic_cast<IDialogPanelCharacter*>(&ShownPanel(c));
    if (!characters) throw std::logic_error("the shown dialog takes no characters");
    characters->Exit(exit->Key);
    co_return CommandControl{};
  }
  if (const auto* text = As<TextScenarioCommand>(c)) {
    DialogPanelBase& panel = ShownPanel(c);
    // The panel may go away while the text prints, so the cleanup after the await goes through
    // this reference and tests it first.
    eng::Ref<DialogPanelBase> held(panel);
    bool cancelled = false;
    try {
      co_await panel.PrintAsync(text->Channel, Text(text->TextIndex), text->AutoFinish, ct);
    } catch (const eng::CancelledError&) {
      cancelled = true;
    }
    if (cancelled) {
      // Clears through _panel, not held: a panel that is no longer the current one, as after Skip,
      // is left alone. The new exception then carries the cancellation on to PlayAsync.
      if (auto* shown = _panel.Get()) shown->ClearText(text->Channel);
      throw eng::CancelledError();
    }
    if (text->Cleanup && held) held->ClearText(text->Channel);
    co_return CommandControl{};
  }
  if (const auto* branch = As<BranchChoicesScenarioCommand>(c)) {
    DialogPanelBase& panel = ShownPanel(c);
    std::vector<std::string> choices;
    for (auto index : branch->ChoiceTextIndices) choices.push_back(Text(index));
    const int chosen = co_await panel.ShowChoicesAsync(Text(branch->AskTextIndex), std::move(choices), ct);
    // Checked against the result lists, not the texts: with 3 lists only 0 to 2 pass.
    if (chosen < 0 || chosen >= static_cast<int>(branch->ChoiceResults.size()))
      throw std::out_of_range(fmt::format("choice {} of {}", chosen, branch->ChoiceResults.size()));
    co_return CommandControl::CreateForceExecuteNext(
        std::make_shared<const CommandList>(branch->ChoiceResults[static_cast<std::size_t>(chosen)]));
  }
  if (const auto* jump = As<JumpToLabelScenarioCommand>(c)) {
    // The label is copied into the predicate, which the walk calls after this coroutine has
    // returned.
    co_return CommandControl::CreateSkipUntil([label = jump->Label](const ScenarioCommand& each) {
      const auto* at = As<LabelScenarioCommand>(each);
      return at && at->Label == label;
    });
  }
  if (const auto* pop = As<BgmPopCommand>(c)) {
    if (_s.music) _s.music->Remove(pop->Token);
    // Forgets the token, so that cleanup after a later fault does not remove it a second time.
    std::erase(_pushedMusic, pop->Token);
    co_return CommandControl{};
  }
  if (const auto* theme = As<BgmPlayCatThemeScenarioCommand>(c)) {
    if (_s.music) _s.music->Push(BgmKeys::CatTheme(theme->Cat), theme->Token);
    _pushedMusic.push_back(theme->Token);
    co_return CommandControl{};
  }
  // The list is read anew for every command: players come and go between commands.
  for (auto players = _players; auto& player : players)
    if (player->CanPlayCommand(c)) co_return co_await player->PlayCommandAsync(command, _container, ct);
  // Reached when no branch above and no command player took the command; it stops the play.
  throw std::out_of_range("command: " + c.ToString());
}

eng::Task<> ScenarioPlayer::ShowDialogAsync() {
  eng::Scope locked = _s.inputLock->Lock();
  if (!_provider) throw std::logic_error("the dialog was shown already in this play");
  DialogProvider provider = std::move(_provider);
  // Cleared by hand because a moved-from function need not test as empty. This is what limits a
  // play to one show, even after a hide.
  _provider = nullptr;
  eng::Ref<DialogPanelBase> panel = co_await provider(_container);
  if (!panel) throw std::logic_error("the dialog provider gave no panel");
  // Set before the opening is awaited, so a skip or fault during it can still find the panel and
  // hide it.
  _panel = panel;
  co_await panel->ShowAsync();
}

eng::Task<> ScenarioPlayer::HideDialogAsync() {
  auto* panel = _panel.Get();
  // Hiding with nothing shown is no error and takes no input lock.
  if (!panel) co_return;
  eng::Scope locked = _s.inputLock->Lock();
  co_await panel->HideAsync();
  _panel = nullptr;
}

}  // namespace zintra::scenario
