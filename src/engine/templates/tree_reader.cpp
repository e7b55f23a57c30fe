/*
 * Turns a tree of Nodes into scene objects and fills their fields through the type descriptions.
 * ReadObject works depth first, each parent before its children, while references passed to
 * ResolveRef are only queued. Once the whole tree stands, ResolveRefs looks up each path and
 * assigns what it finds. Faults go to Fail, which a subclass defines and which may throw or
 * return, so the code after a Fail has to skip the faulty part and carry on.
 */
#include "engine/templates/tree_reader.h"

#include <fmt/format.h>

#include "engine/scene/rect_transform.h"

namespace eng {
namespace {

// The order is shared with slots in ReadObject: "rect" is at position 3 here and is stored through
// slots[3]. A key added or moved here must be added or moved there too.
constexpr std::string_view kObjectKeys[] = {"name",      "active",     "layer",   "rect",
                                            "transform", "components", "children"};

std::string FieldNames(const TypeDesc& type) {
  std::string names;
  for (auto* f : type.Fields()) names += (names.empty() ? "" : ", ") + f->name;
  return names;
}

}  // namespace

std::shared_ptr<Object> TreeReader::Read(const Node& root, bool underRect) {
  // A Fail that throws leaves its read's references behind, so the queue is emptied before a new
  // read as well as after one.
  _refs.clear();
  auto object = ReadObject(root, nullptr, underRect);
  if (object) ResolveRefs(*object);
  _refs.clear();
  return object;
}

std::shared_ptr<Object> TreeReader::ReadObject(const Node& node, Object* parent, bool underRect) {
  if (node.GetKind() != Node::Kind::Map) {
    Fail(node, "expected an object: a map with a name");
    return nullptr;
  }
  // One pass over the keys: each lookup by key would search the map again.
  std::unique_ptr<Node> nameNode, rect, transform, active, layer, components, children;
  std::unique_ptr<Node>* slots[] = {&nameNode, &active, &layer, &rect, &transform, &components, &children};
  auto keys = node.Keys();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // Relies on At(i) being the value of keys[i], for which a Node has to list both in the same
    // order.
    auto value = node.At(i);
    auto known = std::find(std::begin(kObjectKeys), std::end(kObjectKeys), keys[i]);
    if (!value) {
      Fail(node, fmt::format("the key \"{}\" is listed but cannot be read", keys[i]));
    } else if (known == std::end(kObjectKeys)) {
      Fail(*value,
           fmt::format("unknown key \"{}\" of an object (known: name, active, layer, rect, transform, "
                       "components, children)",
                       keys[i]));
    } else {
      *slots[known - std::begin(kObjectKeys)] = std::move(value);
    }
  }

  // Stands in when the name is missing and Fail returns, so that the rest of the object is still
  // read and its faults are reported too.
  std::string name = "?";
  if (!nameNode || nameNode->GetKind() != Node::Kind::String || nameNode->AsString().empty()) {
    Fail(nameNode ? *nameNode : node, "an object needs a name");
  } else if (name = nameNode->AsString(); name.find_first_of("/:") != std::string::npos) {
    Fail(*nameNode, fmt::format("the name \"{}\" may not hold / or :, which separate reference paths", name));
  }

  if (rect && transform) Fail(*transform, "an object has either rect: or transform:, not both");
  // An explicit key decides the kind. Without one, a child follows its parent and the root follows
  // underRect. If both keys are given and Fail returns, rect: wins, here and when the placement is
  // read.
  bool isRect =
      rect ||
      (!transform && (parent ? dynamic_cast<RectTransform*>(&parent->GetTransform()) != nullptr : underRect));
  auto object = Object::Create(std::move(name), isRect);
  if (parent) object->SetParent(parent);

  if (active) {
    if (active->GetKind() != Node::Kind::Bool) {
      Fail(*active, "expected true or false");
    } else {
      object->SetActive(active->AsBool());
    }
  }
  if (layer) {
    if (layer->GetKind() != Node::Kind::Int) {
      Fail(*layer, "expected a whole number");
    } else {
      object->SetLayer(static_cast<int>(layer->AsInt()));
    }
  }
  // With neither key the transform keeps the values it was created with.
  if (auto& placement = rect ? rect : transform)
    ReadFields(*placement, object->GetTransform().Type(), object->GetTransform(), {});

