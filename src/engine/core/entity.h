// The base of every scene object and component. Entities are always held by shared pointers: the
// scene owns them, a running member coroutine may keep one's memory alive, everyone else holds a Ref.
#pragma once
#include <memory>

namespace eng {

class Loop;
class Object;
class Scene;

class Entity : public std::enable_shared_from_this<Entity> {
 public:
  Entity() = default;
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity() = default;

  // True from the moment the scene destroyed it, even while a coroutine still holds its memory.
  bool IsDestroyed() const { return _destroyed; }

 private:
  // Only the scene machinery destroys.
  friend class Loop;
  friend class Object;
  friend class Scene;
  void MarkDestroyed() { _destroyed = true; }

  bool _destroyed = false;
};

}  // namespace eng
