/*
 * Builds and edits the object tree and works out which objects take part in the frame. Joining a
 * scene, changing parent or toggling the active flag leads to RefreshActive, which walks down from
 * the changed object, wakes components the first time their object becomes active and tells the
 * loop which ones went live or stopped. That walk reads the parent's stored result, so the links
 * and the scene must be set before it runs.
 */
#include "engine/scene/object.h"

#include <stdexcept>

#include "engine/scene/loop.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"

namespace eng {

// The transform goes in at once because GetTransform and SetParent rely on one being there. The
// new object has no scene yet, so nothing wakes here.
std::shared_ptr<Object> Object::Create(std::string name, bool isRect) {
  auto object = std::make_shared<Object>();
  object->_name = std::move(name);
  if (isRect) {
    object->Add<RectTransform>();
  } else {
    object->Add<Transform>();
  }
  return object;
}

std::string Object::Path() const {
  return _parent ? _parent->Path() + "/" + _name : _name;
}

Object* Object::Find(std::string_view path) const {
  const Object* at = this;
  // For "a/b" the first pass finds child a and leaves "b", the second finds b and leaves nothing.
  // An empty path gives this object itself; among children with the same name only the first is
  // followed.
  while (!path.empty() && at) {
    auto slash = path.find('/');
    auto part = path.substr(0, slash);
    const Object* next = nullptr;
    for (auto& child : at->_children)
      if (child->_name == part) {
        next = child.get();
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Object*>(at);
}

void Object::AddComponent(std::shared_ptr<Component> component, const TypeDesc& type) {
  component->_object = this;
  component->_type = &type;
  if (auto* t = dynamic_cast<Transform*>(component.get())) {
    if (_transform) throw std::logic_error("object " + Path() + " already has a transform");
    _transform = t;
  }
  _components.push_back(std::move(component));
  if (_activeInHierarchy) {
    // Added to a live object: it wakes and enables at once.
    auto& c = *_components.back();
    // Set before the call, so that a RefreshActive triggered from inside Awake does not wake this
    // component a second time.
    c._awake = true;
    Loop::Guard(&c, "Awake", [&] { c.Awake(); });
    RefreshActive();
  }
}

Component& Object::Add(const TypeDesc& type) {
  auto entity = type.Create();
  auto component = std::dynamic_pointer_cast<Component>(entity);
  if (!component) throw std::logic_error(std::string(type.Name()) + " is not a component");
  Component& ref = *component;
  AddComponent(std::move(component), type);
  return ref;
}

void Object::MissingComponent(std::string_view type) const {
  throw std::logic_error("object " + Path() + " has no " + std::string(type));
}

void Object::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  RefreshActive();
}

// Recomputes "active in hierarchy" here and below, waking and enabling or disabling on the edges.
void Object::RefreshActive() {
  bool active = _activeSelf && _scene && _scene->Loaded() && !IsDestroyed() &&
                (!_parent || _parent->_activeInHierarchy);
  bool became = active && !_activeInHierarchy;
  _activeInHierarchy = active;
  if (became) {
    // The loops here go by index because a callback may add components or children, which would
    // invalidate iterators.
    for (std::size_t i = 0; i < _components.size(); ++i) {
      auto& c = *_components[i];
      if (!c._awake) {
        c._awake = true;
        Loop::Guard(&c, "Awake", [&] { c.Awake(); });
      }
    }
  }
  for (std::size_t i = 0; i < _components.size(); ++i) {
    auto& c = *_components[i];
    bool live = active && c._enabled;
    if (live != c._live) Loop::Current().ComponentLive(c, live);
  }
  for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshActive();
}

void Object::SetSceneRecursive(Scene* scene) {
  _scene = scene;
  for (auto& child : _children) child->SetSceneRecursive(scene);
}

void Object::Detach() {
  auto self = std::static_pointer_cast<Object>(shared_from_this());
  auto& siblings = _parent ? _parent->_children : (_scene ? _scene->_roots : _children);
  // _children stands for "no list" here: an object with neither parent nor scene has no siblings
  // to leave. _scene stays as it was, for the caller to update.
  if (&siblings != &_children) std::erase(siblings, self);
  _parent = nullptr;
}

void Object::SetParent(Object* parent, bool keepWorld) {
  if (parent == _parent && _scene) return;
  for (auto* p = parent; p; p = p->_parent)
    if (p == this) throw std::logic_error("cannot move " + Path() + " under its own descendant");
  // Must be read before Detach, which unlinks the old parent that this matrix depends on.
  glm::mat4 world = _transform->LocalToWorld();
  auto self = std::static_pointer_cast<Object>(shared_from_this());
  Scene* scene = parent ? parent->_scene : _scene;
  Detach();
  _parent = parent;
  if (parent) {
    parent->_children.push_back(self);
  } else if (scene) {
    scene->_roots.push_back(self);
  }
  SetSceneRecursive(scene);
  if (keepWorld) {
    // Expresses the old world matrix in the new parent's space; only its translation is applied.
    // Under an unrotated, unscaled parent at x 10, an object at world x 15 gets local x 5.
    glm::mat4 local = parent ? glm::inverse(parent->GetTransform().LocalToWorld()) * world : world;
    _transform->SetLocalPosition(glm::vec3(local[3]));
  }
  _transform->Changed();
  RefreshActive();
}

std::size_t Object::SiblingIndex() const {
  auto& siblings = _parent ? _parent->_children : _scene->_roots;
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return i;
  return 0;
}

void Object::SetSiblingIndex(std::size_t index) {
  auto& siblings = _parent ? _parent->_children : _scene->_roots;
  auto at = SiblingIndex();
  auto self = siblings[at];
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(at));
  // Clamped after the erase, when the list is one shorter: with three siblings, index 9 becomes 2,
  // the last place.
  index = std::min(index, siblings.size());
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), self);
}

void Object::Destroy() {
  if (!IsDestroyed()) Loop::Current().QueueDestroy(std::static_pointer_cast<Object>(shared_from_this()));
}

}  // namespace eng
