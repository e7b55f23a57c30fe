/*
 * Holds a scene's root objects, brings new ones into the frame and takes the whole set out again
 * on unload, leaving the waking and disabling to Object::RefreshActive.
 */
#include "engine/scene/scene.h"

#include "engine/scene/loop.h"

namespace eng {

Scene::Scene(Loop& loop, std::string name) : _loop(loop), _name(std::move(name)) {}

Scene::~Scene() {
  if (_loaded) Unload();
}

Object& Scene::CreateObject(std::string name, Object* parent, bool isRect) {
  auto object = Object::Create(std::move(name), isRect);
  if (parent) {
    object->_scene = this;
    object->SetParent(parent);
    return *object;
  }
  return Attach(std::move(object));
}

Object& Scene::Attach(std::shared_ptr<Object> object) {
  Object& ref = *object;
  object->Detach();
  _roots.push_back(std::move(object));
  // The scene must be set before the refresh, since an object without one counts as inactive and
  // would not wake.
  ref.SetSceneRecursive(this);
  ref.RefreshActive();
  return ref;
}

Object* Scene::Find(std::string_view path) const {
  auto slash = path.find('/');
  auto first = path.substr(0, slash);
  for (auto& root : _roots)
    if (root->Name() == first)
      return slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
  return nullptr;
}

namespace {
std::size_t CountTree(const Object& o) {
  std::size_t n = 1;
  for (auto& c : o.Children()) n += CountTree(*c);
  return n;
}
}  // namespace

std::size_t Scene::ObjectCount() const {
  std::size_t n = 0;
  for (auto& r : _roots) n += CountTree(*r);
  return n;
}

void Scene::Unload() {
  if (!_loaded) return;
  unloading.Emit();
  _loaded = false;
  // The copy keeps the roots alive and the two loops below valid even if a callback changes _roots
  // on the way.
  auto roots = _roots;
  for (auto& r : roots) r->RefreshActive();  // every component disables first
  for (auto& r : roots) _loop.DestroyNow(*r);
}

}  // namespace eng
