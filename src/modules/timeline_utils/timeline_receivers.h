// What timeline markers do. TimelineControlNotificationReceiver acts on the control markers:
// activation, pause, haptics, sounds, particle restarts and phase pauses. NotificationReceiver hands
// notification markers to a callback; NotificationMarkerReceiver is the base for components that hear
// only those.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/animation/director.h"

namespace zintra {

// The screen that knows which phase its cut-scene is in (phase-pause markers ask it).
class ITimelinePhaseProvider {
 public:
  virtual ~ITimelinePhaseProvider() = default;
  virtual int Phase() const = 0;
};

// The sound, haptic and particle services the control markers reach; bound in the container.
class ITimelineCues {
 public:
  virtual ~ITimelineCues() = default;
  virtual void LoadAndPlaySound(const std::string& address) = 0;  // not awaited
  virtual void PlaySoundDef(const std::string& address) = 0;
  virtual void Impact(int strength) = 0;  // 0 light, 1 medium, 2 heavy
  // Stops the effect and its children, clears their particles, and plays it again.
  virtual void RestartParticles(eng::Object& effect) = 0;
};

class TimelineControlNotificationReceiver final : public eng::Component, public eng::INotificationReceiver {
 public:
  static void Describe(eng::TypeBuilder<TimelineControlNotificationReceiver>& t);
  void OnNotify(eng::Director& origin, const eng::TimelineMarker& marker) override;

 private:
  eng::Ref<eng::Director> _director;
  std::shared_ptr<ITimelineCues> _cues;
};

class NotificationReceiver final : public eng::Component, public eng::INotificationReceiver {
 public:
  // The receiver's own object, the marker's name and its time.
  std::function<void(eng::Object&, const std::string&, double)> callback;
  void OnNotify(eng::Director& origin, const eng::TimelineMarker& marker) override;
};

// A receiver that hears only notification markers.
class NotificationMarkerReceiver : public eng::INotificationReceiver {
 public:
  void OnNotify(eng::Director& origin, const eng::TimelineMarker& marker) final {
    if (marker.kind == eng::MarkerKind::Notification) OnNotificationMarker(origin, marker);
  }

 protected:
  virtual void OnNotificationMarker(eng::Director& origin, const eng::TimelineMarker& marker) = 0;
};

}  // namespace zintra
