// Packaged templates (aa/templates/*.flex): read in place, so a damaged file must be refused by the
// verifier or by the reader with TemplateError naming the template, never followed out of the buffer.
#include "engine/core/errors.h"
#include "engine/templates/template_error.h"
#include "engine/templates/templates.h"
#include "fuzz.h"

namespace zintra::fuzz {

std::vector<std::string> Seeds() {
  return {Packaged("aa/templates/title/sync_progress_button.flex"),
          Packaged("aa/templates/title/title_ui.flex"), Packaged("aa/templates/title/notice_popup.flex"),
          Packaged("aa/templates/tower_skins/day_roof.flex"), Packaged("aa/templates/cats/cat_rig.flex")};
}

}  // namespace zintra::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    auto tree = eng::Templates::BuildFrom(zintra::fuzz::Bytes(data, size), "title/title_ui");
  } catch (const eng::TemplateError&) {
  } catch (const eng::MissingAssetError&) {
  }
  return 0;
}
