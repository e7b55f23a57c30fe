// The errors of table lookups and of reading a packaged table.
#pragma once
#include <stdexcept>
#include <string>

namespace zintra {

// A lookup by a key that the table does not hold, where the table names it.
class KeyNotFoundError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

// A packaged table that cannot be read: the message names the file and the place inside it.
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The ordinary out-of-range error of a stored list indexed outside its length.
[[noreturn]] void ThrowIndexOutOfRange(const char* table, long index, std::size_t size);

template <typename V>
const auto& At(const V& list, long index, const char* table) {
  if (index < 0 || std::size_t(index) >= list.size()) ThrowIndexOutOfRange(table, index, list.size());
  return list[std::size_t(index)];
}

}  // namespace zintra
