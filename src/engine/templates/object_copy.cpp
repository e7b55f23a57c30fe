// Copying a live tree: first every object and component is made, so that the second pass can point
// references inside the tree at the copies.
#include <stdexcept>
#include <unordered_map>

#include "engine/scene/rect_transform.h"
#include "engine/templates/templates.h"

namespace eng {
namespace {

// Carries the first pass's results to the second. An entity without a copy maps to itself, which
// is how a reference leading out of the tree is kept.
class TreeMap final : public CopyContext {
 public:
  Entity* Map(Entity* original) const override {
    auto it = copies.find(original);
    return it == copies.end() ? original : it->second;
  }
  std::unordered_map<Entity*, Entity*> copies;
  std::vector<std::pair<Component*, Component*>> components;
};

std::shared_ptr<Object> MakeObjects(const Object& original, Object* parent, TreeMap& map) {
  Transform& from = original.GetTransform();
  auto copy = Object::Create(original.Name(), dynamic_cast<RectTransform*>(&from) != nullptr);
  if (parent) copy->SetParent(parent);
  copy->SetActive(original.ActiveSelf());
  copy->SetLayer(original.Layer());
  copy->GetTransform().SetLocalRotation(from.LocalRotation());  // not a described field
  for (auto& c : original.Components()) {
    // Object::Create has already made the transform, so it is paired with the original's instead
    // of a second one being added.
    Component* made = c.get() == &from ? &copy->GetTransform() : nullptr;
    if (!made) {
      if (c->Type().IsAbstract())
        throw std::logic_error("cannot copy " + original.Path() + ": " + std::string(c->Type().Name()) +
                               " cannot be made from data");
      made = &copy->Add(c->Type());
    }
    map.copies[c.get()] = made;
    map.components.emplace_back(c.get(), made);
  }
  // The cast only fits the map's key type; the original serves as a key and is not written to.
  map.copies[const_cast<Object*>(&original)] = copy.get();
  for (auto& child : original.Children()) MakeObjects(*child, copy.get(), map);
  return copy;
}

}  // namespace

std::shared_ptr<Object> CopyTree(const Object& original) {
  TreeMap map;
  auto copy = MakeObjects(original, nullptr, map);
  // Every object and component has its copy by now, so a field of the root may refer to the last
  // child. A field's changed hook runs right after that field is written, before the later ones
  // are copied.
  for (auto [from, to] : map.components) {
    for (const FieldDesc* field : from->Type().Fields()) {
      field->type->copy(field->address(from), field->address(to), map);
      if (field->changed) field->changed(to);
    }
  }
  return copy;
}

// Active does not switch on a copy whose original had its own flag off: the flag is copied with
// the tree, and Place only ever turns it off.
Object& Copy(const Object& original, Object& parent, const Injector& inject, Activation activation) {
  return Place(CopyTree(original), &parent, nullptr, inject, activation);
}

Object& Copy(const Object& original, Scene& scene, const Injector& inject, Activation activation) {
  return Place(CopyTree(original), nullptr, &scene, inject, activation);
}

}  // namespace eng
