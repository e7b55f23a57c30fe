// What the screen machinery builds its views from: the app's templates (bound in the project's
// container and handed in), and how the copies are injected (the scene container's injection for
// popups and activities; none for the containers, blocks and overlays that hold them).
#pragma once
#include <memory>
#include <string_view>

#include "engine/templates/templates.h"

namespace zintra {

class ScreenBuilder {
 public:
  ScreenBuilder() = default;
  explicit ScreenBuilder(std::shared_ptr<eng::Templates> templates, eng::Injector inject = {})
      : _templates(std::move(templates)), _inject(std::move(inject)) {}

  // False for an address that is not packaged, and for every address without templates.
  bool Has(std::string_view address) const { return _templates && _templates->Has(address); }
  // The copy, inactive, injected first when this builder injects. eng::MissingAssetError naming the
  // address when it is not packaged.
  eng::Object& Build(std::string_view address, eng::Object& parent) const;
  // The same copy made without injection.
  eng::Object& BuildPlain(std::string_view address, eng::Object& parent) const;
  const std::shared_ptr<eng::Templates>& Templates() const { return _templates; }
  const eng::Injector& Injector() const { return _inject; }

 private:
  std::shared_ptr<eng::Templates> _templates;
  eng::Injector _inject;
};

}  // namespace zintra
