// The gallery: a popup over the tower with the player's solved pictures. Its lobby lists every theme
// two to a row on a virtualised column (a played theme shows its first picture, its name and a gold
// or bronze star; an unplayed one is a covered frame), with the badge of a completed theme's reward
// to collect. A tapped theme opens its levels as a strip of cards that snaps to one at a time; the
// button under the strip continues, replays or plays the centred level through the level flow, or
// says "not yet", and a started level closes the gallery.
#pragma once
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scope.h"
#include "engine/render/sprite_field.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/tasks/routine.h"
#include "engine/templates/templates.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/sprite_image.h"
#include "features/nonogram_game/flow/level_start.h"
#include "features/nonogram_game/gallery/gallery_rules.h"
#include "lib/ui_canvas_kit/clickable.h"
#include "lib/ui_canvas_kit/lists/list_view.h"
#include "modules/framework/back_key_dispatcher.h"
#include "modules/localization/localized_text.h"

namespace zintra {
class UserData;
class UserPref;
class Transactor;
class DisplayValues;
class NonogramGalleryThemeList;
class Taptic;
namespace loc {
class Localization;
}
}  // namespace zintra

namespace zintra::nonogram {

class INonogramLevelBuilder;
class NonogramGalleryPictures;
class NonogramGalleryPresenter;

// The looks that tell Normal from Hard and a played theme from a mystery.
struct NonogramGalleryLooks {
  eng::Color plateNormal, plateHard, plateMystery, nameNormal, nameHard;
  eng::SpritePtr starGold, starBronze;
};

// One theme's cell in the lobby.
class NonogramThemeCell final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<NonogramThemeCell>& t);
  void SetToPlayed(NonogramThemeKey key, const NonogramGalleryLooks& looks,
                   std::shared_ptr<eng::Texture> picture, const eng::SpritePtr& star, bool completed);
  void SetToMystery(const NonogramGalleryLooks& looks);
  NonogramThemeKey LoadedNonogramThemeKey{};
  eng::Ref<Clickable> button;
  eng::Ref<eng::Object> completeFxContainer;

 private:
  eng::Ref<eng::SpriteImage> _plate, _star;
  eng::Ref<eng::Object> _inner, _innerMystery, _nameMystery, _levelMystery;
  eng::Ref<loc::LocalizedText> _name;
  eng::Ref<eng::RawImage> _picture;
  bool _isMystery = false, _shownOnce = false;
};

// One level's card in a theme's strip.
class NonogramLevelCell final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<NonogramLevelCell>& t);
  void Fill(NonogramThemeLevelKey level, int stars, std::shared_ptr<eng::Texture> picture,
            const NonogramGalleryLooks& looks);
  void SetDarkening(float alpha);

 private:
  eng::Ref<loc::LocalizedText> _name;
  eng::Ref<eng::RawImage> _picture;
  eng::Ref<eng::SpriteImage> _plate, _cover;
  eng::Ref<eng::Object> _hidden;
  std::vector<eng::Ref<eng::SpriteImage>> _stars;
  eng::SpritePtr _starFill, _starSlot;
};

// The lobby: the column of theme rows, the goto button and the reward badges.
class NonogramGalleryLobby final : public eng::Component, public eng::IUpdate, public IListViewItemFactory {
 public:
  static void Describe(eng::TypeBuilder<NonogramGalleryLobby>& t);
  using GotoButtonMode = NonogramGalleryRules::GotoButtonMode;

  void Init(NonogramGalleryPresenter& presenter);
  void FillContent(NonogramThemeKey snapTheme, bool animate);
  bool IsFilled() const { return _list && _list->IsInitialized(); }
  // The content's place and its tween, for the goto button and the tests.
  bool IsTweening() const { return _scrollTween.IsActive(); }
  GotoButtonMode GotoMode() const { return _gotoMode; }
  ListView& List() const { return *_list; }

