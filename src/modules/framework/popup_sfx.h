// A popup's opening and closing sounds, and the app-wide moments in which they are held back so that
// a screen replaced by the next does not sound twice. The windows run on unscaled time.
#pragma once
#include <string>

#include "engine/scene/component.h"

namespace zintra {

class PopupSfxPlayBehaviour final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<PopupSfxPlayBehaviour>& t);

  static void SuppressPlayOpenForTime(float seconds);
  static void SuppressPlayOpenForAMoment() { SuppressPlayOpenForTime(0.2f); }
  static void SuppressPlayCloseForTime(float seconds);
  static void SuppressPlayCloseForAMoment() { SuppressPlayCloseForTime(0.2f); }
  bool CanPlayOpen() const;
  bool CanPlayClose() const;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static double Now();
  void Play(const std::string& address) const;
  static inline double _openSuppressTime = 0, _closeSuppressTime = 0;

  std::string _open, _close;         // effect addresses, may be empty
  bool _playOnAwakeDestroy = false;  // false: every enable and disable, as pooled popups need
};

}  // namespace zintra
