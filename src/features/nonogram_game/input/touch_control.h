// The touch scheme: a rectangle over the board turns one finger into strokes (StrokeBuilder), and a
// two-state toggle chooses whether they fill (O) or cross (X). The strokes go to the level on its bus.
// ControlProvider switches between this and the cross keys.
#pragma once
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/event_handlers.h"
#include "features/nonogram_game/input/stroke_builder.h"
#include "lib/ui_canvas_kit/clickable.h"

namespace zintra::nonogram {

class NonogramGameContext;

class IControl {
 public:
  virtual ~IControl() = default;
  virtual void SetActive(bool active) = 0;
  virtual void Cancel() = 0;  // the gesture or held key ends; the control stays usable
  virtual void Stop() = 0;    // input ends for good (the level is solved)
};

// On the board's input rectangle, whose local origin is the lower-left corner of cell (0, 0) and whose
// cells are 100 local units.
class TouchControlEventInvoker final : public eng::Component,
                                       public eng::IPointerDownHandler,
                                       public eng::IBeginDragHandler,
                                       public eng::IDragHandler,
                                       public eng::IPointerUpHandler {
 public:
  static void Describe(eng::TypeBuilder<TouchControlEventInvoker>& t);
  void Initialize(int levelSize, std::function<void(Stroke)> listener);
  Coord Translate(glm::vec2 canvasPosition) const;
  void Cancel() { _builder.Clear(); }
  void Stop();
  void OnPointerDown(eng::PointerEventData& data) override;
  void OnBeginDrag(eng::PointerEventData& data) override { OnDrag(data); }
  void OnDrag(eng::PointerEventData& data) override;
  void OnPointerUp(eng::PointerEventData& data) override;

 private:
  StrokeBuilder _builder;
  std::function<void(Stroke)> _listener;
};

class TouchControl final : public eng::Component, public IControl {
 public:
  static void Describe(eng::TypeBuilder<TouchControl>& t);
  void Initialize(NonogramGameContext& context);
  void SetActive(bool active) override;
  void Cancel() override { _eventInvoker->Cancel(); }
  void Stop() override { _eventInvoker->Stop(); }
  void OnClick();  // the toggle
  // The toggle clicked for the player, to show what it does.
  void ForceClickToggleButton() { OnClick(); }
  FillState Mode() const { return _strokeMode; }

 private:
  void ShowMode();
  eng::Ref<eng::Object> _controlPositive, _controlNegative, _slotPositive, _slotNegative;
  eng::Ref<TouchControlEventInvoker> _eventInvoker;
  eng::Ref<Clickable> _toggle;
  eng::Scope _clicked;
  NonogramGameContext* _context = nullptr;
  FillState _strokeMode = FillState::Positive;
};

}  // namespace zintra::nonogram
