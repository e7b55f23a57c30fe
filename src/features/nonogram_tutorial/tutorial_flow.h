// What guidance a level gets, run once for each level activity. On the first two normal levels a
// script plays over the board in the simple dialog, spotlights lanes and waits for the player to fill
// exactly the cells it asks for, and holds the level's completion until it ends; after the reward a
// short closing script plays. On the third normal level (or right after a skip) the explanation of
// the action buttons opens. The lesson has its own scenario player and dialog, which go with the level.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scope.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "engine/templates/templates.h"
#include "engine/ui/canvas_group.h"
#include "features/nonogram_game/flow/level_seams.h"
#include "features/nonogram_game/level/nonogram_game_context.h"
#include "features/nonogram_tutorial/tutorial_rules.h"
#include "lib/container/service_builder.h"
#include "lib/ui_canvas_kit/clickable.h"
#include "modules/scenario/command_control.h"

namespace wirra {
class Container;
}

namespace zintra {
class GlobalPopupOpener;
class UserData;
class UserPref;
struct SaveFlag;
namespace scenario {
class ScenarioPlayer;
}
}  // namespace zintra

namespace zintra::nonogram {

class NonogramScenarioCommandPlayer;

// The prompt the skip asks through: the screen's yes/no popups, while a screen that has them is up.
struct NonogramTutorialPrompts {
  std::function<std::shared_ptr<GlobalPopupOpener>()> opener;
};

struct NonogramTutorialServices {
  wirra::Container* parent = nullptr;  // the lesson's container is its child
  std::shared_ptr<UserData> data;
  std::shared_ptr<SaveFlag> saveFlag;
  std::shared_ptr<UserPref> pref;
  std::shared_ptr<NonogramTutorialPrompts> prompts;
  eng::Templates* templates = nullptr;
};

// Dims the action buttons and hides the listed objects while a lesson has the board.
class TutorialLayoutSetup {
 public:
  TutorialLayoutSetup() = default;
  TutorialLayoutSetup(eng::CanvasGroup* actionButtons, std::vector<eng::Object*> hidden);
  void Apply();
  void Revert();

 private:
  eng::Ref<eng::CanvasGroup> _actionButtons;
  std::vector<eng::Ref<eng::Object>> _hidden;
};

class NonogramTutorialFlow final : public eng::Component, public eng::IUpdate {
 public:
  static constexpr const char* kAddress = "nonogram_tutorial/tutorial_layer";
  static constexpr const char* kActionButtonTutorial = "nonogram_tutorial/action_button_tutorial";
  static constexpr float kActionButtonDelay = 0.5f, kActionButtonDelayAfterSkip = 0.3f;
  static void Describe(eng::TypeBuilder<NonogramTutorialFlow>& t);

  void SetUp(NonogramGameContext& context, TutorialMode mode, NonogramTutorialServices services);
  void Update(const eng::FrameTime& time) override;
  TutorialMode Mode() const { return _mode; }
  scenario::ScenarioPlayer* Player() const;
  NonogramScenarioCommandPlayer* Commands() const;

  // The skip button's question, then (on yes) the lesson ends and the buttons' explanation opens.
  eng::Task<> AskAndQuitTutorialAsync();
  // The explanation of the action buttons, remembered as seen once it has run to its end.
  eng::Task<> TryRunActionButtonTutorialAsync(float delay);
  // The panel the lesson's scripts speak through: the simple dialog, Mochi speaking.
  static eng::Task<eng::Ref<scenario::DialogPanelBase>> GetDialogPanel(wirra::Container& container);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  struct Stage;
  Stage& EnsureStage();
  eng::Task<> PlayBeginningScenarioAsync();
  eng::Task<> PlayEndingScenarioAsync();
  void QuitTutorial();

  NonogramGameContext* _context = nullptr;
  eng::Ref<NonogramGameContext> _alive;
  TutorialMode _mode = TutorialMode::None;
  NonogramTutorialServices _services;
  TutorialLayoutSetup _layout;
  std::shared_ptr<Stage> _stage;
  eng::Ref<Clickable> _skipButton;
  eng::Ref<eng::Object> _dialogRoot, _dimmedLayer, _effectRoot;
  std::vector<eng::Scope> _subscriptions;
  bool _isPlayingBeginningScenario = false, _asking = false;
};

// Adds the lesson to every level that has one.
class NonogramTutorialAddOn final : public INonogramLevelAddOn {
 public:
  NonogramTutorialAddOn(wirra::Container& container, std::shared_ptr<UserData> data,
                        std::shared_ptr<SaveFlag> saveFlag, std::shared_ptr<UserPref> pref,
                        std::shared_ptr<eng::Templates> templates,
                        std::shared_ptr<NonogramTutorialPrompts> prompts);
  static void DescribeService(wirra::ServiceBuilder<NonogramTutorialAddOn>& s);
  void OnLevelBuilt(NonogramGameContext& level) override;

 private:
  NonogramTutorialServices _services;
  std::shared_ptr<eng::Templates> _templates;
};

}  // namespace zintra::nonogram
