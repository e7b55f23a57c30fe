// The shared popup with a message and one button that closes it. What it says comes in an OkForm:
// a content and, when given, a title (the title row is hidden without one).
#pragma once
#include <optional>
#include <string>

#include "engine/text/text.h"
#include "lib/ui_canvas_kit/clickable.h"

namespace zintra {

struct OkForm {
  std::string content;
  std::optional<std::string> title;

  static OkForm Content(std::string content) { return {std::move(content), std::nullopt}; }
  OkForm Title(std::string text) && {
    title = std::move(text);
    return std::move(*this);
  }
};

class OkPopup final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<OkPopup>& t);

  void FillContent(const OkForm& form);

 protected:
  void Awake() override;

 private:
  eng::Ref<eng::Text> _content;
  eng::Ref<eng::Text> _title;
  eng::Ref<eng::Object> _titleRow;  // hidden when the form has no title
  eng::Ref<Clickable> _okButton;
  eng::Scope _okClicked;
};

}  // namespace zintra
