// The result of a won level, over the finished board: its name and place in the theme, the stars
// (new ones fly in), the wrong guesses of an imperfect solve, the gold slots with the button that
// collects the new gold into the gold widget, and then the buttons that choose how to leave.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "engine/templates/templates.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/sprite_image.h"
#include "features/nonogram_game/result/result_rules.h"
#include "lib/ui_canvas_kit/clickable.h"
#include "modules/framework/back_key_dispatcher.h"
#include "modules/localization/localized_text.h"

namespace zintra::nonogram {

class NonogramGameContext;

class NonogramResultPresenter final : public eng::Component, public IBackKeyReceiver {
 public:
  static constexpr const char* kAddress = "nonogram/result_panel";
  static void Describe(eng::TypeBuilder<NonogramResultPresenter>& t);
  // Puts the result over the level and plays it.
  static NonogramResultPresenter& Show(eng::Templates& templates, NonogramGameContext& context);

  bool InvokeFromKeyInput() override;
  void InvokeFromIntention() override { InvokeFromKeyInput(); }
  const ResultActionPlan& Plan() const { return _plan; }
  // The solved board as a picture for the share sheet, with the buttons and money left out and the
  // game's badges in; `done` hears whether it was written. Its button stays hidden in this edition.
  void ShareResult(std::function<void(bool)> done = {});

 protected:
  void OnDestroy() override;

 private:
  void FillContent(NonogramGameContext& context);
  // The solved board settles into the frame between the stars and the gold.
  void MoveBoardIntoFrame(NonogramGameContext& context);
  eng::Task<> PlayFlowAsync();
  eng::Task<> PlayEarnStarAsync();
  eng::Task<> AcceptRewardAsync();
  eng::Task<> ShowActionButtonsAsync();
  void Choose(NonogramGameExitMode mode);
  void Connect(eng::Ref<Clickable>& button, std::function<void()> onClick);

  eng::Ref<loc::LocalizedText> _levelName, _themeProgress, _wrongGuessText;
  std::vector<eng::Ref<eng::Object>> _stars;
  eng::Ref<eng::Object> _wrongGuess;
  eng::Ref<eng::CanvasGroup> _reward;
  std::vector<eng::Ref<eng::SpriteImage>> _coins;
  eng::Ref<Clickable> _accept;
  eng::Ref<eng::CanvasGroup> _actions;
  eng::Ref<eng::Object> _normalGroup, _nextLevelGroup, _goToTowerGroup, _backToGalleryGroup, _progressGroup;
  eng::Ref<Clickable> _goToTower, _playNext, _nextLevel, _goToTowerOnly, _backToGallery, _replay;
  eng::Ref<loc::LocalizedText> _progressText;
  eng::Ref<eng::Text> _pencilCost, _goldValue;
  eng::Ref<eng::Object> _goldWidget, _thumbnailFrame;
  eng::Ref<Clickable> _share;
  eng::Ref<eng::Object> _shareRect, _shareBadges;
  std::vector<eng::Ref<eng::Object>> _hideOnShare;

  NonogramGameContext* _context = nullptr;
  eng::Ref<NonogramGameContext> _contextRef;
  ResultActionPlan _plan;
  ResultRewardSlots _slots;
  std::optional<TowerProgressibleType> _progressible;
  std::shared_ptr<BackKeyDispatcher> _backKeys;
  std::vector<eng::Scope> _subscriptions;
  int _shownGold = 0;
  bool _acceptShown = false, _actionsShown = false, _chosen = false, _sharing = false;
};

}  // namespace zintra::nonogram
