// Toasts: a short message that slides in over everything, stays a moment and fades away, asking
// nothing of the player. One toast at a time; a new one replaces the one on screen at once. The toast
// object is made once, from "CanvasNoti", and survives scene loads.
#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "engine/templates/templates.h"
#include "engine/ui/canvas_group.h"
#include "modules/localization/localized_text.h"

namespace zintra {

class Noticer {
 public:
  static constexpr const char* kAddress = "CanvasNoti";
  static constexpr float kFadeIn = 0.15f, kHold = 1.5f, kFadeOut = 0.3f;  // 1.95 s in all

  // Once the app has started, with its templates: the toast can be shown from then on. None forgets
  // them (the app has ended).
  static void Initialize(std::shared_ptr<eng::Templates> templates);
  // Dropped quietly before Initialize. offsetY lifts it above its usual place.
  static void Show(const loc::TextForm& message, float offsetY = 0);
  // A string shown as it stands.
  static void Show(std::string message, float offsetY = 0) {
    Show(loc::TextForm(std::move(message)), offsetY);
  }
  static eng::Object* Instance() { return _instance.Get(); }

 private:
  static void Instantiate();
  static inline std::shared_ptr<eng::Templates> _templates;
  static inline bool _loaded = false;
  static inline eng::Ref<eng::Object> _instance;
  static inline eng::Ref<eng::CanvasGroup> _uiGroup;
  static inline eng::Ref<loc::LocalizedText> _text;
  static inline float _baseY = 0;  // the panel's place as authored
};

}  // namespace zintra
