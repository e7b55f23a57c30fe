// The veil: one full-screen cover, kept across scene loads, that fades in before a scene or an
// activity changes and out after it. Touches and the back key are blocked from the start of the
// fade-in until the fade-out has finished.
#pragma once
#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "engine/templates/templates.h"
#include "engine/tween/tween.h"

namespace eng {
class CanvasGroup;
class Graphic;
}  // namespace eng

namespace zintra {

class SceneTransition {
 public:
  static constexpr float kFadeIn = 0.417f, kCovered = 0.6f, kFadeOut = 0.2f;
  static constexpr const char* kAddress = "SceneTransition";

  // The veil is made from the app's templates on first use; without them it only locks.
  explicit SceneTransition(std::shared_ptr<eng::Templates> templates = nullptr)
      : _templates(std::move(templates)) {}
  ~SceneTransition();
  SceneTransition(const SceneTransition&) = delete;
  SceneTransition& operator=(const SceneTransition&) = delete;

  // Fades the veil in; completes once the screen is covered (0.6 s). A second enter while entered
  // logs an error, waits the same time and changes nothing.
  eng::Task<> EnterAsync();
  // Fades the veil out; input comes back when the fade has finished.
  void Exit();
  bool IsEnterState() const { return _stateEnter; }
  bool IsExitState() const { return !_stateEnter; }
  // The veil's object while it exists (for tests and the driver).
  eng::Object* View() const { return _view.Get(); }

 private:
  void Init();
  void Hidden();
  std::shared_ptr<eng::Templates> _templates;
  bool _stateEnter = false;
  bool _locked = false;
  eng::Ref<eng::Object> _view;
  eng::Ref<eng::Graphic> _bg;
  eng::Ref<eng::CanvasGroup> _title;  // the logo and its shadow
  eng::Tween _fadeBg, _fadeTitle;
};

}  // namespace zintra
