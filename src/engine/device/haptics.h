// Haptic feedback. Desktops have no motor, so every call is logged and does nothing else.
#pragma once

namespace eng {

enum class HapticImpact { Light, Medium, Heavy, Rigid, Soft };
enum class HapticNotification { Success, Warning, Failure };

class Haptics {
 public:
  bool Supported() const { return false; }
  void Impact(HapticImpact style);
  void Notification(HapticNotification type);
  void Selection();
};

}  // namespace eng
