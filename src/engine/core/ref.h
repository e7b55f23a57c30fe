// Ref<T>: how anything but the scene holds an object or component. It is false once the target is
// destroyed, and following it then throws DeadRefError naming the type, never undefined behaviour.
#pragma once
#include <memory>

#include "engine/core/entity.h"
#include "engine/core/errors.h"
#include "engine/core/type_name.h"

namespace eng {

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _ptr(target) {
    if (target) _life = static_cast<const Entity*>(target)->weak_from_this();
  }
  Ref(T& target) : Ref(&target) {}
  template <typename U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : _ptr(other.Get()), _life(other.Life()) {}

  explicit operator bool() const { return _ptr && !_life.expired() && !_ptr->IsDestroyed(); }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }

  T* operator->() const { return &Follow(); }
  T& operator*() const { return Follow(); }
  T& Follow() const {
    if (!*this) throw DeadRefError(std::string(TypeName<T>()));
    return *_ptr;
  }
  // The target, or null once it is gone.
  T* Get() const { return *this ? _ptr : nullptr; }

  const std::weak_ptr<const Entity>& Life() const { return _life; }

 private:
  T* _ptr = nullptr;
  std::weak_ptr<const Entity> _life;
};

}  // namespace eng
