// What every reader of this folder throws for bytes it cannot take: the message names the input.
#pragma once
#include <stdexcept>

namespace eng {

struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace eng
