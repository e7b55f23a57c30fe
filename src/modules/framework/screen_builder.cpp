/*
 * Makes inactive copies of templates under a given parent, with or without the builder's
 * injection, so that the caller decides when a copy becomes active.
 */
#include "modules/framework/screen_builder.h"

#include "engine/core/errors.h"

namespace zintra {

eng::Object& ScreenBuilder::Build(std::string_view address, eng::Object& parent) const {
  // A default-built builder has no templates, so every address is reported as missing, in line
  // with Has.
  if (!_templates) throw eng::MissingAssetError(std::string(address));
  return _templates->Instantiate(address, parent, _inject, eng::Activation::Inactive);
}

eng::Object& ScreenBuilder::BuildPlain(std::string_view address, eng::Object& parent) const {
  if (!_templates) throw eng::MissingAssetError(std::string(address));
  return _templates->Instantiate(address, parent, {}, eng::Activation::Inactive);
}

}  // namespace zintra
