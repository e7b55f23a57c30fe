// A template that cannot be built: corrupt packaged data, or authored data that names what does not
// exist. The message names the template and where in it.
#pragma once
#include <stdexcept>

namespace eng {

class TemplateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace eng
