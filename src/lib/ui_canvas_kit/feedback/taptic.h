// The game's one door to haptic feedback: impacts, notifications and selections, one selector for
// designer data, and the player's stored on/off switch ("Taptic_Enabled", on unless turned off).
#pragma once
#include <cstdint>
#include <memory>

#include "engine/device/haptics.h"
#include "engine/io/pref_store.h"
#include "lib/container/service_builder.h"
#include "lib/core/pref_property.h"

namespace zintra {

enum class ImpactFeedback : std::uint32_t { Light = 0, Medium = 1, Heavy = 2 };
enum class NotificationFeedback : std::uint32_t { Success = 0, Warning = 1, Error = 2 };
// Values past Selection give a selection.
enum class TapticFeedbackType : std::uint8_t {
  None,
  Light,
  Medium,
  Heavy,
  Success,
  Warning,
  Error,
  Selection
};

// What makes the motor move; the device's haptics in the game.
class HapticMotor {
 public:
  virtual ~HapticMotor() = default;
  virtual void Impact(ImpactFeedback kind) = 0;
  virtual void Notification(NotificationFeedback kind) = 0;
  virtual void Selection() = 0;
  virtual bool Supported() const = 0;
};
std::shared_ptr<HapticMotor> DeviceMotor(std::shared_ptr<eng::Haptics> haptics);

class Taptic {
 public:
  static constexpr const char* kEnabledKey = "Taptic_Enabled";
  static void DescribeService(wirra::ServiceBuilder<Taptic>& s) {
    s.Constructor<std::shared_ptr<eng::Haptics>, std::shared_ptr<eng::PrefStore>>();
  }
  Taptic(std::shared_ptr<eng::Haptics> haptics, std::shared_ptr<eng::PrefStore> prefs)
      : Taptic(DeviceMotor(std::move(haptics)), std::move(prefs)) {}
  Taptic(std::shared_ptr<HapticMotor> motor, std::shared_ptr<eng::PrefStore> prefs);

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsSupport() const { return _motor->Supported(); }

  void Impact(ImpactFeedback kind);
  void Notification(NotificationFeedback kind);
  void Selection();
  void Play(TapticFeedbackType type);

 private:
  std::shared_ptr<HapticMotor> _motor;
  std::shared_ptr<eng::PrefStore> _prefs;
  PrefBool _pref;
  bool _enabled;
};

}  // namespace zintra
