// The title screen's UI: the logo in the colours of the player's tower skin over its shadow, the
// status text, the hidden progress-sync button and the regional panel. The start-up sequence calls
// PlayEnter as the UI appears, PlayReady when the game may start, and PlayExit as the tower loads.
#pragma once
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/sprite_image.h"
#include "modules/game_asset/tower_skin_cache.h"

namespace eng {
class Templates;
}
namespace wirra {
class Container;
}

namespace zintra {

class TitleUIForChineseBuild;

class TitleUI final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<TitleUI>& t);

  void PlayEnter();
  void SwitchLogo(const TowerSkinRoofSet& set);
  void PlayReady();
  void PlayExit();
  // Whether the regional panel holds a notice up.
  bool NoticeOpen() const;

 protected:
  // The regional panel is made as the title wakes, not at its first frame, so that a PlayReady in
  // the same step as the instantiation finds it.
  void Awake() override;

 private:
  eng::Ref<eng::CanvasGroup> _canvasGroup;
  eng::Ref<eng::Text> _statusText;
  eng::Ref<eng::Object> _titleContainer;
  eng::Ref<eng::SpriteImage> _titleLogo;
  eng::Ref<eng::SpriteImage> _titleShadow;
  eng::Ref<eng::CanvasGroup> _syncProgressButton;
  std::shared_ptr<wirra::Container> _container;
  std::shared_ptr<eng::Templates> _templates;
  std::shared_ptr<eng::SpriteAtlas> _sprites;
  eng::Ref<TitleUIForChineseBuild> _uiCN;
};

}  // namespace zintra