  if (components) {
    if (components->GetKind() != Node::Kind::List) {
      Fail(*components, "expected a list of components");
    } else {
      for (std::size_t i = 0; i < components->Size(); ++i) ReadComponent(*components->At(i), *object);
    }
  }
  if (children) {
    if (children->GetKind() != Node::Kind::List) {
      Fail(*children, "expected a list of objects");
    } else {
      // The returned pointer can be dropped, since ReadObject has already put the child under its
      // parent. The false has no effect here, because underRect is looked at only when there is no
      // parent.
      for (std::size_t i = 0; i < children->Size(); ++i) ReadObject(*children->At(i), object.get(), false);
    }
  }
  return object;
}

// The checks all come before the component is added, so a faulty entry leaves nothing on the
// object and reading goes on with the next one.
void TreeReader::ReadComponent(const Node& node, Object& object) {
  auto typeNode = node.GetKind() == Node::Kind::Map ? node.Get("type") : nullptr;
  if (!typeNode || typeNode->GetKind() != Node::Kind::String)
    return Fail(typeNode ? *typeNode : node, "a component is a map with its type: and its fields");
  auto typeName = typeNode->AsString();
  const TypeDesc* type = TypeDesc::Find(typeName);
  if (!type || !type->IsA(TypeOf<Component>()))
    return Fail(*typeNode, fmt::format("unknown component type \"{}\"", typeName));
  // The object was created with its transform, so one listed as a component would be a second.
  if (type->IsA(TypeOf<Transform>()))
    return Fail(*typeNode, "an object's transform is given by its rect: or transform:, not as a component");
  if (type->IsAbstract()) return Fail(*typeNode, fmt::format("{} cannot be made from data", typeName));
  // The key "type" is skipped because it names the class; it would otherwise be reported as an
  // unknown field.
  ReadFields(node, *type, object.Add(*type), "type");
}

// Fields are set in the order the node lists its keys, not in the order the type declares them.
// Packaged maps are sorted by key, so "color" is set before "size", and changed hooks run in that
// order as well.
void TreeReader::ReadFields(const Node& node, const TypeDesc& type, Entity& target, std::string_view skip) {
  if (node.GetKind() != Node::Kind::Map)
    return Fail(node, fmt::format("expected a map of {}'s fields", type.Name()));
  auto keys = node.Keys();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const std::string& key = keys[i];
    if (key == skip) continue;
    auto value = node.At(i);
    // Damaged packaged data may list a key that cannot be looked up.
    if (!value) {
      Fail(node, fmt::format("the key \"{}\" is listed but cannot be read", key));
      continue;
    }
    const FieldDesc* field = type.FindField(key);
    if (!field) {
      Fail(*value,
           fmt::format("unknown field \"{}\" of {} (fields: {})", key, type.Name(), FieldNames(type)));
      continue;
    }
    // The value is written in place inside the target. The reader is passed along so that the
    // field's type can report faults or queue a reference.
    field->type->read(*value, field->address(&target), *this);
    if (field->changed && RunsFollowUps()) field->changed(&target);  // as animation and copying do
    // Null for a field with neither flag, which skips the block; the asset flag wins if both are
    // set. In a list each string is checked by itself and other items are passed over.
    if (auto kind = field->flags & AssetAddress ? "asset address"
                    : field->flags & TextKey    ? "text key"
                                                : nullptr) {
      if (value->GetKind() == Node::Kind::String) CheckName(*value, kind, value->AsString());
      if (value->GetKind() == Node::Kind::List)
        for (std::size_t i = 0; i < value->Size(); ++i)
          if (auto item = value->At(i); item->GetKind() == Node::Kind::String)
            CheckName(*item, kind, item->AsString());
    }
  }
  // Goes by the declared fields, because an absent key never turns up in the loop above. Absent,
  // null and "" count as empty; 0, false and an empty list do not.
  for (const TypeDesc* t = &type; t; t = t->Base())  // the type and its bases, without a list made
    for (const FieldDesc& field : t->OwnFields()) {
      if (!(field.flags & Required)) continue;
      auto value = node.Get(field.name);
      if (!value || value->IsNull() || (value->GetKind() == Node::Kind::String && value->AsString().empty()))
        Fail(value ? *value : node,
             fmt::format("the required field \"{}\" of {} is empty", field.name, type.Name()));
    }
}

