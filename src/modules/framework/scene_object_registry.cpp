/*
 * Keeps a map from fixed ids to references of scene objects. A registrar component fills it when
 * enabled and takes its ids out when disabled, while callers look objects up at once or wait for
 * them. An entry whose object has been destroyed counts as missing in every lookup.
 */
#include "modules/framework/scene_object_registry.h"

#include <stdexcept>

#include "engine/reflect/enum_desc.h"
#include "engine/tasks/scheduler.h"

namespace zintra {

namespace {
// Ties each enumerator to its text name; an id added to the enum needs a row here to be known by
// name.
const eng::RegisterEnum<SceneObjectId> ids({
    {"NonogramPlayButton", SceneObjectId::NonogramPlayButton},
    {"QuestWidget_Main", SceneObjectId::QuestWidget_Main},
    {"QuestWidget_Side", SceneObjectId::QuestWidget_Side},
    {"InteriorShopWidgetGuide", SceneObjectId::InteriorShopWidgetGuide},
    {"AlbumWidgetGuide", SceneObjectId::AlbumWidgetGuide},
    {"TroveWidgetGuide", SceneObjectId::TroveWidgetGuide},
    {"NonogramPlayWidgetGuide", SceneObjectId::NonogramPlayWidgetGuide},
    {"PencilStoreWidgetGuide", SceneObjectId::PencilStoreWidgetGuide},
    {"GiftShopGuide", SceneObjectId::GiftShopGuide},
    {"TowerSkinWidgetGuide", SceneObjectId::TowerSkinWidgetGuide},
    {"NonogramWidgetContainer", SceneObjectId::NonogramWidgetContainer},
    {"NonogramGoldWidget", SceneObjectId::NonogramGoldWidget},
    {"NonogramPencilWidget", SceneObjectId::NonogramPencilWidget},
    {"BoardEffectRoot", SceneObjectId::BoardEffectRoot},
    {"FirstInteriorCell", SceneObjectId::FirstInteriorCell},
});
const eng::RegisterType<SceneObjectRegistrar> registrar;
}  // namespace

void SceneObjectRegistry::Register(SceneObjectId id, eng::Object& object) {
  // try_emplace leaves an existing entry untouched, so the code below can tell a live holder,
  // which is an error even for the same object, from a dead reference, which is replaced.
  auto [it, added] = _registry.try_emplace(id, object);
  if (!added) {
    if (it->second) throw std::invalid_argument("a scene object is already registered under this id");
    it->second = eng::Ref<eng::Object>(object);  // the earlier one is gone
  }
}

eng::Object& SceneObjectRegistry::Item(SceneObjectId id) const {
  eng::Object* found = nullptr;
  if (!TryResolve(id, found)) throw std::out_of_range("no scene object registered under this id");
  return *found;
}

// On failure out is set to null, so a pointer left from an earlier lookup never survives.
bool SceneObjectRegistry::TryResolve(SceneObjectId id, eng::Object*& out) const {
  auto it = _registry.find(id);
  out = it == _registry.end() ? nullptr : it->second.Get();
  return out != nullptr;
}

// Looks before it waits, so an object already present is returned without losing a frame. There is
// no time limit: an id that is never registered keeps this waiting, and the registry must outlive
// the wait.
eng::Task<eng::Ref<eng::Object>> SceneObjectRegistry::ResolveAsync(SceneObjectId id) {
  eng::Object* found = nullptr;
  while (!TryResolve(id, found)) co_await eng::NextFrame();
  co_return eng::Ref<eng::Object>(*found);
}

void SceneObjectRegistrar::Describe(eng::TypeBuilder<SceneObjectRegistrar>& t) {
  t.Base<eng::Component>()
      .Field<&SceneObjectRegistrar::_ids>("ids")
      .Field<&SceneObjectRegistrar::_objects>("objects")
      .Inject<&SceneObjectRegistrar::_registry>("registry");
}

void SceneObjectRegistrar::OnEnable() {
  if (!_registry) return;
  // Pairs go by index up to the shorter list: three ids with two objects register two. Empty
  // object slots are skipped.
  for (std::size_t i = 0; i < _ids.size() && i < _objects.size(); ++i)
    if (auto* o = _objects[i].Get()) _registry->Register(_ids[i], *o);
}

void SceneObjectRegistrar::OnDisable() {
  if (!_registry) return;
  for (auto id : _ids) _registry->Unregister(id);
}

}  // namespace zintra