  eng::Object& CreateNew(int index, eng::RectTransform& parent) override;
  void Recycle(eng::Object& item, int index) override;
  void Update(const eng::FrameTime& time) override;

 protected:
  void OnDestroy() override;

 private:
  void FillCell(NonogramThemeCell& cell, NonogramThemeKey key);
  void OfferRewardBadge(NonogramThemeCell& cell, NonogramThemeKey key, bool perfect);
  void SetGotoMode(GotoButtonMode mode);
  void ScrollTo(float dist, float duration);
  void OnGotoClicked();

  eng::Ref<ListView> _list;
  eng::Ref<Clickable> _gotoButton;
  eng::Ref<eng::Object> _gotoArrow;
  std::string _cellTemplate = "nonogram/gallery_theme_cell", _badgeTemplate = "nonogram/gallery_reward_badge";
  float _rowHeight = 520, _cellOffsetX = 215;
  NonogramGalleryPresenter* _presenter = nullptr;
  eng::Tween _scrollTween;
  GotoButtonMode _gotoMode = GotoButtonMode::Inactive;
  int _gotoItemIndex = 0;
  std::vector<eng::Scope> _subscriptions;
  std::unordered_map<const NonogramThemeCell*, eng::Scope> _badgeClicks;
};

// A theme's levels: the snapping strip of cards and the action button under it.
class NonogramGalleryInner final : public eng::Component,
                                   public eng::IUpdate,
                                   public IListViewItemFactory,
                                   public IListViewSnapListener {
 public:
  static void Describe(eng::TypeBuilder<NonogramGalleryInner>& t);
  void Init(NonogramGalleryPresenter& presenter);
  void FillContent(NonogramThemeKey theme, int initialLevel);
  NonogramThemeKey LoadedThemeKey() const { return _theme; }
  int CentredLevel() const;  // 1-based
  const NonogramGalleryRules::ActionLook& Action() const { return _action; }

  eng::Object& CreateNew(int index, eng::RectTransform& parent) override;
  void Recycle(eng::Object& item, int index) override;
  void OnNearestItemChanged(int index, eng::Object* item) override;
  void Update(const eng::FrameTime& time) override;

 protected:
  void OnDestroy() override;

 private:
  void OnActionClicked();
  void ShowNotYetBubble(eng::Object& card);
  float DarkeningAt(float distance) const;

  eng::Ref<loc::LocalizedText> _title;
  eng::Ref<eng::SpriteImage> _titlePlate, _actionImage;
  eng::Ref<ListView> _list;
  eng::Ref<ListViewSnapper> _snapper;
  eng::Ref<Clickable> _actionButton;
  eng::Ref<loc::LocalizedText> _actionLabel;
  eng::Ref<eng::Object> _actionCost, _actionAdBadge, _cats;
  eng::Ref<eng::Text> _actionCostText;
  eng::SpritePtr _actionActiveSprite, _actionInactiveSprite;
  std::string _cardTemplate = "nonogram/gallery_level_card",
              _bubbleTemplate = "nonogram/gallery_speech_bubble";
  float _bubbleY = 330, _coverFullDistance = 900, _coverMaxAlpha = 0.55f;
  NonogramGalleryPresenter* _presenter = nullptr;
  NonogramThemeKey _theme{};
  int _levelCount = 0;
  NonogramGalleryRules::ActionLook _action;
  glm::vec2 _labelPos{0}, _labelSize{0};
  bool _labelMeasured = false;
  std::vector<eng::Scope> _subscriptions;
};

// The cats over a completed theme's plate take turns to talk: one bobs its head a few times, then
// the next, at random moments; hidden, they rest at their own size.
class NonogramGalleryCatTalkingFxPlayer final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<NonogramGalleryCatTalkingFxPlayer>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::Routine Talk(int token);
  std::vector<eng::Ref<eng::Object>> _cats;
  std::vector<glm::vec3> _homes;
  float _positionSpread = 0, _talkIntervalMin = 0.4f, _talkIntervalMax = 1.4f, _tweenDuration = 0.12f;
  float _tweenScaleX = 0.98f, _tweenScaleY = 1.04f;
  int _tweenCountMin = 2, _tweenCountMax = 5, _token = 0;
};

