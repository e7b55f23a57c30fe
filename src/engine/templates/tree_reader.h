// Builds an object tree from authored data: YAML at bake time, the packaged form at run time. The
// tree is made outside any scene, so nothing in it wakes; references inside it resolve once every
// object exists. Subclasses decide what a fault does (the bake collects, the game throws).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/field_type.h"
#include "engine/reflect/node.h"
#include "engine/scene/object.h"

namespace eng {

class TreeReader : public ReadContext {
 public:
  // Null only when the root itself is not an object (after a Fail). `underRect`: the tree goes under
  // a rectangle, so a root without rect: or transform: is a rectangle too.
  std::shared_ptr<Object> Read(const Node& root, bool underRect = false);

  void ResolveRef(const Node& at, const TypeDesc* wanted, std::function<void(Entity*)> assign) override;

 protected:
  // The reference's path from the root of the tree being read; the bake rebases those of includes.
  virtual std::string RefPath(const Node& at) { return at.AsString(); }
  // Whether a field's follow-up (OnChange) runs when it is read: in the game, not in the bake, where
  // nothing is drawn or looked up.
  virtual bool RunsFollowUps() const { return true; }

 private:
  std::shared_ptr<Object> ReadObject(const Node& node, Object* parent, bool underRect);
  void ReadComponent(const Node& node, Object& object);
  void ReadFields(const Node& node, const TypeDesc& type, Entity& target, std::string_view skip);
  void ResolveRefs(Object& root);

  struct PendingRef {
    std::unique_ptr<Node> at;
    std::string path;
    const TypeDesc* wanted;
    std::function<void(Entity*)> assign;
  };
  std::vector<PendingRef> _refs;
};

// The components of a tree whose types have injected fields, in tree order: what the container fills.
std::vector<Component*> InjectableComponents(Object& root);

}  // namespace eng
