/*
 * Builds the functions through which a scenario obtains its zoom dialog. Nothing is loaded when a
 * provider is made; calling it resolves the dialog service from the container it is given, awaits
 * the shared panel and sets the ribbon.
 */
#include "modules/scenario/dialog/dialog_providers.h"

#include "lib/container/container.h"
#include "modules/game_data/table_container.h"
#include "modules/localization/text_mapper.h"
#include "modules/localization/text_sets.h"
#include "modules/scenario/dialog/dialog_panel_zoom.h"
#include "modules/scenario/dialog/dialog_singleton.h"

namespace zintra::scenario {

DialogProvider DialogProviders::Zoom(loc::TextForm title, CatColorScheme colors) {
  // The title stays in the lambda's captures and is read after the wait, so the provider has to
  // outlive the task it returned.
  return [title = std::move(title),
          colors](wirra::Container& container) -> eng::Task<eng::Ref<DialogPanelBase>> {
    auto dialogs = container.Resolve<DialogSingleton>();
    eng::Ref<DialogPanelZoom> panel = co_await dialogs->GetZoomAsync();
    panel->SetTitleRibbon(title, colors);
    co_return eng::Ref<DialogPanelBase>(panel);
  };
}

DialogProvider DialogProviders::Zoom(loc::TextForm title, CatType ribbon) {
  // The ribbon's colours come from the design tables bound in the playing container.
  return [title = std::move(title),
          ribbon](wirra::Container& container) -> eng::Task<eng::Ref<DialogPanelBase>> {
    // Copied out before the wait, so the colours no longer depend on the table afterwards.
    const CatColorScheme colors = (*container.Resolve<TableContainer>()->CatColorScheme)[ribbon];
    auto dialogs = container.Resolve<DialogSingleton>();
    eng::Ref<DialogPanelZoom> panel = co_await dialogs->GetZoomAsync();
    panel->SetTitleRibbon(title, colors);
    co_return eng::Ref<DialogPanelBase>(panel);
  };
}

DialogProvider DialogProviders::ZoomCat(CatType cat) {
  loc::TextForm title(loc::TK(loc::Dialog::RoomFormat));
  // The cat's number fills the format's name variable; the same cat then picks the ribbon colours.
  title.SetVar1(loc::TextUsage::CatName, static_cast<std::int32_t>(cat));
  return Zoom(std::move(title), cat);
}

DialogProvider DialogProviders::ZoomFirstFloor() {
  return Zoom(loc::TextForm(loc::TK(loc::Dialog::FirstFloor)), CatType::Normal);
}

}  // namespace zintra::scenario
