/*
 * Builds a separate canvas in the given scene, puts the fault template under it and writes the
 * message into its text.
 */
#include "app/fault_screen.h"

#include "engine/core/address_uses.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"

namespace zintra {
namespace {
constexpr std::string_view kFaultScreen = "fault/fault_screen";
const eng::UsesAddresses uses("the fault screen",
                              [] { return std::vector<std::string>{std::string(kFaultScreen)}; });
}  // namespace

void ShowFault(eng::Scene& scene, eng::Templates& templates, std::string_view message) {
  if (!templates.Has(kFaultScreen)) return;  // damaged data: the log has said what is wrong
  auto canvas = eng::Object::Create("FaultCanvas", true);
  canvas->SetLayer(eng::Canvas::kUiLayer);
  canvas->Add<eng::Canvas>();
  scene.Attach(canvas);
  auto& card = templates.Instantiate(kFaultScreen, *canvas);
  // A template without this node still shows its card, only without the message. The text gets its
  // own copy of the view's characters.
  if (auto* text = card.Find("Card/Message")) text->GetRequired<eng::Text>().SetValue(std::string(message));
}

}  // namespace zintra
