// How a played command steers the player, the players that features plug in for their own
// commands, and the dialog panel a scenario drives.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "lib/core/cancel_token.h"
#include "modules/scenario/scenario.h"

namespace wirra {
class Container;
}

namespace zintra::scenario {

// What the player does after a command: play a list at once, skip forward to a command, or (the
// default) simply go on. Two values are equal when they hold the same list and predicate objects.
struct CommandControl {
  using Predicate = std::function<bool(const ScenarioCommand&)>;
  std::shared_ptr<const CommandList> ForceExecuteNext;
  std::shared_ptr<const Predicate> SkipUntil;

  static CommandControl CreateForceExecuteNext(std::shared_ptr<const CommandList> list) {
    return {std::move(list), nullptr};
  }
  static CommandControl CreateForceExecuteNext(CommandList list) {
    return {std::make_shared<const CommandList>(std::move(list)), nullptr};
  }
  static CommandControl CreateSkipUntil(Predicate predicate) {
    return {nullptr, std::make_shared<const Predicate>(std::move(predicate))};
  }
  bool IsDefault() const { return !ForceExecuteNext && !SkipUntil; }
  friend bool operator==(const CommandControl&, const CommandControl&) = default;
};

// A feature's player of commands the scenario player does not know. Asked in list order; the first
// that takes a command plays it.
class IScenarioCommandPlayer {
 public:
  virtual ~IScenarioCommandPlayer() = default;
  virtual bool CanPlayCommand(const ScenarioCommand& command) = 0;
  // `ct` is cancelled when the scenario is skipped.
  virtual eng::Task<CommandControl> PlayCommandAsync(CommandPtr command, wirra::Container& container,
                                                     CancelToken ct) = 0;
  // Once when a play ends, however it ends.
  virtual void Cleanup() = 0;
};

// The on-screen box a scenario's lines appear in; channels count from 1.
class DialogPanelBase : public eng::Component {
 public:
  virtual void Cleanup() = 0;
  virtual eng::Task<> ShowAsync() = 0;
  virtual eng::Task<> HideAsync() = 0;
  virtual void HideImmediate() = 0;
  // Ends when the line is typed and (unless `autoFinish`) tapped on.
  virtual eng::Task<> PrintAsync(int channel, std::string text, bool autoFinish, CancelToken ct) = 0;
  virtual void ClearText(int channel) = 0;
  // The index of the chosen answer.
  virtual eng::Task<int> ShowChoicesAsync(std::string ask, std::vector<std::string> choices,
                                          CancelToken ct) = 0;
};

// A panel that characters can step into and out of.
class IDialogPanelCharacter {
 public:
  virtual ~IDialogPanelCharacter() = default;
  virtual void Enter(const std::string& key, const eng::Object& original, const std::string& anchor,
                     glm::vec2 offset) = 0;
  virtual void Exit(const std::string& key) = 0;
};

// Obtains and prepares the panel when a scenario first shows its dialog.
using DialogProvider = std::function<eng::Task<eng::Ref<DialogPanelBase>>(wirra::Container&)>;

}  // namespace zintra::scenario
