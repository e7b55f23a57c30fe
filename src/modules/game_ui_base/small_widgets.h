// Small widgets that feature screens fill from game data: the tower's quest cell (which kind of quest,
// its progress, badges and a speech bubble whose pop can be held back), an on/off button whose click
// only asks its owner, and a countdown in real time with a clock that turns.
#pragma once
#include <cmath>
#include <functional>
#include <limits>

#include "engine/core/ref.h"
#include "engine/core/scope.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/text/text.h"
#include "engine/ui/graphic.h"
#include "lib/core/second.h"
#include "lib/ui_canvas_kit/clickable.h"
#include "lib/ui_canvas_kit/images/procedural_graphics.h"
#include "modules/localization/localized_text.h"

namespace zintra {

class QuestCell final : public eng::Component, public eng::IUpdate {
 public:
  static void Describe(eng::TypeBuilder<QuestCell>& t);

  bool HasShown() const { return _hasShown; }
  void ShowMissionAccept();
  void ShowMission();
  void ShowNewCat();
  void ShowTotem();
  void ShowTreasure();
  // Sets the bubble's text and pops it at the next frame unless pops are held back.
  void ReserveMessage(const loc::TextForm& text);
  void PopMessage();
  void HideMessageBubble();
  // Holding pops back hides the bubble at once but keeps a reserved pop for when the hold is lifted.
  void SetMessagePopBlock(bool blocked);
  void SetProgressText(std::string text);
  void SetNewBadgeActive(bool active);
  void SetFulfillBadgeActive(bool active);
  void SetHighlightActive(bool active);
  eng::Signal<> OnClickActionButton;

  void Update(const eng::FrameTime& time) override;

 protected:
  void Awake() override;

 private:
  void Prepare(eng::Ref<eng::Object>& icon);
  void Tint(int r, int g, int b);
  static void SetActive(const eng::Ref<eng::Object>& o, bool active) {
    if (o) o->SetActive(active);
  }

  eng::Ref<eng::Object> _iconMissionAccept, _iconMission, _iconNewCat, _iconTotem, _iconTreasure;
  eng::Ref<eng::Graphic> _inner;
  eng::Ref<eng::Object> _messageBubble;
  eng::Ref<loc::LocalizedText> _messageText;
  eng::Ref<eng::Object> _progressContainer;
  eng::Ref<eng::Text> _progressText;
  eng::Ref<eng::Object> _newBadge, _fulfilledBadge, _highlightEffect;
  eng::Ref<Clickable> _clickable;
  eng::Scope _clicked;
  bool _hasShown = false, _messagePopReserved = false, _messagePopBlocked = false;
};

class IToggleConfirmReceiver {
 public:
  virtual ~IToggleConfirmReceiver() = default;
  virtual void Confirm(bool shouldOn) = 0;
};

struct ToggleState {
  ButtonColorSet ColorSet;
  loc::TextKey Key;
  static const eng::FieldType& AsField();
};

// The state is the face's look: on exactly when the face shows the on state's colours.
class ToggleButton final : public eng::Component, public IToggleConfirmReceiver {
 public:
  static void Describe(eng::TypeBuilder<ToggleButton>& t);
  using Callback = std::function<void(bool wanted, IToggleConfirmReceiver& receiver)>;
  void SetOnClick(Callback callback) { _callback = std::move(callback); }
  void SetState(bool on) { SetState(on ? _onState : _offState); }
  void SetState(const ToggleState& state);
  bool IsOn() const;
  void Confirm(bool on) override;
  void Click();

 protected:
  void Awake() override;

 private:
  eng::Ref<UIButtonGraphic> _buttonGraphic;
  eng::Ref<loc::LocalizedText> _text;
  eng::Ref<Clickable> _clickable;
  ToggleState _onState, _offState;
  Callback _callback;
  eng::Scope _clicked;
};

class TimerWithClock final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<TimerWithClock>& t);
  // Restarts the clock's animation and counts down `span` of real time from now.
  void SetTimer(Second span);
  // Shows the whole seconds left; true once none are left. The owner calls it every frame.
  bool UpdateTimer();
  int Shown() const { return _shown; }  // the seconds the text shows

 private:
  static double RealNow();
  eng::Ref<eng::Object> _clockAnimator;
  eng::Ref<loc::LocalizedText> _timerText;
  double _timer = std::numeric_limits<double>::quiet_NaN();
  int _shown = -1;
};

}  // namespace zintra
