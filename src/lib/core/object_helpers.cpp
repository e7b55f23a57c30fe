/*
 * Searches an object's descendants by name, and adds or removes children through the engine's own
 * parenting and destruction calls.
 */
#include "lib/core/object_helpers.h"

#include <stdexcept>

namespace zintra {

eng::Object* FindRecursive(const eng::Object& root, std::string_view name) {
  for (const auto& child : root.Children()) {
    if (child->Name() == name) return child.get();
    // A child's whole subtree is searched before its next sibling, so a deep match under the first
    // child wins over a direct second child of the same name.
    if (auto* found = FindRecursive(*child, name)) return found;
  }
  return nullptr;
}

eng::Object& GetRecursive(const eng::Object& root, std::string_view name) {
  if (auto* found = FindRecursive(root, name)) return *found;
  throw std::runtime_error("Child not found: " + std::string(name));
}

eng::Object& NewChild(eng::Object& parent, std::string name, bool isRect) {
  auto child = eng::Object::Create(std::move(name), isRect);
  // The parent's child list holds the new object from here on, so the returned reference outlives
  // the local pointer.
  child->SetParent(&parent, false);
  return *child;
}

void DestroyAllChildren(eng::Object& parent) {
  auto children = parent.Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->Destroy();
}

void DestroyChildrenWithName(eng::Object& parent, std::string_view name) {
  auto children = parent.Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if ((*it)->Name() == name) (*it)->Destroy();
}

void DeactivateAndDestroy(eng::Object& object) {
  // Destruction is deferred, so without this step the object would stay active until it is carried
  // out.
  object.SetActive(false);
  object.Destroy();
}

}  // namespace zintra
