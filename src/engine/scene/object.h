// A scene object: a name, a transform, components and children. The scene owns roots, a parent its
// children, an object its components; everyone else holds Ref<Object>. An object takes part in the
// frame (its components wake, enable, update) only while it and its ancestors are active in a
// loaded scene.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace eng {

class Scene;

class Object final : public Entity {
 public:
  // A new object outside any scene; Scene::Attach or SetParent brings it in.
  static std::shared_ptr<Object> Create(std::string name, bool isRect = false);

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  std::string Path() const;  // "Root/Child/Grandchild"

  Transform& GetTransform() const { return *_transform; }
  Scene* GetScene() const { return _scene; }
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }

  Object* Parent() const { return _parent; }
  const std::vector<std::shared_ptr<Object>>& Children() const { return _children; }
  // Moves this object under `parent` (null: a root of the parent's scene, or of `scene`). Without
  // keepWorld the local placement is kept, as when a template is copied under a parent.
  void SetParent(Object* parent, bool keepWorld = false);
  void SetSiblingIndex(std::size_t index);
  std::size_t SiblingIndex() const;
  Object* Find(std::string_view path) const;  // a descendant by "a/b" path

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  template <typename T, typename... Args>
  T& Add(Args&&... args) {
    auto c = std::make_shared<T>(std::forward<Args>(args)...);
    T& ref = *c;
    AddComponent(std::move(c), TypeOf<T>());
    return ref;
  }
  Component& Add(const TypeDesc& type);

  template <typename T>
  T* Get() const {
    for (auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // Throws naming the type and this object when it has none.
  template <typename T>
  T& GetRequired() const {
    if (auto* t = Get<T>()) return *t;
    MissingComponent(TypeName<T>());
  }
  template <typename T>
  T* GetInChildren(bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy && _scene) return nullptr;
    if (auto* t = Get<T>()) return t;
    for (auto& child : _children)
      if (auto* t = child->GetInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  void GetAllInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy && _scene) return;
    for (auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& child : _children) child->GetAllInChildren<T>(out, includeInactive);
  }
  const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

  // Destroys this object and its children at the end of the frame.
  void Destroy();

 private:
  friend class Scene;
  friend class Loop;
  friend class Component;
  void AddComponent(std::shared_ptr<Component> component, const TypeDesc& type);
  [[noreturn]] void MissingComponent(std::string_view type) const;
  void SetSceneRecursive(Scene* scene);
  void RefreshActive();
  void Detach();

  std::string _name;
  Transform* _transform = nullptr;
  Scene* _scene = nullptr;
  Object* _parent = nullptr;
  std::vector<std::shared_ptr<Object>> _children;
  std::vector<std::shared_ptr<Component>> _components;
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
};

}  // namespace eng
