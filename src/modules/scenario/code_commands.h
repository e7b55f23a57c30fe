// The commands that only code builds: groups, actions, labels and jumps, music, the camera and the
// cats of a cat's story, characters entering a dialog. Like the script's commands they carry data
// only; the scenario player or a command player acts on them.
#pragma once
#include <functional>
#include <string>
#include <variant>

#include <glm/vec2.hpp>

#include "engine/tasks/task.h"
#include "engine/tween/ease.h"
#include "modules/game_base/cat_type.h"
#include "modules/scenario/cat_anchor.h"
#include "modules/scenario/scenario.h"

namespace eng {
// A declaration is enough, since the object appears below only as a reference in a function
// signature.
class Object;
}

namespace zintra::scenario {

// Makes ToString return the name passed in. Nothing ties that name to the enclosing struct, so a
// renamed command needs its macro argument changed too. The #undef at the end keeps the macro out
// of files that include this one.
#define ZINTRA_COMMAND(Name)              \
  std::string ToString() const override { \
    return #Name;                         \
  }

// Lets several commands take up one place in a list; DecorateCatZoom adds its whole opening and
// its whole closing this way.
struct MultiScenarioCommand final : ScenarioCommand {
  explicit MultiScenarioCommand(CommandList commands) : Commands(std::move(commands)) {}
  CommandList Commands;
  ZINTRA_COMMAND(MultiScenarioCommand)
};

struct ActionScenarioCommand final : ScenarioCommand {
  using Plain = std::function<void()>;
  using Async = std::function<eng::Task<>()>;
  // A lambda that returns a task fits both constructors, because std::function<void()> accepts a
  // callable of any return type and drops the result. Such a caller must name Async itself; a
  // lambda returning void fits Plain alone.
  explicit ActionScenarioCommand(Plain action) : Action(std::move(action)) {}
  explicit ActionScenarioCommand(Async action) : Action(std::move(action)) {}
  // Either constructor replaces the monostate, even when given an empty function, so the held
  // alternative tells the kind of action and not whether it can be called.
  std::variant<std::monostate, Plain, Async> Action;
  ZINTRA_COMMAND(ActionScenarioCommand)
};

struct PreferenceSetScenarioCommand final : ScenarioCommand {
  PreferenceSetScenarioCommand(std::string key, std::string value)
      : Key(std::move(key)), Value(std::move(value)) {}
  // The value is text, so a number or a flag must be formatted before the command is built.
  std::string Key, Value;
  ZINTRA_COMMAND(PreferenceSetScenarioCommand)
};

struct SceneObjectActivateScenarioCommand final : ScenarioCommand {
  explicit SceneObjectActivateScenarioCommand(std::string id) : Id(std::move(id)) {}
  std::string Id;  // the identifier of an object's binding in the container
  ZINTRA_COMMAND(SceneObjectActivateScenarioCommand)
};
struct SceneObjectDeactivateScenarioCommand final : ScenarioCommand {
  explicit SceneObjectDeactivateScenarioCommand(std::string id) : Id(std::move(id)) {}
  std::string Id;
  ZINTRA_COMMAND(SceneObjectDeactivateScenarioCommand)
};

struct DialogCharEnterCommand final : ScenarioCommand {
  // Gives the character's template, loading it first if it must.
  using LoadHandle = std::function<const eng::Object&()>;
  // Stores the loader without calling it, so building the command loads nothing.
  DialogCharEnterCommand(std::string key, std::string anchor, glm::vec2 offset, LoadHandle load)
      : Key(std::move(key)), Anchor(std::move(anchor)), Offset(offset), Load(std::move(load)) {}
  std::string Key, Anchor;
  glm::vec2 Offset;
  // Hands out a reference, so the template must outlive its use. A lambda stored here needs an
  // explicit reference return type: with a deduced one it returns by value, and the reference
  // would not refer to the lasting template.
  LoadHandle Load;
  ZINTRA_COMMAND(DialogCharEnterCommand)
};
struct DialogCharExitCommand final : ScenarioCommand {
  explicit DialogCharExitCommand(std::string key) : Key(std::move(key)) {}
  std::string Key;
  ZINTRA_COMMAND(DialogCharExitCommand)
};

struct LabelScenarioCommand final : ScenarioCommand {
  explicit LabelScenarioCommand(std::string label) : Label(std::move(label)) {}
  std::string Label;
  ZINTRA_COMMAND(LabelScenarioCommand)
};
// Tied to its label by equal text only. The constructor does not check that such a label exists.
struct JumpToLabelScenarioCommand final : ScenarioCommand {
  explicit JumpToLabelScenarioCommand(std::string label) : Label(std::move(label)) {}
  std::string Label;
  ZINTRA_COMMAND(JumpToLabelScenarioCommand)
};

struct BgmPopCommand final : ScenarioCommand {
  explicit BgmPopCommand(int token) : Token(token) {}
  // Pairs the pop with the play command that was given the same number, as DecorateCatZoom does
  // with kCatThemeToken.
  int Token;
  ZINTRA_COMMAND(BgmPopCommand)
};
struct BgmPlayCatThemeScenarioCommand final : ScenarioCommand {
  BgmPlayCatThemeScenarioCommand(CatType cat, int token) : Cat(cat), Token(token) {}
  CatType Cat;
  int Token;
  ZINTRA_COMMAND(BgmPlayCatThemeScenarioCommand)
};

struct CameraAcquireForFocusScenarioCommand final : ScenarioCommand {
  CameraAcquireForFocusScenarioCommand(std::string key, float duration, glm::vec2 position, float cameraSize,
                                       std::optional<eng::EaseShape> ease = std::nullopt)
      : Key(std::move(key)),
        Duration(duration),
        Position(position),
        CameraSize(cameraSize),
        EaseFunc(std::move(ease)) {}
  std::string Key;
  float Duration;
  glm::vec2 Position;
  float CameraSize;                        // the camera's half height
  std::optional<eng::EaseShape> EaseFunc;  // none: in-out quad
  ZINTRA_COMMAND(CameraAcquireForFocusScenarioCommand)
};
// Aims at a cat given through a variable instead of at a fixed point. DecorateCatZoom asks for
// offset {0, 1} and size 5.4; as the size is a half height, the view is 10.8 units tall.
struct CameraAcquireForCatScenarioCommand final : ScenarioCommand {
  CameraAcquireForCatScenarioCommand(std::string key, float duration, ScenarioVariable<CatType> cat,
                                     glm::vec2 offset, float cameraSize)
      : Key(std::move(key)),
        Duration(duration),
        Cat(std::move(cat)),
        Offset(offset),
        CameraSize(cameraSize) {}
  std::string Key;
  float Duration;
  ScenarioVariable<CatType> Cat;
  glm::vec2 Offset;  // in the cat's own space
  float CameraSize;
  ZINTRA_COMMAND(CameraAcquireForCatScenarioCommand)
};
struct CameraReleaseScenarioCommand final : ScenarioCommand {
  explicit CameraReleaseScenarioCommand(std::string key) : Key(std::move(key)) {}
  // Must equal the key given on acquiring; the zoom uses kFocusCatKey for both.
  std::string Key;
  ZINTRA_COMMAND(CameraReleaseScenarioCommand)
};

struct CatActorAttachToAnchorScenarioCommand final : ScenarioCommand {
  CatActorAttachToAnchorScenarioCommand(CatType cat, CatAnchorLocator locator) : Cat(cat), Locator(locator) {}
  CatType Cat;
  // A copy of the locator, so the command does not depend on the metadata it was built from.
  CatAnchorLocator Locator;
  ZINTRA_COMMAND(CatActorAttachToAnchorScenarioCommand)
};

#undef ZINTRA_COMMAND

}  // namespace zintra::scenario
