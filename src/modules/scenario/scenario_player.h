// The interpreter of cut-scenes. A caller loads a scenario, says how its dialog panel is obtained,
// and awaits PlayAsync. The player plays dimming, delays, the dialog, texts, choices, labels and
// jumps, music, preferences, sorting and scene-object switches, actions and groups itself, and hands
// every other command to its command players in order. One play at a time; the whole play holds the
// interruption lock, and showing or hiding the dialog holds the input lock.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/tasks/task.h"
#include "lib/container/service_builder.h"
#include "lib/core/cancel_token.h"
#include "modules/scenario/code_commands.h"
#include "modules/scenario/command_control.h"
#include "modules/scenario/commands.h"

namespace eng {
class Object;
class PrefStore;
}  // namespace eng

namespace zintra {
class InputLock;
class InterruptionLock;
class SceneObjectRegistry;
}  // namespace zintra

namespace zintra::scenario {

// Where a play reads its words: the dialog lines of the current language, one a line.
class IScenarioTexts {
 public:
  virtual ~IScenarioTexts() = default;
  // Throws when the scenario has no text file.
  virtual std::vector<std::string> ReadTextArray(const std::string& scenario) = 0;
};

// The music stack a story's theme goes onto while it plays.
class IBgmStack {
 public:
  virtual ~IBgmStack() = default;
  virtual void Push(const std::string& address, int token) = 0;
  virtual void Remove(int token) = 0;
};

class ScenarioPlayer {
 public:
  struct Services {
    std::shared_ptr<eng::Object> dimmedLayer;  // optional
    std::shared_ptr<SceneObjectRegistry> sceneObjects;
    std::shared_ptr<InputLock> inputLock;
    std::shared_ptr<InterruptionLock> interruptions;
    std::shared_ptr<IScenarioTexts> texts;
    std::shared_ptr<eng::PrefStore> prefs;  // optional
    std::shared_ptr<IBgmStack> music;       // optional
  };
  ScenarioPlayer(wirra::Container& container, Services services,
                 std::vector<std::shared_ptr<IScenarioCommandPlayer>> players);
  ScenarioPlayer(wirra::Container& container, std::shared_ptr<eng::Object> dimmedLayer,
                 std::shared_ptr<SceneObjectRegistry> sceneObjects, std::shared_ptr<InputLock> inputLock,
                 std::shared_ptr<InterruptionLock> interruptions, std::shared_ptr<IScenarioTexts> texts,
                 std::shared_ptr<eng::PrefStore> prefs, std::shared_ptr<IBgmStack> music,
                 std::vector<std::shared_ptr<IScenarioCommandPlayer>> players)
      : ScenarioPlayer(container,
                       {std::move(dimmedLayer), std::move(sceneObjects), std::move(inputLock),
                        std::move(interruptions), std::move(texts), std::move(prefs), std::move(music)},
                       std::move(players)) {}

  static void DescribeService(wirra::ServiceBuilder<ScenarioPlayer>& s);

  // Ends normally, cancelled when the play was skipped, or with the error that stopped it; a play
  // that did not end normally hides its panel and takes its music off.
  eng::Task<> PlayAsync(Scenario scenario, DialogProvider provider);
  void Skip();
  bool IsPlaying() const { return _skip != nullptr; }
  void RegisterCustomCommandPlayer(std::shared_ptr<IScenarioCommandPlayer> player);
  void UnregisterCustomCommandPlayer(const std::shared_ptr<IScenarioCommandPlayer>& player);

  eng::Task<CommandControl> PlayCommandsAsync(std::shared_ptr<const CommandList> commands, CancelToken ct);
  eng::Task<CommandControl> PlayCommandAsync(CommandPtr command, CancelToken ct);
  eng::Task<> ShowDialogAsync();
  eng::Task<> HideDialogAsync();

  // The panel the running play shows, if any.
  DialogPanelBase* Panel() const { return _panel.Get(); }

  static constexpr const char* kBusy = "현재 시나리오를 플레이하고 있습니다.";

 private:
  std::string Text(std::uint16_t index) const;
  DialogPanelBase& ShownPanel(const ScenarioCommand& command) const;
  eng::Object& BoundObject(const std::string& id);

  wirra::Container& _container;
  Services _s;
  std::vector<std::shared_ptr<IScenarioCommandPlayer>> _players;
  std::optional<std::vector<std::string>> _texts;
  DialogProvider _provider;
  eng::Ref<DialogPanelBase> _panel;
  std::unique_ptr<CancelSource> _skip;
  std::vector<int> _pushedMusic;  // by this play, not popped yet
};

}  // namespace zintra::scenario