void TreeReader::ResolveRef(const Node& at, const TypeDesc* wanted, std::function<void(Entity*)> assign) {
  if (at.GetKind() != Node::Kind::String)
    return Fail(at, "expected a path to an object or component of this template, such as Panel/Button:Image");
  // The target may come later in the tree, so the lookup has to wait. The node is cloned because
  // the one given, and the parents it refers to, may be gone by then. ResolveRefs dereferences
  // wanted, so it must not be null.
  _refs.push_back({at.Clone(), RefPath(at), wanted, std::move(assign)});
}

void TreeReader::ResolveRefs(Object& root) {
  const TypeDesc& objectType = TypeOf<Object>();
  for (auto& ref : _refs) {
    std::string_view path = ref.path;
    auto colon = path.rfind(':');
    // "Panel/Button:Image" splits into "Panel/Button" and "Image". Without a colon, substr takes
    // the whole path and the type stays empty.
    std::string_view objectPath = path.substr(0, colon);
    std::string_view typeName = colon == std::string_view::npos ? std::string_view{} : path.substr(colon + 1);
    // Paths start at the root of the tree, not at the object holding the field, so ":Image" and
    // ".:Image" both mean the root's own Image.
    Object* object = objectPath.empty() || objectPath == "." ? &root : root.Find(objectPath);
    if (!object) {
      Fail(*ref.at,
           fmt::format("the reference \"{}\" does not resolve: there is no object {} in this template",
                       ref.path, objectPath));
      continue;
    }
    const TypeDesc* named = nullptr;
    if (!typeName.empty()) {
      named = TypeDesc::Find(typeName);
      if (!named || !named->IsA(TypeOf<Component>())) {
        Fail(*ref.at, fmt::format("the reference \"{}\" names an unknown component type", ref.path));
        continue;
      }
    }
    // A field that wants an Object takes the object itself, so a path with a component type is
    // refused. Descriptions are compared by address.
    if (ref.wanted == &objectType) {
      if (named) {
        Fail(*ref.at, fmt::format("the reference \"{}\" points at a {}, but the field wants an object",
                                  ref.path, named->Name()));
      } else {
        ref.assign(object);
      }
      continue;
    }
    // A type in the path decides what to look for, otherwise the type the field wants does. The
    // first match in component order is taken, and a derived type matches too.
    const TypeDesc& look = named ? *named : *ref.wanted;
    Component* found = nullptr;
    for (auto& c : object->Components())
      if (c->Type().IsA(look)) {
        found = c.get();
        break;
      }
    if (!found) {
      Fail(*ref.at, fmt::format("the reference \"{}\" does not resolve: {} has no {}", ref.path,
                                objectPath.empty() ? "the root" : objectPath, look.Name()));
    } else if (!found->Type().IsA(*ref.wanted)) {
      // Reached only when the path names a type: "Button:Image" finds the Image, but the field may
      // want something else. Naming a base type passes as long as the component found is also of
      // the wanted type.
      Fail(*ref.at, fmt::format("the reference \"{}\" points at a {}, but the field wants a {}", ref.path,
                                found->Type().Name(), ref.wanted->Name()));
    } else {
      ref.assign(found);
    }
  }
}

namespace {
// An object's own components come before those of its children, so Place injects parents first.
void CollectInjectable(Object& object, std::vector<Component*>& out) {
  for (auto& c : object.Components())
    if (c->Type().HasInjected()) out.push_back(c.get());
  for (auto& child : object.Children()) CollectInjectable(*child, out);
}
}  // namespace

// The list is complete before the caller acts on it. Its pointers own nothing and are good only
// while the tree keeps those components.
std::vector<Component*> InjectableComponents(Object& root) {
  std::vector<Component*> out;
  CollectInjectable(root, out);
  return out;
}

}  // namespace eng
