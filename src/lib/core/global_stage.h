// The hidden stage: one inactive full-screen object that lives for the run, where objects are
// parked and copied without waking; and the factory of the canvases a registry lacks, made on the
// stage and then put under the HUD root. The app owns the stage and binds it.
#pragma once
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {
class Scene;
}

namespace zintra {

class GlobalStage {
 public:
  // "Stage" in `persistent` (a scene that outlives scene loads), inactive, 1080 x 1920.
  explicit GlobalStage(eng::Scene& persistent);
  // std::logic_error once the stage has gone with its scene.
  eng::Object& Get() const;
  // A copy of `original` made on the stage, then moved under `destination` inactive: its own start-up
  // runs only when the caller activates it.
  eng::Object& InstantiateThroughStageInactive(const eng::Object& original, eng::Object& destination) const;

 private:
  eng::Ref<eng::Object> _stage;
};

struct CanvasFactory {
  // A full-size canvas on the UI layer with its own sorting at `sortingOrder`, under `hudRoot`.
  static eng::Object& Create(const GlobalStage& stage, eng::Object& hudRoot, int sortingOrder);
};

// The HUD's root in a scene's template; the canvas factory puts fallback canvases under it.
class HUDRoot final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<HUDRoot>& t) { t.Base<eng::Component>(); }
};

// Marks a canvas of a scene as the effect or popup canvas that a registry finds by its search.
class CanvasRegisterBehaviour final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<CanvasRegisterBehaviour>& t);
  int canvasType = 0;  // CanvasType: 0 Effect, 1 Popup
};

}  // namespace zintra
