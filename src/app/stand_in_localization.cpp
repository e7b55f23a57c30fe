// Stand-in for the project's binding of the words: the run's one localization, as the app made it.
#include "lib/container/container.h"
#include "lib/container/installers.h"
#include "modules/localization/localization.h"

namespace zintra {

namespace {
void BindWords(wirra::Container& c) {
  if (auto* words = loc::Localization::Current())
    c.Bind(std::shared_ptr<loc::Localization>(std::shared_ptr<void>(), words));
}
const wirra::RegisterInstaller installer{"project", "stand-in words", &BindWords, wirra::Priority::StandIn};
}  // namespace

}  // namespace zintra
