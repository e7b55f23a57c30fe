/*
 * Moves a cursor over the board and writes cells while a push button is held. On-screen arrows and
 * keys meet in PressArrow, held arrows repeat through CrossCursor::Tick, and both end in Step,
 * which ticks the haptics, redraws and writes if a button is down. PushButton reports its presses
 * to Write, which sets the stroke mode that Step and Invoke share; Blank means not writing.
 * Strokes leave on the context's event bus, so the board is only read here. Initialize must come
 * before the other CrossControl calls, since they use the context it stores.
 */
#include "features/nonogram_game/input/cross_control.h"

#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/scene/rect_transform.h"
#include "features/nonogram_game/board/clue_layer.h"
#include "features/nonogram_game/level/nonogram_game_context.h"

namespace zintra::nonogram {

namespace {

const eng::RegisterType<PushButton> pushType;
const eng::RegisterType<CrossControl> crossType;
// "None" stands for Key::Back, the value PushButton::Update takes as having no key.
const eng::RegisterEnum<eng::Key> keys({{"None", eng::Key::Back},
                                        {"Confirm", eng::Key::Confirm},
                                        {"Cross", eng::Key::Cross}});

bool KeyDown(eng::Key k) {
  return eng::Input::Current() && eng::Input::Current()->KeyWentDown(k);
}
bool KeyUp(eng::Key k) {
  return eng::Input::Current() && eng::Input::Current()->KeyWentUp(k);
}

}  // namespace

void PushButton::Describe(eng::TypeBuilder<PushButton>& t) {
  t.Base<eng::Component>()
      .Field<&PushButton::_normal>("normal", eng::Required)
      .Field<&PushButton::_pressed>("pressed", eng::Required)
      .Field<&PushButton::_button>("button", eng::Required)
      .Field<&PushButton::_key>("key");
}

void PushButton::Awake() {
  _normal->SetActive(true);
  _pressed->SetActive(false);
  _subscription = _button->pressedChanged.Connect([this](bool down) { down ? Press() : Release(); });
}

// Finger and key share this guard, so pressing with the second while the first holds doesn't fire
// onChange again. Release mirrors it: the first of the two to let go ends the press.
void PushButton::Press() {
  if (_isPressed) return;
  _isPressed = true;
  _normal->SetActive(false);
  _pressed->SetActive(true);
  if (onChange) onChange(true);
}

void PushButton::Release() {
  if (!_isPressed) return;
  _isPressed = false;
  _normal->SetActive(true);
  _pressed->SetActive(false);
  if (onChange) onChange(false);
}

void PushButton::Update(const eng::FrameTime&) {
  if (_key == eng::Key::Back) return;
  // Down is tested before up, so a key tapped within one frame still writes its cell and ends
  // released.
  if (KeyDown(_key)) Press();
  if (KeyUp(_key)) Release();
}

void CrossControl::Describe(eng::TypeBuilder<CrossControl>& t) {
  t.Base<eng::Component>()
      .Field<&CrossControl::_left>("left", eng::Required)
      .Field<&CrossControl::_right>("right", eng::Required)
      .Field<&CrossControl::_down>("down", eng::Required)
      .Field<&CrossControl::_up>("up", eng::Required)
      .Field<&CrossControl::_positiveButton>("positiveButton", eng::Required)
      .Field<&CrossControl::_negativeButton>("negativeButton", eng::Required)
      .Field<&CrossControl::_crossGuide>("crossGuide")
      .Field<&CrossControl::_focus>("focus")
      .Field<&CrossControl::_rowIndicator>("rowIndicator")
      .Field<&CrossControl::_columnIndicator>("columnIndicator");
}

// Call once: each call adds another set of arrow connections, and a press would then step the
// cursor twice.
void CrossControl::Initialize(NonogramGameContext& context, ClueLayer* clueLayer) {
  _context = &context;
  _clueLayer = clueLayer;
  _cursor.Reset(context.Level().Size());
  auto arrow = [this](Clickable& c, Coord delta) {
    _subscriptions.push_back(c.pressedChanged.Connect([this, delta](bool down) {
      if (down)
        PressArrow(delta);
      else
        ReleaseArrow();
    }));
  };
  // y grows upwards, so down is -1.
  arrow(*_left, {-1, 0}), arrow(*_right, {1, 0}), arrow(*_down, {0, -1}), arrow(*_up, {0, 1});
  _positiveButton->onChange = [this](bool p) { Write(p, FillState::Positive); };
  _negativeButton->onChange = [this](bool p) { Write(p, FillState::Negative); };
}

void CrossControl::SetActive(bool active) {
  GetObject().SetActive(active);
  _crossGuide->SetActive(active);
  if (active) {
    // Back to the centre with no arrow held; a board of 15 starts at (7, 7), since 15 / 2 rounds
    // down.
    _cursor.Reset(_context->Level().Size());
    _focus->SetColor(_context->Chipset()[ColorChip::Board_CellFocusIdle]);
    Refresh();
  } else if (_clueLayer) {
    _clueLayer->HideStrokes();
  }
}

// A button still held down stays pressed on screen but writes nothing more: PushButton calls Write
// again only after a release and a new press.
void CrossControl::Cancel() {
  _cursor.Release();
  _strokeMode = FillState::Blank;
  _focus->SetColor(_context->Chipset()[ColorChip::Board_CellFocusIdle]);
}

void CrossControl::Stop() {
  _cursor.Release();
  // Nothing here clears this flag, so PressArrow, Write and Update ignore input from now on.
  _stopped = true;
  _crossGuide->SetActive(false);
  if (_clueLayer) _clueLayer->HideStrokes();
}

void CrossControl::PressArrow(Coord delta) {
  if (_stopped) return;
  _cursor.Press(delta);
  Step();
}

// Runs after the cursor has moved, for a first press and a repeat alike. The board is read before
// Invoke, while the cell still shows its state from before this stroke.
void CrossControl::Step() {
  auto& board = _context->Board();
  Coord at = _cursor.Position();
  // Moving while writing onto a blank cell says nothing here: the stroke that writes it does.
  if (_strokeMode == FillState::Blank || board[at] != FillState::Blank) {
    eng::TheDevice().haptics.Impact(eng::HapticImpact::Light);
  }
  Refresh();
  if (_strokeMode != FillState::Blank) Invoke();
}

void CrossControl::Write(bool pressed, FillState mode) {
  if (_stopped) return;
  if (!pressed) {
    // Releasing either button ends writing, even while the other is held.
    _strokeMode = FillState::Blank;
    _focus->SetColor(_context->Chipset()[ColorChip::Board_CellFocusIdle]);
    return;
  }
  _strokeMode = mode;
  _focus->SetColor(_context->Chipset()[ColorChip::Board_CellFocus]);
  Invoke();
}

// Cells are 100 units wide: cell (3, 2) puts the focus at (300, 200), the row indicator at height
// 200 and the column indicator at 300 across.
void CrossControl::Refresh() {
  Coord c = _cursor.Position();
  auto& focus = _focus->Rect();
  focus.anchoredPosition = {c.x * 100.0f, c.y * 100.0f};
  focus.SetDirty();
  auto move = [](eng::Ref<eng::Object>& o, glm::vec2 at) {
    if (!o) return;
    auto& r = static_cast<eng::RectTransform&>(o->GetTransform());
    r.anchoredPosition = at;
    r.SetDirty();
  };
  move(_rowIndicator, {0, c.y * 100.0f});
  move(_columnIndicator, {c.x * 100.0f, 0});
  if (_clueLayer) _clueLayer->ShowStrokesForCoord(c);
}

void CrossControl::Invoke() {
  _context->eventBus.OnStroke.Emit(_strokeMode, Stroke::Single(_cursor.Position()));
}

void CrossControl::Update(const eng::FrameTime& time) {
  if (_stopped) return;
  // The keyboard: arrows and WASD press the pad's arrows.
  static constexpr std::pair<eng::Key, Coord> kArrows[] = {
      {eng::Key::Left, {-1, 0}}, {eng::Key::A, {-1, 0}}, {eng::Key::Right, {1, 0}}, {eng::Key::D, {1, 0}},
      {eng::Key::Down, {0, -1}}, {eng::Key::S, {0, -1}}, {eng::Key::Up, {0, 1}},    {eng::Key::W, {0, 1}}};
  for (auto [key, delta] : kArrows) {
    if (KeyDown(key)) PressArrow(delta);
    if (KeyUp(key)) ReleaseArrow();
  }
  // With 0.01 s left on the timer, a frame of 0.02 s steps the cursor and leaves 0.09 s until the
  // next step.
  if (_cursor.Tick(time.deltaTime)) Step();
}

}  // namespace zintra::nonogram
