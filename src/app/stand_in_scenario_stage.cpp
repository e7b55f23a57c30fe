// Stand-in for the tower's side of a cat's story, until the tower actor is reachable from the scene's
// container: the tower actor is found in the scene; the cat goes to its box's scenario anchor (or the
// fixed one) and the camera finds it there.
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "features/tower_scenario/scenario_stage.h"
#include "features/world_objects/tower_actor.h"
#include "lib/container/container.h"
#include "lib/container/installers.h"
#include "modules/framework/popup_stack.h"

namespace zintra {

namespace {

eng::Object* FindNamed(eng::Object& in, std::string_view name) {
  if (in.Name() == name) return &in;
  for (const auto& child : in.Children())
    if (auto* found = FindNamed(*child, name)) return found;
  return nullptr;
}

class SceneCatStage final : public IScenarioCatStage {
 public:
  explicit SceneCatStage(eng::Scene* scene) : _scene(scene) {}

  bool TryGetCatPoint(CatType cat, glm::vec2 offset, glm::vec3& world) override {
    eng::Object* figure = Figure(cat);
    if (!figure) return false;
    // The cat's own space is its holder's: the box's scale and the anchor's turn apply to the offset.
    const glm::vec4 p = figure->GetTransform().LocalToWorld() * glm::vec4(offset, 0, 1);
    world = glm::vec3(p);
    return true;
  }
  void AttachToAnchor(CatType cat, const scenario::CatAnchorLocator&) override {
    if (!Figure(cat))
      throw std::out_of_range("the tower has no box for " + CatTypeUtils::ToResourceKeyString(cat));
  }

 private:
  TowerActor* Tower() {
    for (const auto& root : _scene->Roots())
      if (auto* actor = root->GetInChildren<TowerActor>()) return actor;
    return nullptr;
  }
  eng::Object* Figure(CatType cat) {
    if (TowerActor* tower = Tower(); tower && tower->HasBox(cat))
      if (auto* figure = tower->BoxOf(cat).figure.Get()) return figure;
    const std::string floor = "Floor_" + CatTypeUtils::ToResourceKeyString(cat);
    for (const auto& root : _scene->Roots())
      if (auto* box = FindNamed(*root, floor)) return FindNamed(*box, "Cat");
    return nullptr;
  }
  eng::Scene* _scene;
};

void BindStage(wirra::Container& c) {
  std::shared_ptr<PopupStack> popups;
  if (!c.TryResolve(popups) || !popups->Root().GetScene()) return;
  c.Bind(std::shared_ptr<IScenarioCatStage>(std::make_shared<SceneCatStage>(popups->Root().GetScene())));
}
const wirra::RegisterInstaller installer{"tower", "stand-in scenario stage", &BindStage,
                                         wirra::Priority::StandIn};

}  // namespace

}  // namespace zintra
