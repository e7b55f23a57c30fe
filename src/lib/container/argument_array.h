// Up to four extra objects offered to a construction or an injection before the container is asked;
// a field or parameter takes the first one that is of its type.
#pragma once
#include <array>
#include <memory>

#include "lib/container/type_info.h"

namespace wirra {

class ArgumentArray {
 public:
  static constexpr int kMaxLength = 4;

  ArgumentArray() = default;
  template <typename... T>
    requires(sizeof...(T) >= 1 && sizeof...(T) <= kMaxLength)
  explicit ArgumentArray(std::shared_ptr<T>... args) {
    (Append(Any{std::move(args), &TypeOf<T>()}), ...);
  }

  int Length() const { return _length; }
  const Any& operator[](int index) const { return _args.at(index); }

  // The first argument that is a `type`, as that type.
  bool TryGet(eng::TypeId type, std::shared_ptr<void>& value) const;
  bool TryGet(const TypeInfo& type, std::shared_ptr<void>& value) const { return TryGet(type.id, value); }
  template <typename T>
  bool TryGet(std::shared_ptr<T>& value) const {
    std::shared_ptr<void> found;
    if (!TryGet(TypeOf<T>(), found)) return value = nullptr, false;
    value = std::static_pointer_cast<T>(found);
    return true;
  }
  // Throws std::out_of_range with T's short name when there is none.
  template <typename T>
  std::shared_ptr<T> Get() const {
    std::shared_ptr<T> value;
    if (!TryGet(value)) MissingArgument(TypeOf<T>());
    return value;
  }

  // A new array with `arg` after these; std::out_of_range past four.
  ArgumentArray operator+(Any arg) const;
  ArgumentArray operator+(const ArgumentArray& more) const;

 private:
  void Append(Any arg);
  [[noreturn]] static void MissingArgument(const TypeInfo& type);

  std::array<Any, kMaxLength> _args{};
  int _length = 0;
};

}  // namespace wirra
