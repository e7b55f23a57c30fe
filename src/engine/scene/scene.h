// A scene: the roots of a set of objects that load and unload together. Unloading disables every
// component first and then destroys them all.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/object.h"

namespace eng {

class Loop;

class Scene {
 public:
  Scene(Loop& loop, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return _name; }
  Loop& GetLoop() const { return _loop; }
  bool Loaded() const { return _loaded; }

  // Makes a new root (or child) object in this scene, active.
  Object& CreateObject(std::string name, Object* parent = nullptr, bool isRect = false);
  // Brings an object made elsewhere (a template copy) in as a root; it wakes if it is active.
  Object& Attach(std::shared_ptr<Object> object);
  const std::vector<std::shared_ptr<Object>>& Roots() const { return _roots; }
  Object* Find(std::string_view path) const;
  std::size_t ObjectCount() const;

  Signal<> unloading;

 private:
  friend class Loop;
  friend class Object;
  void Unload();

  Loop& _loop;
  std::string _name;
  std::vector<std::shared_ptr<Object>> _roots;
  bool _loaded = true;
};

}  // namespace eng
