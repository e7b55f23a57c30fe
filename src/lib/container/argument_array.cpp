/*
 * Matches arguments to a wanted type by trying to cast them in order, and joins arrays into new
 * ones without changing either side.
 */
#include "lib/container/argument_array.h"

#include <stdexcept>

namespace wirra {

bool ArgumentArray::TryGet(eng::TypeId type, std::shared_ptr<void>& value) const {
  for (int i = 0; i < _length; ++i) {
    const Any& arg = _args[i];
    // An empty argument still takes one of the four places but never matches.
    if (!arg) continue;
    if (auto cast = arg.type->CastTo(arg.ptr, type)) {
      value = std::move(cast);
      return true;
    }
  }
  // A miss also clears whatever the caller's pointer held.
  value = nullptr;
  return false;
}

void ArgumentArray::Append(Any arg) {
  if (_length >= kMaxLength) throw std::out_of_range("an argument array holds at most four arguments");
  _args[_length++] = std::move(arg);
}

void ArgumentArray::MissingArgument(const TypeInfo& type) {
  throw std::out_of_range(type.name);
}

ArgumentArray ArgumentArray::operator+(Any arg) const {
  ArgumentArray sum = *this;
  sum.Append(std::move(arg));
  return sum;
}

ArgumentArray ArgumentArray::operator+(const ArgumentArray& more) const {
  if (_length == 0) return more;
  if (more._length == 0) return *this;
  // Three and two make five and throw here, before anything is copied; two and two just fit.
  if (_length + more._length > kMaxLength)
    throw std::out_of_range("an argument array holds at most four arguments");
  ArgumentArray sum = *this;
  for (int i = 0; i < more._length; ++i) sum.Append(more._args[i]);
  return sum;
}

}  // namespace wirra
