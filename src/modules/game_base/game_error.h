// The errors the vocabulary raises for values outside an enumeration: each names the parameter and
// carries the value, so that a log line says which argument was wrong.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zintra {

class ArgumentOutOfRange : public std::out_of_range {
 public:
  ArgumentOutOfRange(std::string_view parameter, std::int64_t value, std::string_view message = {});
  const std::string& Parameter() const { return _parameter; }

 private:
  std::string _parameter;
};

[[noreturn]] void ThrowOutOfRange(std::string_view parameter, std::int64_t value,
                                  std::string_view message = {});

// Two decimal digits of 0 to 99; the keys' two-digit forms.
std::string TwoDigits(unsigned value);

}  // namespace zintra