// The popup's main component: which view shows, the stars on the ribbon, the reward claims and the
// level starts.
class NonogramGalleryPresenter final : public eng::Component, public IBackKeyDelegate {
 public:
  static constexpr const char* kAddress = "NonogramGallery";
  static void Describe(eng::TypeBuilder<NonogramGalleryPresenter>& t);

  // Set by the opener before the popup is shown: the theme level to open at, or the lobby.
  std::optional<NonogramThemeLevelKey> InitialThemeLevelKey;

  bool Invoke() override;  // the back key: from a theme back to the lobby; in the lobby, not used
  void ShowThemeLevels(NonogramThemeKey theme, int level);
  void BackToLobby();
  bool IsShowingLobby() const;
  NonogramGalleryLobby& Lobby() const { return *_lobby; }
  NonogramGalleryInner& Inner() const { return *_inner; }

  // What the views read.
  UserData& Data() const { return *_userData; }
  const NonogramGalleryThemeList& Themes() const { return *_themes; }
  const NonogramGalleryLooks& Looks() const { return _looks; }
  eng::Templates& Templates() const { return *_templates; }
  std::shared_ptr<eng::Texture> Picture(NonogramThemeLevelKey level, bool tryEasyFirst) const;
  bool SnapshotExists(NonogramLevelKey key) const;
  // The theme's name in the theme title's form.
  loc::TextForm ThemeTitle(NonogramThemeKey theme) const;
  bool AdFree() const;
  NonogramDifficulty SelectedDifficulty() const;
  void Haptic(bool warning) const;

  // A completed theme's reward, once; the badge flies its gold to the gold pill.
  bool ClaimThemeReward(NonogramThemeRewardKey key, eng::Object& badge);
  void StartLevel(NonogramThemeLevelKey level, bool replay);
  void OnThemeCellClicked(NonogramThemeKey theme);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void ShowLobbyView(bool lobby);
  void SetThemeProgress(NonogramThemeKey theme);
  eng::Task<> StartLevelAsync(NonogramThemeLevelKey level, bool replay);
  void FlyCoins(glm::vec3 from, int count);
  void Boing();

  eng::Ref<NonogramGalleryLobby> _lobby;
  eng::Ref<NonogramGalleryInner> _inner;
  eng::Ref<eng::Object> _titleRibbon, _curtain, _goldTarget;
  eng::Ref<eng::Text> _progressText;
  eng::Ref<Clickable> _closeButton, _backButton;
  eng::Color _plateNormal{0.85f, 0.66f, 0.42f, 1}, _plateHard{0.55f, 0.42f, 0.62f, 1},
      _plateMystery{0.8f, 0.76f, 0.7f, 1}, _nameNormal{0.36f, 0.27f, 0.21f, 1},
      _nameHard{0.36f, 0.27f, 0.21f, 1};
  eng::SpritePtr _starGold, _starBronze, _coinSprite;
  NonogramGalleryLooks _looks;
  std::string _lobbyProgressString;
  std::shared_ptr<loc::Localization> _localization;

  std::shared_ptr<UserData> _userData;
  std::shared_ptr<UserPref> _userPref;
  std::shared_ptr<Transactor> _transactor;
  std::shared_ptr<DisplayValues> _shown;
  std::shared_ptr<INonogramGameStartFlow> _startFlow;
  std::shared_ptr<INonogramLevelBuilder> _levels;
  std::shared_ptr<NonogramGalleryPictures> _pictures;
  std::shared_ptr<NonogramGalleryThemeList> _themes;
  std::shared_ptr<eng::Templates> _templates;
  std::shared_ptr<Taptic> _taptic;
  std::vector<eng::Scope> _subscriptions;
  int _coinsInFlight = 0;
  bool _starting = false;
};

}  // namespace zintra::nonogram
