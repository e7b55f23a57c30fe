// What an injection sees: the container, and the extra arguments that come before it. An extra
// argument answers only a dependency without an identifier.
#pragma once
#include "lib/container/container.h"

namespace wirra {

class DependencyProvider {
 public:
  DependencyProvider(Container& container, const ArgumentArray& extra)
      : _container(container), _extra(extra) {}
  Container& GetContainer() const { return _container; }
  const ArgumentArray& ExtraArgs() const { return _extra; }

  // ResolveError when nothing is bound.
  Any Resolve(const TypeInfo& type, std::int32_t id) const {
    std::shared_ptr<void> arg;
    if (id == 0 && _extra.TryGet(type, arg)) return Any{std::move(arg), &type};
    return _container.Resolve(type, id);
  }
  // Leaves `value` as it was when nothing is found.
  bool TryResolve(const TypeInfo& type, std::int32_t id, Any& value) const {
    std::shared_ptr<void> arg;
    if (id == 0 && _extra.TryGet(type, arg)) return value = Any{std::move(arg), &type}, true;
    return _container.TryResolve(type, id, value);
  }
  template <typename T>
  std::shared_ptr<T> Resolve(std::int32_t id = 0) const {
    return Container::As<T>(Resolve(TypeOf<T>(), id));
  }

 private:
  Container& _container;
  const ArgumentArray& _extra;
};

}  // namespace wirra
