// One panel of each dialog kind a scene: loaded the first time it is asked for, kept under the
// dialog root in a holder named by its address, and handed to every later caller, also to those who
// ask while the first load runs. The back key reaches a panel only while it is shown.
#pragma once
#include <memory>
#include <string>

#include "engine/tasks/task.h"
#include "lib/container/service_builder.h"
#include "modules/scenario/command_control.h"

namespace eng {
class Object;
class Templates;
}  // namespace eng

namespace zintra {
class BackKeyDispatcher;
}

namespace zintra::scenario {

class DialogPanelSimple;
class DialogPanelZoom;

class DialogSingleton {
 public:
  static constexpr const char* kSimple = "DialogSimple";
  static constexpr const char* kZoom = "DialogZoom";

  DialogSingleton(wirra::Container& container, std::shared_ptr<eng::Object> root,
                  std::shared_ptr<BackKeyDispatcher> backKeys, std::shared_ptr<eng::Templates> templates);
  static void DescribeService(wirra::ServiceBuilder<DialogSingleton>& s);

  // A template that cannot be loaded fails this request; its holder is removed again, so a later
  // request tries anew instead of waiting for a panel that never comes.
  eng::Task<eng::Ref<DialogPanelBase>> GetAsync(std::string address);
  eng::Task<eng::Ref<DialogPanelSimple>> GetSimpleAsync();
  eng::Task<eng::Ref<DialogPanelZoom>> GetZoomAsync();

 private:
  wirra::Container& _container;
  std::shared_ptr<eng::Object> _root;
  std::shared_ptr<BackKeyDispatcher> _backKeys;
  std::shared_ptr<eng::Templates> _templates;
};

}  // namespace zintra::scenario
