// How the gallery is opened: the opener the tower scene binds (from the HUD's button at the lobby,
// from a level left for the gallery at that level's theme), and the HUD's gallery button itself,
// whose dot tells that a completed theme's reward waits.
#pragma once
#include <memory>
#include <optional>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "lib/ui_canvas_kit/clickable.h"
#include "modules/tower_shell/tower_enters.h"

namespace zintra {
class PopupStack;
class UserData;
}  // namespace zintra

namespace zintra::nonogram {

class NonogramGalleryPopupOpener final : public INonogramGalleryPopupOpener {
 public:
  // On the scene's popups, whose builder injects the popup with the scene's services.
  explicit NonogramGalleryPopupOpener(std::shared_ptr<PopupStack> stack) : _stack(std::move(stack)) {}
  // Shown at once; a gallery already open is shown again at the lobby's or the theme's place
  // instead of a second one.
  eng::Object& Open(std::optional<NonogramThemeLevelKey> level);
  eng::Task<> OpenAsync(NonogramThemeLevelKey level) override;
  eng::Task<> OpenLobbyAsync() override;

 private:
  std::shared_ptr<PopupStack> _stack;
};

class NonogramGalleryWidget final : public eng::Component, public eng::IUpdate {
 public:
  static void Describe(eng::TypeBuilder<NonogramGalleryWidget>& t);
  void Update(const eng::FrameTime& time) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowBadge();
  eng::Ref<Clickable> _button;
  eng::Ref<eng::Object> _badge;
  std::shared_ptr<UserData> _userData;
  std::shared_ptr<INonogramGalleryPopupOpener> _opener;
  eng::Scope _click;
};

}  // namespace zintra::nonogram
