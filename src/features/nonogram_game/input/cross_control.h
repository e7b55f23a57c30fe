// The cross-key scheme: a cursor on the board moved by a four-arrow pad (or the arrow keys and WASD),
// and two push buttons, O and X, held to write: the cell under the cursor at once and every cell the
// cursor moves onto. A held arrow repeats (CrossCursor).
#pragma once
#include <functional>

#include "engine/core/ref.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "features/nonogram_game/input/cross_cursor.h"
#include "features/nonogram_game/input/touch_control.h"

namespace zintra::nonogram {

class ClueLayer;

// A button held to write: pressed by a finger or by its key, released by either.
class PushButton final : public eng::Component, public eng::IUpdate {
 public:
  static void Describe(eng::TypeBuilder<PushButton>& t);
  std::function<void(bool pressed)> onChange;
  void Press();
  void Release();
  bool IsPressed() const { return _isPressed; }
  void Update(const eng::FrameTime& time) override;

 protected:
  void Awake() override;

 private:
  eng::Ref<eng::Object> _normal, _pressed;
  eng::Ref<Clickable> _button;
  eng::Key _key = eng::Key::Back;  // Back: no key
  eng::Scope _subscription;
  bool _isPressed = false;
};

class CrossControl final : public eng::Component, public IControl, public eng::IUpdate {
 public:
  static void Describe(eng::TypeBuilder<CrossControl>& t);
  void Initialize(NonogramGameContext& context, ClueLayer* clueLayer);
  void SetActive(bool active) override;
  void Cancel() override;
  void Stop() override;
  void Update(const eng::FrameTime& time) override;
  void PressArrow(Coord delta);
  void ReleaseArrow() { _cursor.Release(); }
  Coord Cursor() const { return _cursor.Position(); }
  FillState Mode() const { return _strokeMode; }

 private:
  void Write(bool pressed, FillState mode);
  void Step();
  void Refresh();
  void Invoke();
  NonogramGameContext* _context = nullptr;
  ClueLayer* _clueLayer = nullptr;
  eng::Ref<Clickable> _left, _right, _down, _up;
  eng::Ref<PushButton> _positiveButton, _negativeButton;
  eng::Ref<eng::Object> _crossGuide;
  eng::Ref<eng::Graphic> _focus;
  eng::Ref<eng::Object> _rowIndicator, _columnIndicator;
  std::vector<eng::Scope> _subscriptions;
  CrossCursor _cursor;
  FillState _strokeMode = FillState::Blank;
  bool _stopped = false;
};

}  // namespace zintra::nonogram
