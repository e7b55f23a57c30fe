/*
 * Drives the title's look with tweens on alpha and scale. Awake builds the regional panel under
 * this object and keeps a reference to it. PlayEnter fades the canvas group in with the status
 * text at alpha 0, PlayReady reveals that text and the panel, and PlayExit fades them out again.
 * Built without a container there is no panel, and the later steps skip it.
 */
#include "app/title/title_ui.h"

#include "app/title/title_ui_for_chinese_build.h"
#include "engine/render/sprite_field.h"
#include "engine/templates/templates.h"
#include "engine/tween/tweens.h"
#include "lib/container/container.h"

namespace zintra {

namespace {
constexpr std::string_view kRegionalPanel = "title/title_ui_chinese_build";
}

void TitleUI::Describe(eng::TypeBuilder<TitleUI>& t) {
  t.Base<eng::Component>()
      .Field<&TitleUI::_canvasGroup>("canvasGroup", eng::Required)
      .Field<&TitleUI::_statusText>("statusText", eng::Required)
      .Field<&TitleUI::_titleContainer>("titleContainer", eng::Required)
      .Field<&TitleUI::_titleLogo>("titleLogo", eng::Required)
      .Field<&TitleUI::_titleShadow>("titleShadow", eng::Required)
      .Field<&TitleUI::_syncProgressButton>("syncProgressButton", eng::Required)
      .Inject<&TitleUI::_container>("container")
      .Inject<&TitleUI::_templates>("templates")
      .InjectOptional<&TitleUI::_sprites>("sprites")
      .Method<&TitleUI::PlayEnter>("PlayEnter")
      .Method<&TitleUI::PlayReady>("PlayReady")
      .Method<&TitleUI::PlayExit>("PlayExit");
}

namespace {
const eng::RegisterType<TitleUI> registered;

void SetAlpha(eng::Text& text, float alpha) {
  eng::Color c = text.GetColor();
  text.SetColor(c.WithAlpha(alpha));
}
}  // namespace

void TitleUI::Awake() {
  if (!_container) return;  // built without the game's services (a template test): no panel
  auto& panel = _container->InstantiateTemplate(*_templates, kRegionalPanel, GetObject());
  _uiCN = eng::Ref<TitleUIForChineseBuild>(panel.GetRequired<TitleUIForChineseBuild>());
}

void TitleUI::PlayEnter() {
  _canvasGroup->alpha = 0;
  eng::Tweens::Fade(*_canvasGroup, 1, 0.2f);
  // The text has its own alpha, so it stays hidden while the group fades in, until PlayReady
  // raises it.
  SetAlpha(*_statusText, 0);
}

void TitleUI::SwitchLogo(const TowerSkinRoofSet& set) {
  // Without an atlas the logo keeps its sprite, while the shadow still takes the set's colour.
  if (_sprites) _titleLogo->SetSprite(_sprites->Find(set.titleGradient));
  _titleShadow->SetColor(set.titleShadowColor);
}

void TitleUI::PlayReady() {
  eng::Tweens::Fade(*_statusText, 1, 0.2f);
  if (_uiCN) eng::Tweens::Fade(_uiCN->Group(), 1, 0.3f);
}

// TitleScreen asks this before its automatic start, so an open notice holds the game on the title.
bool TitleUI::NoticeOpen() const {
  return _uiCN && _uiCN->NoticeOpen();
}

void TitleUI::PlayExit() {
  // A tap may come within the 0.2 s of PlayReady's fade; killing that tween stops two from driving
  // one alpha.
  eng::Tweens::Kill(*_statusText);
  eng::Tweens::Fade(*_statusText, 0, 0.3f);

  eng::Tweens::Scale(_titleContainer->GetTransform(), 1.1f, 0.8f);
  eng::Tweens::Fade(*_titleLogo, 0, 0.8f);
  eng::Tweens::Fade(*_titleShadow, 0, 0.8f);

  eng::Tweens::Fade(*_syncProgressButton, 0, 0.3f);
  eng::Tweens::Scale(_syncProgressButton->GetTransform(), 0.8f, 0.3f).SetEase(eng::EaseType::InBack);

  if (_uiCN) {
    auto& group = _uiCN->Group();
    eng::Tweens::Kill(group);
    eng::Tweens::Fade(group, 0, 0.3f);
  }
}

}  // namespace zintra
