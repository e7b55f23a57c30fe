// A handful of scene objects named by fixed ids (the play button, quest widgets, guide targets), so
// that tutorials, guides and cut-scenes can find them, waiting for them to appear when needed.
#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"

namespace zintra {

enum class SceneObjectId : std::uint32_t {
  NonogramPlayButton = 1942709253,
  QuestWidget_Main = 649632441,
  QuestWidget_Side = 657862540,
  InteriorShopWidgetGuide = 1196184582,
  AlbumWidgetGuide = 759096186,
  TroveWidgetGuide = 462037661,
  NonogramPlayWidgetGuide = 38661518,
  PencilStoreWidgetGuide = 58618792,
  GiftShopGuide = 1643777474,
  TowerSkinWidgetGuide = 820550551,
  NonogramWidgetContainer = 2139178653,
  NonogramGoldWidget = 1293625526,
  NonogramPencilWidget = 1799278908,
  BoardEffectRoot = 2127578878,
  FirstInteriorCell = 1838953107,
};

class SceneObjectRegistry {
 public:
  // An id already present is an error.
  void Register(SceneObjectId id, eng::Object& object);
  void Unregister(SceneObjectId id) { _registry.erase(id); }
  // A missing id is an error.
  eng::Object& Item(SceneObjectId id) const;
  bool TryResolve(SceneObjectId id, eng::Object*& out) const;
  // Completes once an object is registered under the id, checking once a frame.
  eng::Task<eng::Ref<eng::Object>> ResolveAsync(SceneObjectId id);

 private:
  std::unordered_map<SceneObjectId, eng::Ref<eng::Object>> _registry;
};

// Registers its pairs while enabled.
class SceneObjectRegistrar final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<SceneObjectRegistrar>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<SceneObjectId> _ids;
  std::vector<eng::Ref<eng::Object>> _objects;  // one for each id
  std::shared_ptr<SceneObjectRegistry> _registry;
};

}  // namespace zintra
