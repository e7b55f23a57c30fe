// The pause menu over a level: the control scheme (touch or the cross pad), the two solving options,
// starting the board over, leaving, and going on. It never changes the level itself: it writes the
// player's options, switches the control through the level, and records how the player chose to
// leave, which the level carries out once the menu has closed.
#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/templates/templates.h"
#include "lib/ui_canvas_kit/clickable.h"
#include "modules/framework/back_key_dispatcher.h"

namespace zintra::nonogram {

class NonogramGame;
class NonogramGameContext;

enum class NonogramMenuGameExitType : std::int32_t { Exit = 0, Restart = 1, Reset = 2 };

class NonogramMenuPopup final : public eng::Component, public IBackKeyReceiver {
 public:
  static constexpr const char* kAddress = "nonogram/menu_popup";
  static void Describe(eng::TypeBuilder<NonogramMenuPopup>& t);
  // Over the level; `closed` gets the way out the player chose, or none.
  static NonogramMenuPopup& Open(eng::Templates& templates, NonogramGameContext& context, NonogramGame& game,
                                 std::function<void(std::optional<NonogramMenuGameExitType>)> closed);

  bool InvokeFromKeyInput() override;
  void InvokeFromIntention() override { InvokeFromKeyInput(); }
  void Close();

 protected:
  void OnDestroy() override;

 private:
  void Bind(NonogramGameContext& context, NonogramGame& game);
  void ShowControl();
  void ShowOptions();
  void Connect(eng::Ref<Clickable>& button, std::function<void()> onClick);

  eng::Ref<Clickable> _dim, _touch, _cross, _autoX, _smart, _reset, _exit, _continue, _resetYes, _resetNo,
      _tips;
  eng::Ref<eng::Object> _touchOn, _crossOn, _autoXOn, _smartOn, _askReset;
  NonogramGameContext* _context = nullptr;
  NonogramGame* _game = nullptr;
  std::shared_ptr<BackKeyDispatcher> _backKeys;
  std::function<void(std::optional<NonogramMenuGameExitType>)> _closed;
  std::optional<NonogramMenuGameExitType> _exitGame;
  std::vector<eng::Scope> _subscriptions;
  bool _closing = false;
};

}  // namespace zintra::nonogram
