/*
 * Passes haptic requests through one stored on/off switch to a motor. Play translates the
 * designer's type into an impact, a notification or a selection, and those three methods each
 * check the switch, so Play needs no check of its own. The motor is an interface: DeviceMotor
 * wraps the engine's haptics in it, and a caller can hand the constructor a different one.
 */
#include "lib/ui_canvas_kit/feedback/taptic.h"

#include "engine/reflect/enum_desc.h"

namespace zintra {

namespace {

// Translates the game's feedback kinds into the engine's through tables, so the two sets of enums
// need not share their numbering.
class DeviceHaptics final : public HapticMotor {
 public:
  explicit DeviceHaptics(std::shared_ptr<eng::Haptics> haptics) : _haptics(std::move(haptics)) {}
  void Impact(ImpactFeedback kind) override {
    // Indexed by the numeric value of ImpactFeedback, so the entries must keep that enum's order.
    static constexpr eng::HapticImpact kinds[] = {eng::HapticImpact::Light, eng::HapticImpact::Medium,
                                                  eng::HapticImpact::Heavy};
    // The clamp keeps a number outside the enum within the table: 7 becomes index 2, a heavy
    // impact.
    _haptics->Impact(kinds[std::min<std::uint32_t>(static_cast<std::uint32_t>(kind), 2)]);
  }
  void Notification(NotificationFeedback kind) override {
    static constexpr eng::HapticNotification kinds[] = {
        eng::HapticNotification::Success, eng::HapticNotification::Warning, eng::HapticNotification::Failure};
    // As with impacts, any value above 2 takes the last entry, here Failure.
    _haptics->Notification(kinds[std::min<std::uint32_t>(static_cast<std::uint32_t>(kind), 2)]);
  }
  void Selection() override { _haptics->Selection(); }
  bool Supported() const override { return _haptics->Supported(); }

 private:
  std::shared_ptr<eng::Haptics> _haptics;
};

const eng::RegisterEnum<TapticFeedbackType> feedbackNames({{"None", TapticFeedbackType::None},
                                                           {"Light", TapticFeedbackType::Light},
                                                           {"Medium", TapticFeedbackType::Medium},
                                                           {"Heavy", TapticFeedbackType::Heavy},
                                                           {"Success", TapticFeedbackType::Success},
                                                           {"Warning", TapticFeedbackType::Warning},
                                                           {"Error", TapticFeedbackType::Error},
                                                           {"Selection", TapticFeedbackType::Selection}});

}  // namespace

std::shared_ptr<HapticMotor> DeviceMotor(std::shared_ptr<eng::Haptics> haptics) {
  return std::make_shared<DeviceHaptics>(std::move(haptics));
}

// Members are initialized in the order the class declares them, and this relies on it: `_pref` is
// built from the `_prefs` member because the parameter has been moved from, and `_enabled` then
// reads `_pref`.
Taptic::Taptic(std::shared_ptr<HapticMotor> motor, std::shared_ptr<eng::PrefStore> prefs)
    : _motor(std::move(motor)),
      _prefs(std::move(prefs)),
      _pref(*_prefs, kEnabledKey, true),
      _enabled(_pref.Value()) {}

// `_enabled` is a copy that the feedback methods test without going to the store. Saving at once
// keeps the choice even if the game ends soon after; a change written to the preference elsewhere
// does not reach this copy.
void Taptic::SetEnabled(bool enabled) {
  _pref.Set(enabled);
  _prefs->Save();
  _enabled = enabled;
}

void Taptic::Impact(ImpactFeedback kind) {
  if (_enabled) _motor->Impact(kind);
}

void Taptic::Notification(NotificationFeedback kind) {
  if (_enabled) _motor->Notification(kind);
}

void Taptic::Selection() {
  if (_enabled) _motor->Selection();
}

void Taptic::Play(TapticFeedbackType type) {
  switch (type) {
    case TapticFeedbackType::None:
      // None must return here, since the default branch would turn it into a selection.
      return;
    case TapticFeedbackType::Light:
      return Impact(ImpactFeedback::Light);
    case TapticFeedbackType::Medium:
      return Impact(ImpactFeedback::Medium);
    case TapticFeedbackType::Heavy:
      return Impact(ImpactFeedback::Heavy);
    case TapticFeedbackType::Success:
      return Notification(NotificationFeedback::Success);
    case TapticFeedbackType::Warning:
      return Notification(NotificationFeedback::Warning);
    case TapticFeedbackType::Error:
      return Notification(NotificationFeedback::Error);
    default:
      return Selection();
  }
}

}  // namespace zintra
