/*
 * Runs the gallery popup: a lobby of themes in rows of two, and an inner view with one theme's
 * levels as cards, one view active at a time. The presenter hands itself to both views in Awake,
 * and they reach the save, the pictures, the templates and the actions through it, so Init must
 * come before FillContent. Taps go up to the presenter, which changes view, claims a reward or
 * starts a level. The lists fill their items through CreateNew and Recycle, and since an item can
 * come back for another index, a fill has to overwrite what the last one left.
 */
#include "features/nonogram_game/gallery/gallery_popup.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/sound.h"
#include "engine/core/address_uses.h"
#include "engine/core/log.h"
#include "engine/device/random.h"
#include "engine/render/sprite_field.h"
#include "engine/scene/rect_transform.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/tweens.h"
#include "features/nonogram_game/flow/level_seams.h"
#include "features/nonogram_game/gallery/gallery_pictures.h"
#include "lib/ui_canvas_kit/feedback/taptic.h"
#include "modules/framework/exit_handler.h"
#include "modules/game_base/config.h"
#include "modules/game_data/skin_tables.h"
#include "modules/game_models/user_data.h"
#include "modules/game_services/display_values.h"
#include "modules/game_services/transactor.h"
#include "modules/game_services/user_pref.h"
#include "modules/localization/localization.h"
#include "modules/localization/text_mapper.h"

namespace zintra::nonogram {

namespace {
const eng::RegisterType<NonogramThemeCell> themeCell;
const eng::RegisterType<NonogramLevelCell> levelCell;
const eng::RegisterType<NonogramGalleryLobby> lobby;
const eng::RegisterType<NonogramGalleryInner> inner;
const eng::RegisterType<NonogramGalleryPresenter> presenter;
const eng::RegisterType<NonogramGalleryCatTalkingFxPlayer> catTalking;
const eng::UsesAddresses uses("the gallery", [] {
  return std::vector<std::string>{NonogramGalleryPresenter::kAddress, "nonogram/gallery_theme_cell",
                                  "nonogram/gallery_reward_badge", "nonogram/gallery_level_card",
                                  "nonogram/gallery_speech_bubble"};
});

// The cast is unchecked, so the object must have a rect transform. Objects made in code get one by
// passing true to Object::Create, as the lobby's rows and the flying coins do.
eng::RectTransform& RectOf(eng::Object& o) {
  return static_cast<eng::RectTransform&>(o.GetTransform());
}
// An empty reference is passed over. The inner view's cats need this, being a field that is not
// marked required.
void SetActive(const eng::Ref<eng::Object>& o, bool on) {
  if (o) o->SetActive(on);
}
void PlayEffect(std::string_view address) {
  if (auto* sound = eng::SharedSound()) sound->PlayEffect(std::string(address));
}
}  // namespace

// --- a theme's cell --------------------------------------------------------------------------------

void NonogramThemeCell::Describe(eng::TypeBuilder<NonogramThemeCell>& t) {
  t.Base<eng::Component>()
      .Field<&NonogramThemeCell::_inner>("inner", eng::Required)
      .Field<&NonogramThemeCell::_innerMystery>("innerMystery", eng::Required)
      .Field<&NonogramThemeCell::_plate>("plate", eng::Required)
      .Field<&NonogramThemeCell::_name>("name", eng::Required)
      .Field<&NonogramThemeCell::_nameMystery>("nameMystery", eng::Required)
      .Field<&NonogramThemeCell::_picture>("picture", eng::Required)
      .Field<&NonogramThemeCell::_levelMystery>("levelMystery", eng::Required)
      .Field<&NonogramThemeCell::button>("button", eng::Required)
      .Field<&NonogramThemeCell::_star>("star", eng::Required)
      .Field<&NonogramThemeCell::completeFxContainer>("completeFxContainer", eng::Required);
}

// Sets again whatever SetToMystery switches, because a cell may have shown a mystery theme before.
// The star's sprite is left alone on an uncompleted theme, where the star is hidden anyway.
void NonogramThemeCell::SetToPlayed(NonogramThemeKey key, const NonogramGalleryLooks& looks,
                                    std::shared_ptr<eng::Texture> picture, const eng::SpritePtr& star,
                                    bool completed) {
  _isMystery = false;
  _shownOnce = true;
  const bool normal = NonogramThemeKeyUtils::IsNormal(key);
  SetActive(_inner, true);
  SetActive(_innerMystery, false);
  _plate->SetColor(normal ? looks.plateNormal : looks.plateHard);
  _name->GetObject().SetActive(true);
  _name->SetText(loc::TextMapper::Name(key));
  _name->SetColor(normal ? looks.nameNormal : looks.nameHard);
  SetActive(_nameMystery, false);
  _picture->SetTexture(std::move(picture));
  _picture->GetObject().SetActive(true);
  SetActive(_levelMystery, false);
  _star->GetObject().SetActive(completed);
  if (completed) _star->SetSprite(star);
}

void NonogramThemeCell::SetToMystery(const NonogramGalleryLooks& looks) {
  // Both flags are needed. Until the first fill the objects still stand as the template left them,
  // so _isMystery alone would not prove that the mystery look has been applied.
  if (_isMystery && _shownOnce) return;
  _isMystery = _shownOnce = true;
  SetActive(_inner, false);
  SetActive(_innerMystery, true);
  _plate->SetColor(looks.plateMystery);
  _name->GetObject().SetActive(false);
  SetActive(_nameMystery, true);
  _picture->GetObject().SetActive(false);
  SetActive(_levelMystery, true);
  _star->GetObject().SetActive(false);
}

// --- a level's card --------------------------------------------------------------------------------

void NonogramLevelCell::Describe(eng::TypeBuilder<NonogramLevelCell>& t) {
  t.Base<eng::Component>()
      .Field<&NonogramLevelCell::_name>("name", eng::Required)
      .Field<&NonogramLevelCell::_picture>("picture", eng::Required)
      .Field<&NonogramLevelCell::_plate>("plate", eng::Required)
      .Field<&NonogramLevelCell::_hidden>("hidden", eng::Required)
      .Field<&NonogramLevelCell::_stars>("stars", eng::Required)
      .Field<&NonogramLevelCell::_starFill>("starFill", eng::Required)
      .Field<&NonogramLevelCell::_starSlot>("starSlot", eng::Required)
      .Field<&NonogramLevelCell::_cover>("cover", eng::Required);
}

// Zero stars means the level is unsolved: the name becomes question marks, the picture is dropped
// and hidden, and the hidden mark shows. With 2 stars and three places, places 0 and 1 get the
// filled star and place 2 the empty slot.
void NonogramLevelCell::Fill(NonogramThemeLevelKey level, int stars, std::shared_ptr<eng::Texture> picture,
                             const NonogramGalleryLooks& looks) {
  const bool normal = NonogramThemeKeyUtils::IsNormal(level.theme);
  if (stars > 0) {
    _name->SetText(loc::TextMapper::Name(level));
  } else {
    _name->SetRawText("???");
  }
  _name->SetColor(normal ? looks.nameNormal : looks.nameHard);
  _plate->SetColor(normal ? looks.plateNormal : looks.plateHard);
  _picture->SetTexture(stars > 0 ? std::move(picture) : nullptr);
  _picture->GetObject().SetActive(stars > 0);
  for (int k = 0; k < static_cast<int>(_stars.size()); ++k) {
    auto& star = _stars[k];
    // A place without a star image is skipped, and the others keep their positions in the count.
    if (!star) continue;
    const bool won = k < stars;
    star->SetSprite(won ? _starFill : _starSlot);
    // An empty place is the won star's mirror image, pressed into the card.
    glm::vec3 scale = star->GetTransform().LocalScale();
    // The sign is put on the absolute value rather than flipped, so filling a reused card again
    // gives the same result whichever way the star faced before.
    scale.x = won ? std::abs(scale.x) : -std::abs(scale.x);
    star->GetTransform().SetLocalScale(scale);
  }
  SetActive(_hidden, stars == 0);
}

void NonogramLevelCell::SetDarkening(float alpha) {
  eng::Color c = _cover->GetColor();
  // The inner view calls this for its shown cards on each update, so an unchanged alpha leaves
  // before the cover's colour is set again.
  if (c.a == alpha) return;
  c.a = alpha;
  _cover->SetColor(c);
}

// --- the lobby -------------------------------------------------------------------------------------

void NonogramGalleryLobby::Describe(eng::TypeBuilder<NonogramGalleryLobby>& t) {
  t.Base<eng::Component>()
      .Field<&NonogramGalleryLobby::_list>("listView", eng::Required)
      .Field<&NonogramGalleryLobby::_gotoButton>("gotoButton", eng::Required)
      .Field<&NonogramGalleryLobby::_gotoArrow>("gotoArrow", eng::Required)
      .Field<&NonogramGalleryLobby::_cellTemplate>("cellTemplate", eng::AssetAddress)
      .Field<&NonogramGalleryLobby::_badgeTemplate>("badgeTemplate", eng::AssetAddress)
      .Field<&NonogramGalleryLobby::_rowHeight>("rowHeight")
      .Field<&NonogramGalleryLobby::_cellOffsetX>("cellOffsetX");
}

// Stores the presenter that the other methods read, and hides the goto button until an update
// finds a use for it.
void NonogramGalleryLobby::Init(NonogramGalleryPresenter& presenter) {
  _presenter = &presenter;
  _gotoButton->GetObject().SetActive(false);
  _subscriptions.push_back(_gotoButton->clicked.Connect([this] { OnGotoClicked(); }));
}

// The first call builds the list; later calls only move it and work out the goto item again. A
// snap is either tweened or placed at once, as the rules decide from the theme's position and the
// animate flag.
void NonogramGalleryLobby::FillContent(NonogramThemeKey snapTheme, bool animate) {
  const auto& themes = _presenter->Themes();
  if (!_list->IsInitialized())
    _list->Initialize(NonogramGalleryRules::RowCount(themes.Count()), _rowHeight, *this);
  const int position = themes.IndexOf(snapTheme);
  const float dist = _list->GetSnapDist(NonogramGalleryRules::SnapRow(position));
  if (NonogramGalleryRules::AnimatesSnap(position, animate)) {
    ScrollTo(dist, 0.9f);
  } else {
    // Placed without a tween, the list must also lose any speed left from a drag, or it would
    // slide off the chosen row. Cull then brings the shown rows in line with the new position.
    _list->SetContentPosByDist(dist);
    _list->StopMovement();
    _list->Cull();
  }
  const auto difficulty = _presenter->SelectedDifficulty();
  _gotoItemIndex = NonogramGalleryRules::GotoItemIndex(
      difficulty, _presenter->Data().NonogramProgress[difficulty], themes);
  _gotoMode = GotoButtonMode::Top;  // so that the next line takes
  SetGotoMode(GotoButtonMode::Inactive);
}

// Builds one row holding two theme cells on either side of its middle. With a cell offset of 250
// the row is 900 wide and the cells stand at -250 and 250. Recycle then fills them, so new and
// reused rows take the same path.
eng::Object& NonogramGalleryLobby::CreateNew(int index, eng::RectTransform& parent) {
  auto row = eng::Object::Create(std::to_string(index), /*isRect=*/true);
  auto& rect = RectOf(*row);
  rect.anchorMin = rect.anchorMax = {0.5f, 1};
  rect.sizeDelta = {2 * _cellOffsetX + 400, _rowHeight};
  eng::Object& placed = eng::Place(std::move(row), &parent.GetObject(), nullptr, {}, eng::Activation::Active);
  for (int c = 0; c < 2; ++c) {
    auto& cell = _presenter->Templates().Instantiate(_cellTemplate, placed);
    cell.SetName(c == 0 ? "Left" : "Right");
    RectOf(cell).anchoredPosition = {c == 0 ? -_cellOffsetX : _cellOffsetX, 0};
    RectOf(cell).SetDirty();
    auto& theme = cell.GetRequired<NonogramThemeCell>();
    // The handler keeps a reference to the cell, not the theme's key, and reads the key at the
    // tap. The cell shows other themes as its row is recycled, so a key captured here would go
    // stale.
    eng::Ref<NonogramThemeCell> ref(theme);
    _subscriptions.push_back(theme.button->clicked.Connect([this, ref] {
      if (ref && _presenter) _presenter->OnThemeCellClicked(ref->LoadedNonogramThemeKey);
    }));
  }
  Recycle(placed, index);
  return placed;
}

// Cell c of a row shows theme 2 * index + c. With 7 themes, row 3 holds positions 6 and 7;
// position 7 is past the end, so the right cell is hidden. The active flag is set back to true for
// the others, as a reused row may come from that last place.
void NonogramGalleryLobby::Recycle(eng::Object& item, int index) {
  item.SetName(std::to_string(index));
  const auto& themes = _presenter->Themes();
  const auto& children = item.Children();
  for (int c = 0; c < 2 && c < static_cast<int>(children.size()); ++c) {
    const int position = 2 * index + c;
    eng::Object& child = *children[c];
    if (position >= themes.Count()) {
      child.SetActive(false);
      continue;
    }
    child.SetActive(true);
    FillCell(child.GetRequired<NonogramThemeCell>(), themes.Data[position]);
  }
}

// Chooses the cell's look from the saved result of the theme. The key is stored before the look is
// chosen, so a mystery cell answers a tap with its own theme too.
void NonogramGalleryLobby::FillCell(NonogramThemeCell& cell, NonogramThemeKey key) {
  const auto difficulty = NonogramThemeKeyUtils::Difficulty(key);
  const int themeIndex = NonogramThemeCollection::ToIndex(key);
  const auto result = _presenter->Data().GetNonogramResultRepo(difficulty)[themeIndex];
  const auto look = NonogramGalleryRules::LookOf(result);
  cell.LoadedNonogramThemeKey = key;
  if (look.played) {
    const auto& looks = _presenter->Looks();
    // A played theme is pictured by its first level, in the ordinary variant. The picture is asked
    // for only in this branch, so mystery themes cost no reading.
    cell.SetToPlayed(key, looks, _presenter->Picture(NonogramThemeLevelKey::First(key), false),
                     look.perfect ? looks.starGold : looks.starBronze, look.completed);
  } else {
    cell.SetToMystery(_presenter->Looks());
  }
  for (const auto& child : cell.completeFxContainer->Children()) child->Destroy();
  // Connections are kept by cell, so the one made for the theme shown here before must go too.
  // Otherwise it would remain when the new theme has no reward to offer.
  _badgeClicks.erase(&cell);
  OfferRewardBadge(cell, key, look.perfect);
}

// Puts a claimable badge on the cell if the theme's reward is still pending. A failed claim has
// two outcomes: a reward still pending makes the badge tappable again, while one no longer pending
// has its badge destroyed by the presenter.
void NonogramGalleryLobby::OfferRewardBadge(NonogramThemeCell& cell, NonogramThemeKey key, bool perfect) {
  const NonogramThemeRewardKey reward{NonogramThemeKeyUtils::Difficulty(key),
                                      NonogramThemeIndex(NonogramThemeCollection::ToIndex(key))};
  if (!_presenter->Data().NonogramThemeRewards.Contains(reward)) return;
  auto& badge = _presenter->Templates().Instantiate(_badgeTemplate, *cell.completeFxContainer);
  if (auto* star = badge.Find("@Star"))
    if (auto* image = star->Get<eng::SpriteImage>())
      image->SetSprite(perfect ? _presenter->Looks().starGold : _presenter->Looks().starBronze);
  auto* clickable = badge.Get<Clickable>();
  if (!clickable) return;
  // The badge is spent on its first tap: disabled at once, so a second tap in the half second
  // before it goes cannot pay again.
  eng::Ref<eng::Object> badgeRef(badge);
  // Both the badge and its clickable are held as references and tested at the tap, since recycling
  // the cell or a finished claim may have destroyed them.
  eng::Ref<Clickable> clickRef(*clickable);
  const NonogramThemeCell* owner = &cell;
  _badgeClicks[owner] = clickable->clicked.Connect([this, reward, badgeRef, clickRef, owner] {
    if (clickRef) clickRef->SetInteractable(false);
    if (badgeRef && _presenter && _presenter->ClaimThemeReward(reward, *badgeRef)) {
      _badgeClicks.erase(owner);
      return;
    }
    // Refused while another change to the save was under way: the badge waits for another tap.
    if (clickRef && _presenter && _presenter->Data().NonogramThemeRewards.Contains(reward))
      clickRef->SetInteractable(true);
  });
}

// Moves the list smoothly to a distance from its start. The running scroll is killed first, or two
// tweens would write the position in turn. The callbacks hold a reference to the list and test it,
// so they do nothing once it is gone.
void NonogramGalleryLobby::ScrollTo(float dist, float duration) {
  _scrollTween.Kill();
  const float from = _list->GetContentDist();
  eng::Ref<ListView> list(*_list);
  _scrollTween = eng::Tweens::Value(from, dist, duration,
                                    [list](float d) {
                                      if (list) list->SetContentPosByDist(d);
                                    })
                     .SetEase(eng::EaseType::InOutQuart)
                     .SetTarget(_list->Content())
                     .OnComplete([list] {
                       // Clears the list's own movement at the end, so it rests where the tween
                       // put it.
                       if (list) list->StopMovement();
                     });
}

void NonogramGalleryLobby::SetGotoMode(GotoButtonMode mode) {
  // Update calls this each time, so an unchanged mode ends here. FillContent gets past the test by
  // first storing a mode other than the one it asks for.
  if (mode == _gotoMode) return;
  _gotoMode = mode;
  auto& arrow = _gotoArrow->GetTransform();
  glm::vec3 scale = arrow.LocalScale();
  switch (mode) {
    case GotoButtonMode::Top:
      _gotoButton->GetObject().SetActive(true);
      scale.y = 1;
      break;
    case GotoButtonMode::Bottom:
      _gotoButton->GetObject().SetActive(true);
      scale.y = -1;
      break;
    // The arrow keeps its last direction while the button is hidden; the next Top or Bottom sets
    // it before it can be seen.
    case GotoButtonMode::Inactive:
      _gotoButton->GetObject().SetActive(false);
      break;
    default:
      throw std::out_of_range("mode");
  }
  arrow.SetLocalScale(scale);
}

void NonogramGalleryLobby::OnGotoClicked() {
  // The arrow's vertical scale tells where the tap leads: SetGotoMode leaves it at 1 for the top
  // of the list and -1 for the goto item.
  if (_gotoArrow->GetTransform().LocalScale().y > 0) {
    ScrollTo(0, 0.5f);
  } else {
    // Two themes share a row, so item 9 is in row 4. With rows of 300 and a space of 20 that lies
    // 1280 from the start.
    const float row = (_list->ItemSize() + _list->Space) * static_cast<float>(_gotoItemIndex / 2);
    // Near the end the row cannot reach the top of the view, so the distance is capped. Content of
    // 5000 in a viewport of 1500 allows at most 3580, the fixed 80 included.
    ScrollTo(std::min(row, _list->ContentSize() - _list->ViewportSize() + 80), 0.5f);
  }
}

void NonogramGalleryLobby::Update(const eng::FrameTime&) {
  // An update can come before Init or the first FillContent, as when the gallery opens straight at
  // a level and the lobby has no list yet.
  if (!_presenter || !_list->IsInitialized()) return;
  // A finger on the list takes it from the tween.
  if (_list->Scroll().Dragging() && _scrollTween.IsActive()) _scrollTween.Kill();
  // The mode is worked out anew from the tween, the position and the goto item, so scrolling needs
  // no event of its own to show, turn or hide the button.
  SetGotoMode(
      NonogramGalleryRules::GotoMode(_scrollTween.IsActive(), _list->GetContentPos(), _gotoItemIndex));
}

// The tween and the connections call back into this view or its list, so they end before the
// presenter is let go.
void NonogramGalleryLobby::OnDestroy() {
  _scrollTween.Kill();
  _subscriptions.clear();
  _badgeClicks.clear();
  _presenter = nullptr;
}

// --- a theme's levels ------------------------------------------------------------------------------

void NonogramGalleryInner::Describe(eng::TypeBuilder<NonogramGalleryInner>& t) {
  t.Base<eng::Component>()
      .Field<&NonogramGalleryInner::_title>("title", eng::Required)
      .Field<&NonogramGalleryInner::_titlePlate>("titlePlate", eng::Required)
      .Field<&NonogramGalleryInner::_list>("listView", eng::Required)
      .Field<&NonogramGalleryInner::_snapper>("snapper", eng::Required)
      .Field<&NonogramGalleryInner::_actionButton>("actionButton", eng::Required)
      .Field<&NonogramGalleryInner::_actionImage>("actionImage", eng::Required)
      .Field<&NonogramGalleryInner::_actionLabel>("actionLabel", eng::Required)
      .Field<&NonogramGalleryInner::_actionCost>("actionCost", eng::Required)
      .Field<&NonogramGalleryInner::_actionCostText>("actionCostText", eng::Required)
      .Field<&NonogramGalleryInner::_actionAdBadge>("actionAdBadge", eng::Required)
      .Field<&NonogramGalleryInner::_actionActiveSprite>("actionActiveSprite", eng::Required)
      .Field<&NonogramGalleryInner::_actionInactiveSprite>("actionInactiveSprite", eng::Required)
      .Field<&NonogramGalleryInner::_cats>("cats")
      .Field<&NonogramGalleryInner::_cardTemplate>("cardTemplate", eng::AssetAddress)
      .Field<&NonogramGalleryInner::_bubbleTemplate>("bubbleTemplate", eng::AssetAddress)
      .Field<&NonogramGalleryInner::_bubbleY>("bubbleY")
      .Field<&NonogramGalleryInner::_coverFullDistance>("coverFullDistance")
      .Field<&NonogramGalleryInner::_coverMaxAlpha>("coverMaxAlpha");
}

void NonogramGalleryInner::Init(NonogramGalleryPresenter& presenter) {
  _presenter = &presenter;
  _subscriptions.push_back(_actionButton->clicked.Connect([this] { OnActionClicked(); }));
}

// Turns the snapper's index, counted from 0, into a level counted from 1. With 5 levels, index 7
// is held to 4 and gives level 5; with no levels yet the inner max keeps the range valid and the
// answer is 1.
int NonogramGalleryInner::CentredLevel() const {
  return std::clamp(_snapper->NearestItemIndex(), 0, std::max(_levelCount - 1, 0)) + 1;
}

// Shows one theme with the given level centred. The title is question marks until the theme has
// been played, and the cats appear only over a completed one.
void NonogramGalleryInner::FillContent(NonogramThemeKey theme, int initialLevel) {
  // Stored before the list is touched, because filling the cards leads to Recycle, which builds
  // each level's key from _theme.
  _theme = theme;
  const auto difficulty = NonogramThemeKeyUtils::Difficulty(theme);
  const bool normal = NonogramDifficultyUtils::IsNormal(difficulty);
  _levelCount = NonogramDifficultyUtils::LevelPerTheme(difficulty);
  const auto result =
      _presenter->Data().GetNonogramResultRepo(difficulty)[NonogramThemeCollection::ToIndex(theme)];
  const auto look = NonogramGalleryRules::LookOf(result);
  const auto& looks = _presenter->Looks();
  _titlePlate->SetColor(normal ? looks.plateNormal : looks.plateHard);
  _title->SetColor(normal ? looks.nameNormal : looks.nameHard);
  SetActive(_cats, look.completed);
  if (look.played) {
    _title->SetText(_presenter->ThemeTitle(theme));
  } else {
    _title->SetRawText("???");
  }
  if (!_list->IsInitialized()) {
    // The listener is in place before the list is first filled and snapped, so a change of nearest
    // card reported along the way is not missed.
    _snapper->Listener = this;
    // A list without an item size of its own gets cards 560 wide, and a list without a viewport
    // gets no padding, since the viewport then counts as one card wide.
    const float width = _list->ItemSize() > 0 ? _list->ItemSize() : 560;
    eng::RectTransform* viewport = _list->Scroll().Viewport();
    const float viewportWidth = viewport ? viewport->Size().x : width;
    // Half of the spare width on each side lets the first and last cards reach the middle. A
    // viewport of 1080 with cards of 560 gives 260.
    _list->PaddingStart = _list->PaddingEnd = (viewportWidth - width) / 2;
    _list->Initialize(_levelCount, width, *this);
  }
  // The cards are dropped even when the count stays the same, because index 0 now means a level of
  // another theme and a kept card would still show the old one.
  _list->PurgeAndSetItemCount(_levelCount);
  // Levels count from 1 and cards from 0. In a theme of 5 levels, level 9 is held to 5 and snaps
  // to card 4, and level 0 goes to card 0.
  _snapper->SnapAndCull(std::clamp(initialLevel, 1, _levelCount) - 1, true);
}

eng::Object& NonogramGalleryInner::CreateNew(int index, eng::RectTransform& parent) {
  auto& card = _presenter->Templates().Instantiate(_cardTemplate, parent.GetObject());
  Recycle(card, index);
  return card;
}

// Fills a new or reused card for the level at index + 1. A bubble left on the card spoke of the
// level shown before, so it is removed first.
void NonogramGalleryInner::Recycle(eng::Object& item, int index) {
  item.SetName(std::to_string(index));
  if (auto* bubble = item.Find("SpeechBubble")) bubble->Destroy();
  const NonogramThemeLevelKey level{_theme, static_cast<std::uint8_t>(index + 1)};
  const auto key = NonogramLevelConverter::ToLevelKey(level);
  const int stars = _presenter->Data().GetNonogramResultRepo(key.difficulty).GetStarCount(key.levelIndex);
  std::shared_ptr<eng::Texture> picture;
  // An unsolved level asks for no picture, so nothing is read for a card that would hide it.
  if (stars > 0) {
    // The player sees the picture she solved: the easier one while her easy switch was on there.
    const bool easy = NonogramDifficultyUtils::IsNormal(key.difficulty) &&
                      _presenter->Data().NonogramProgress.IsEasySwitchOnAt(key.levelIndex);
    picture = _presenter->Picture(level, easy);
  }
  auto& card = item.GetRequired<NonogramLevelCell>();
  card.Fill(level, stars, std::move(picture), _presenter->Looks());
  // The shade is set here as well as in Update, so a card coming into view does not keep the shade
  // of its former place. The card's middle is its start plus half its size: a start of 1120 and a
  // size of 560 give 1400.
  card.SetDarkening(DarkeningAt(
      _list->GetDistFromViewportCenter(_list->CalculateItemStartDist(index) + _list->ItemSize() / 2)));
}

// The cover darkens evenly with distance and then stays at its maximum. With a maximum of 0.5 and
// a full distance of 600, a card 300 away gets 0.25 and one 900 away gets 0.5. _coverFullDistance
// must be above zero for the division to mean anything.
float NonogramGalleryInner::DarkeningAt(float distance) const {
  return _coverMaxAlpha * std::clamp(distance / _coverFullDistance, 0.0f, 1.0f);
}

void NonogramGalleryInner::Update(const eng::FrameTime&) {
  if (!_presenter || !_list->IsInitialized()) return;
  // The shown items are taken to follow one another from this index, so shown[k] is card first +
  // k. With first at 2, shown[1] is card 3, the fourth level.
  const int first = _list->ShownItemMinIndex();
  const auto& shown = _list->GetShownItems();
  for (std::size_t k = 0; k < shown.size(); ++k) {
    const int i = first + static_cast<int>(k);
    const float centre = _list->CalculateItemStartDist(i) + _list->ItemSize() / 2;
    shown[k]->GetRequired<NonogramLevelCell>().SetDarkening(
        DarkeningAt(_list->GetDistFromViewportCenter(centre)));
  }
}

// Settles what the action button offers for the card now nearest the middle. The result stays in
// _action, which OnActionClicked acts on, so the button's face and its effect come from the same
// decision.
void NonogramGalleryInner::OnNearestItemChanged(int index, eng::Object*) {
  auto& label = RectOf(_actionLabel->GetObject());
  // The label's place is measured once, before this method first moves it. Measured later, the
  // centred place could be taken for the original, and the label would not go back beside a cost
  // or badge.
  if (!_labelMeasured) {
    _labelPos = label.anchoredPosition;
    _labelSize = label.sizeDelta;
    _labelMeasured = true;
  }
  // The index is held within the theme before it becomes a level, so a report from beyond either
  // end still names a real card.
  const NonogramThemeLevelKey level{_theme,
                                    static_cast<std::uint8_t>(std::clamp(index, 0, _levelCount - 1) + 1)};
  const auto key = NonogramLevelConverter::ToLevelKey(level);
  auto& data = _presenter->Data();
  // The choice rests on a saved snapshot, whether the level is completed, the progress in this
  // difficulty and whether the player is free of ads. The rules return the action together with
  // its cost, badge and inactive flag.
  _action =
      NonogramGalleryRules::ActionFor(key, _presenter->SnapshotExists(key),
                                      data.GetNonogramResultRepo(key.difficulty).IsCompleted(key.levelIndex),
                                      data.NonogramProgress[key.difficulty], _presenter->AdFree());
  using A = NonogramGalleryRules::Action;
  _actionImage->SetSprite(_action.inactive ? _actionInactiveSprite : _actionActiveSprite);
  switch (_action.action) {
    case A::Continue:
      _actionLabel->SetText(loc::TK(loc::NonogramGalleryPopup::Button_Continue));
      break;
    case A::Replay:
      _actionLabel->SetText(loc::TK(loc::NonogramGalleryPopup::Replay_Button));
      break;
    case A::NotYet:
      _actionLabel->SetText(loc::TK(loc::NonogramGalleryPopup::Button_NotYetCompleted));
      break;
    case A::Play:
      _actionLabel->SetText(loc::TK(loc::NonogramGalleryPopup::Button_Play));
      break;
  }
  _actionCost->SetActive(_action.pencilCost > 0);
  // The text is set only when there is a cost; an old number may remain in the hidden object
  // without being seen.
  if (_action.pencilCost > 0) _actionCostText->SetValue(std::to_string(_action.pencilCost));
  _actionAdBadge->SetActive(_action.adBadge);
  // Beside a cost or a badge the label keeps its measured place; alone it is centred, 550 wide.
  if (_action.pencilCost > 0 || _action.adBadge) {
    label.anchoredPosition = _labelPos;
    label.sizeDelta = _labelSize;
  } else {
    label.anchoredPosition = {0, _labelPos.y};
    label.sizeDelta = {550, _labelSize.y};
  }
  label.SetDirty();
}

// Acts on the centred level by the decision in _action. An inactive action starts nothing and
// answers with a warning haptic and a bubble on the card.
void NonogramGalleryInner::OnActionClicked() {
  if (!_presenter) return;
  const int level = CentredLevel();
  if (_action.inactive) {
    _presenter->Haptic(true);
    // The card is looked up among the shown items and may not be there; then the haptic is the
    // only answer.
    if (auto* card = _list->GetShownItemOrDefault(level - 1)) ShowNotYetBubble(*card);
    return;
  }
  _presenter->Haptic(false);
  _presenter->StartLevel({_theme, static_cast<std::uint8_t>(level)},
                         /*replay=*/_action.action == NonogramGalleryRules::Action::Replay);
}

// Repeated taps replace the bubble instead of piling up more. The name given to it is what lets
// this method and Recycle find it again.
void NonogramGalleryInner::ShowNotYetBubble(eng::Object& card) {
  if (auto* old = card.Find("SpeechBubble")) old->Destroy();
  auto& bubble = _presenter->Templates().Instantiate(_bubbleTemplate, card);
  bubble.SetName("SpeechBubble");
  RectOf(bubble).anchoredPosition = {0, _bubbleY};
  RectOf(bubble).SetDirty();
  bubble.GetTransform().SetLocalScale({0.6f, 0.6f, 1});
  eng::Tweens::Scale(bubble.GetTransform(), 1.0f, 0.25f).SetEase(eng::EaseType::OutBack);
  PlayEffect("Sfx_Bbong");
  // Recycling the card or another tap can destroy the bubble within its two seconds, so the timer
  // holds a reference and tests it.
  eng::Ref<eng::Object> ref(bubble);
  eng::Tweens::Interval(2.0f).SetTarget(bubble).OnComplete([ref] {
    if (ref) ref->Destroy();
  });
}

void NonogramGalleryInner::OnDestroy() {
  _subscriptions.clear();
  // The snapper was given a pointer to this view, so it is cleared before the view goes and no
  // later change of card is reported to it.
  if (_snapper) _snapper->Listener = nullptr;
  _presenter = nullptr;
}

// --- the cats over a completed theme --------------------------------------------------------------

void NonogramGalleryCatTalkingFxPlayer::Describe(eng::TypeBuilder<NonogramGalleryCatTalkingFxPlayer>& t) {
  t.Base<eng::Component>()
      .Field<&NonogramGalleryCatTalkingFxPlayer::_cats>("cats", eng::Required)
      .Field<&NonogramGalleryCatTalkingFxPlayer::_positionSpread>("positionSpread")
      .Field<&NonogramGalleryCatTalkingFxPlayer::_talkIntervalMin>("talkIntervalMin")
      .Field<&NonogramGalleryCatTalkingFxPlayer::_talkIntervalMax>("talkIntervalMax")
      .Field<&NonogramGalleryCatTalkingFxPlayer::_tweenCountMin>("tweenCountMin")
      .Field<&NonogramGalleryCatTalkingFxPlayer::_tweenCountMax>("tweenCountMax")
      .Field<&NonogramGalleryCatTalkingFxPlayer::_tweenDuration>("tweenDuration")
      .Field<&NonogramGalleryCatTalkingFxPlayer::_tweenScaleX>("tweenScaleX")
      .Field<&NonogramGalleryCatTalkingFxPlayer::_tweenScaleY>("tweenScaleY");
}

void NonogramGalleryCatTalkingFxPlayer::OnEnable() {
  // The home places are taken once and kept. Measured at each enabling, they would include the
  // last random shift, and the cats would wander off step by step.
  if (_homes.size() != _cats.size()) {
    _homes.clear();
    // A missing cat still gets an entry, so that _homes[i] and _cats[i] go on meaning the same
    // cat.
    for (auto& cat : _cats) _homes.push_back(cat ? cat->GetTransform().LocalPosition() : glm::vec3(0));
  }
  auto& random = eng::GlobalRandom();
  for (std::size_t i = 0; i < _cats.size(); ++i) {
    if (!_cats[i]) continue;
    // Somewhere in a small circle about its place, so the pair never sits quite the same twice.
    const float angle = random.Range(0.0f, 6.2831853f), radius = std::sqrt(random.Value()) * _positionSpread;
    // The square root in the radius spreads the places evenly over the circle's area: a random
    // value of 0.25 gives half the spread, not a quarter. Without it the cats would gather near
    // the middle.
    _cats[i]->GetTransform().SetLocalPosition(_homes[i] +
                                              glm::vec3(std::cos(angle), std::sin(angle), 0) * radius);
  }
  Run(Talk(++_token));
}

// Lets the cats talk in turn, beginning with a random one, until the token changes. The token is
// compared after both waits, so a loop from an earlier enabling ends at its next wake instead of
// running beside the new one.
eng::Routine NonogramGalleryCatTalkingFxPlayer::Talk(int token) {
  if (_cats.empty()) co_return;
  auto& random = eng::GlobalRandom();
  std::size_t current = static_cast<std::size_t>(random.Range(0, static_cast<int>(_cats.size())));
  for (;;) {
    co_await eng::Delay(random.Range(_talkIntervalMin, _talkIntervalMax));
    if (token != _token) co_return;
    // One bob is a stretch and a return, each half of _tweenDuration, hence 2 * k yoyo loops. With
    // k at 3 and a duration of 0.4 that is six legs of 0.2, or 1.2 seconds, the same time the loop
    // waits below before the next pause.
    const int k = random.Range(_tweenCountMin, _tweenCountMax);
    if (auto& cat = _cats[current])
      eng::Tweens::Scale(cat->GetTransform(), glm::vec3(_tweenScaleX, _tweenScaleY, 1), _tweenDuration / 2)
          .SetEase(eng::EaseType::InOutSine)
          .SetLoops(2 * k, eng::LoopType::Yoyo);
    // The turn passes on even when this cat is missing, and after the last one it comes back to
    // the first.
    current = (current + 1) % _cats.size();
    co_await eng::Delay(_tweenDuration * static_cast<float>(k));
    if (token != _token) co_return;
  }
}

// The new token ends the running Talk. The tweens are killed and the scale put back as well, or a
// cat caught in mid-stretch would keep that shape at the next showing.
void NonogramGalleryCatTalkingFxPlayer::OnDisable() {
  ++_token;
  for (auto& cat : _cats) {
    if (!cat) continue;
    eng::Tweens::Kill(cat->GetTransform());
    cat->GetTransform().SetLocalScale({1, 1, 1});
  }
}

// --- the popup -------------------------------------------------------------------------------------

void NonogramGalleryPresenter::Describe(eng::TypeBuilder<NonogramGalleryPresenter>& t) {
  // Localization and taptic are optional injections, so the code that uses them has to test for
  // null: ThemeTitle then gives the plain name and Haptic does nothing.
  t.Base<eng::Component>()
      .Field<&NonogramGalleryPresenter::_lobby>("lobby", eng::Required)
      .Field<&NonogramGalleryPresenter::_inner>("inner", eng::Required)
      .Field<&NonogramGalleryPresenter::_titleRibbon>("titleRibbon", eng::Required)
      .Field<&NonogramGalleryPresenter::_curtain>("curtain", eng::Required)
      .Field<&NonogramGalleryPresenter::_progressText>("progressText", eng::Required)
      .Field<&NonogramGalleryPresenter::_goldTarget>("goldTarget", eng::Required)
      .Field<&NonogramGalleryPresenter::_closeButton>("closeButton", eng::Required)
      .Field<&NonogramGalleryPresenter::_backButton>("backButton", eng::Required)
      .Field<&NonogramGalleryPresenter::_plateNormal>("plateNormal")
      .Field<&NonogramGalleryPresenter::_plateHard>("plateHard")
      .Field<&NonogramGalleryPresenter::_plateMystery>("plateMystery")
      .Field<&NonogramGalleryPresenter::_nameNormal>("nameNormal")
      .Field<&NonogramGalleryPresenter::_nameHard>("nameHard")
      .Field<&NonogramGalleryPresenter::_starGold>("starGold", eng::Required)
      .Field<&NonogramGalleryPresenter::_starBronze>("starBronze", eng::Required)
      .Field<&NonogramGalleryPresenter::_coinSprite>("coinSprite", eng::Required)
      .Inject<&NonogramGalleryPresenter::_userData>("userData")
      .Inject<&NonogramGalleryPresenter::_userPref>("userPref")
      .Inject<&NonogramGalleryPresenter::_transactor>("transactor")
      .Inject<&NonogramGalleryPresenter::_shown>("shown")
      .Inject<&NonogramGalleryPresenter::_startFlow>("startFlow")
      .Inject<&NonogramGalleryPresenter::_levels>("levels")
      .Inject<&NonogramGalleryPresenter::_pictures>("pictures")
      .Inject<&NonogramGalleryPresenter::_themes>("themes")
      .Inject<&NonogramGalleryPresenter::_templates>("templates")
      .InjectOptional<&NonogramGalleryPresenter::_localization>("localization")
      .InjectOptional<&NonogramGalleryPresenter::_taptic>("taptic");
}

void NonogramGalleryPresenter::Awake() {
  // The values are given by position, so their order must match the members of
  // NonogramGalleryLooks. This comes before Init, so the looks are ready by the time a view fills
  // a cell.
  _looks = {_plateNormal, _plateHard, _plateMystery, _nameNormal, _nameHard, _starGold, _starBronze};
  _lobby->Init(*this);
  _inner->Init(*this);
  _subscriptions.push_back(
      _closeButton->clicked.Connect([this] { ExitHandlerUtils::ExitNearest(GetObject()); }));
  _subscriptions.push_back(_backButton->clicked.Connect([this] {
    if (!IsShowingLobby()) BackToLobby();
  }));
}

// The lobby's star total is counted over both difficulties here and kept as a string, which
// BackToLobby puts back without counting again.
void NonogramGalleryPresenter::OnEnable() {
  Boing();
  const int stars = _userData->NonogramNormalModeResultRepo.CountTotalStars() +
                    _userData->NonogramHardModeResultRepo.CountTotalStars();
  _lobbyProgressString = NonogramGalleryRules::LobbyProgress(stars);
  _progressText->SetValue(_lobbyProgressString);
}

// With a starting level the lobby is left unfilled, and BackToLobby fills it when it is first
// wanted. Otherwise the pending rewards help to choose the theme to snap to.
void NonogramGalleryPresenter::Start() {
  if (InitialThemeLevelKey) {
    ShowThemeLevels(InitialThemeLevelKey->theme, InitialThemeLevelKey->level);
    return;
  }
  const auto& pending = _userData->NonogramThemeRewards.List();
  _lobby->FillContent(NonogramGalleryRules::SnapTheme(pending, *_themes), /*animate=*/true);
  ShowLobbyView(true);
}

// Answers a request to go back: true means it was used up here. From a theme's levels the first
// one leads to the lobby, and the next returns false.
bool NonogramGalleryPresenter::Invoke() {
  if (IsShowingLobby()) return false;  // the popup stack closes the gallery
  BackToLobby();
  return true;
}

// The lobby's own active flag is the only record of which view is up. ActiveSelf ignores the
// parents, so the answer stays right while the whole popup is inactive.
bool NonogramGalleryPresenter::IsShowingLobby() const {
  return _lobby->GetObject().ActiveSelf();
}

void NonogramGalleryPresenter::ShowLobbyView(bool lobby) {
  _inner->GetObject().SetActive(!lobby);
  _lobby->GetObject().SetActive(lobby);
  _titleRibbon->SetActive(lobby);
  _backButton->GetObject().SetActive(!lobby);
}

// The progress text is shared by the two views. The number of completed levels comes back through
// the argument but is not part of the text.
void NonogramGalleryPresenter::SetThemeProgress(NonogramThemeKey theme) {
  const auto d = NonogramThemeKeyUtils::Difficulty(theme);
  int completed = 0;
  const int stars =
      _userData->GetNonogramResultRepo(d)[NonogramThemeCollection::ToIndex(theme)].CountStars(completed);
  _progressText->SetValue(NonogramGalleryRules::ThemeProgress(stars, d));
}

// Fills the inner view before showing it, so coming from the lobby the player does not see the
// theme opened before.
void NonogramGalleryPresenter::ShowThemeLevels(NonogramThemeKey theme, int level) {
  _inner->FillContent(theme, level);
  ShowLobbyView(false);
  SetThemeProgress(theme);
}

void NonogramGalleryPresenter::OnThemeCellClicked(NonogramThemeKey theme) {
  // A second tap arriving after the view has changed is ignored, so it cannot replace the theme
  // just opened.
  if (!IsShowingLobby()) return;
  Boing();
  PlayEffect("Sfx_Open");
  ShowThemeLevels(theme, 1);
}

void NonogramGalleryPresenter::BackToLobby() {
  Boing();
  // A lobby already filled keeps its scroll position. One not filled yet, because the gallery
  // opened at a level, is placed at the theme being left.
  if (!_lobby->IsFilled()) _lobby->FillContent(_inner->LoadedThemeKey(), /*animate=*/false);
  ShowLobbyView(true);
  _progressText->SetValue(_lobbyProgressString);
}

void NonogramGalleryPresenter::Boing() {
  // The curtain over the gallery gives a little bounce at each change of view.
  auto& t = _curtain->GetTransform();
  // The punch starts from the scale it finds, so a bounce still running is killed and the scale
  // set to 1 first. Otherwise quick changes of view could leave the curtain slightly stretched.
  eng::Tweens::Kill(t);
  t.SetLocalScale({1, 1, 1});
  eng::Tweens::PunchScale(t, {0.03f, -0.03f, 0}, 0.35f, 6, 0.6f);
}

std::shared_ptr<eng::Texture> NonogramGalleryPresenter::Picture(NonogramThemeLevelKey level,
                                                                bool tryEasyFirst) const {
  return _pictures->Get(level, tryEasyFirst);
}

loc::TextForm NonogramGalleryPresenter::ThemeTitle(NonogramThemeKey theme) const {
  const auto name = loc::TextMapper::Name(theme);
  if (!_localization) return name;
  return loc::TextFormBuilder(loc::TK(loc::NonogramGalleryPopup::ThemeTitleFormat))
      .Var(_localization->Get(name));
}

bool NonogramGalleryPresenter::SnapshotExists(NonogramLevelKey key) const {
  return _levels->SnapshotExists(key);
}

// Two things free the player from ads here: having bought their removal, or having infinite
// pencils.
bool NonogramGalleryPresenter::AdFree() const {
  return UserDataExtensions::HasPurchaseRemoveAds(*_userData) || _userData->PencilState.IsInfinite();
}

// The preference stores a plain number: 1 is Hard, and anything else is read as Normal.
NonogramDifficulty NonogramGalleryPresenter::SelectedDifficulty() const {
  return _userPref->SelectedNonogramDifficulty.Get() == 1 ? NonogramDifficulty::Hard
                                                          : NonogramDifficulty::Normal;
}

void NonogramGalleryPresenter::Haptic(bool warning) const {
  if (!_taptic) return;
  if (warning)
    _taptic->Notification(NotificationFeedback::Warning);
  else
    _taptic->Impact(ImpactFeedback::Light);
}

// Returns true only when the transactor has carried out the claim; applause and coins follow after
// that. On false the caller looks at whether the reward is still pending: if so the badge stays
// for another tap, if not it is destroyed here.
bool NonogramGalleryPresenter::ClaimThemeReward(NonogramThemeRewardKey key, eng::Object& badge) {
  if (!_transactor->ExecuteNonogramThemeRewardClaim(key)) {
    if (_userData->NonogramThemeRewards.Contains(key)) return false;  // try again on the next tap
    eng::LogWarning("NonogramGallery: the reward of theme {}:{} is not waiting", int(key.Difficulty),
                    int(key.ThemeIndex));
    badge.Destroy();
    return false;
  }
  PlayEffect("Sfx_Applause");
  eng::Tweens::PunchScale(badge.GetTransform(), {0.35f, 0.35f, 0}, 0.45f, 6, 0.5f);
  eng::Ref<eng::Object> badgeRef(badge);
  // Kept as the coins' starting point in case the badge is gone when they set off, for instance
  // through recycling. Normally it is still there, since it goes after 0.5 seconds and the coins
  // leave at 0.35.
  const glm::vec3 at = badge.GetTransform().Position();
  eng::Tweens::Interval(0.5f).SetTarget(badge).OnComplete([badgeRef] {
    if (badgeRef) badgeRef->Destroy();
  });
  eng::Ref<NonogramGalleryPresenter> self(*this);
  // The coins are counted at the claim, not at take-off, so closing the gallery in the 0.35
  // seconds between still makes OnDestroy bring the gold display up to date.
  _coinsInFlight += Config::NonogramThemeComplete_Reward.GetValue();
  eng::Tweens::Interval(0.35f).SetTarget(GetObject()).OnComplete([self, badgeRef, at] {
    if (self)
      self->FlyCoins(badgeRef ? badgeRef->GetTransform().Position() : at,
                     Config::NonogramThemeComplete_Reward.GetValue());
  });
  return true;
}

// Sends count coins from the badge to the gold icon, or to the gold widget itself if it has no
// icon. The count must equal what was added to _coinsInFlight, because each landing takes one off.
void NonogramGalleryPresenter::FlyCoins(glm::vec3 from, int count) {
  auto& panel = GetObject();
  auto* icon = _goldTarget->Find("Icon");
  const glm::vec3 target = (icon ? *icon : *_goldTarget).GetTransform().Position();
  eng::Ref<NonogramGalleryPresenter> self(*this);
  for (int i = 0; i < count; ++i) {
    auto coin = eng::Object::Create("FlyingCoin", true);
    auto& image = coin->Add<eng::SpriteImage>();
    image.SetSprite(_coinSprite);
    image.raycastTarget = false;
    RectOf(*coin).sizeDelta = {84, 84};
    eng::Object& placed = eng::Place(std::move(coin), &panel, nullptr, {}, eng::Activation::Active);
    placed.GetTransform().SetPosition(from);
    eng::Ref<eng::Object> coinRef(placed);
    // The first coins fan out around the badge: coin 0 hops 60 to the left, coin 1 goes 40 up,
    // coin 2 goes 60 to the right.
    const glm::vec3 spread = from + glm::vec3(60.0f * float(i - 1), 40.0f * float(i % 2), 0);
    // Two moves are blended by t. The hop is finished at a third, while the pull to the target
    // grows throughout and is complete at 1, so the coin ends exactly on it. Coin 2 waits 0.36
    // seconds and lands at 1.16.
    eng::Tweens::Value(0, 1, 0.8f,
                       [coinRef, from, spread, target](float t) {
                         if (!coinRef) return;
                         // A short hop out to the side, then on to the pill.
                         const glm::vec3 mid = from + (spread - from) * std::min(1.0f, t * 3);
                         coinRef->GetTransform().SetPosition(mid + (target - mid) * t);
                       })
        .SetDelay(0.2f + 0.08f * float(i))
        .SetEase(eng::EaseType::InOutQuad)
        .SetTarget(placed)
        .OnComplete([coinRef, self] {
          if (coinRef) coinRef->Destroy();
          // The coin counts only while the gallery lives. After that OnDestroy has already dealt
          // with the coins still on their way.
          if (!self) return;
          --self->_coinsInFlight;
          if (self->_shown) self->_shown->IncreaseGold();
          PlayEffect("Sfx_CoinEarn");
        });
  }
}

void NonogramGalleryPresenter::StartLevel(NonogramThemeLevelKey level, bool replay) {
  // _starting covers a start made from this gallery, and IsStarting one already running in the
  // shared flow. Either way a second tap is dropped, not queued.
  if (_starting || _startFlow->IsStarting()) return;
  eng::Forget(StartLevelAsync(level, replay));
}

// Starts or replays the level and closes the gallery only on success. After any other result the
// gallery stays open and the button works again.
eng::Task<> NonogramGalleryPresenter::StartLevelAsync(NonogramThemeLevelKey level, bool replay) {
  _starting = true;
  eng::Ref<NonogramGalleryPresenter> self(*this);
  const auto key = NonogramLevelConverter::ToLevelKey(level);
  eng::LogInfo("NonogramGallery: {} {}", replay ? "replay" : "play", level.ToString());
  // A level from the gallery short of pencils offers pencils for an ad, never the store.
  const auto result = replay ? co_await NonogramGameStartFlowUtils::StartReplayAsync(*_startFlow, key)
                             : co_await _startFlow->StartAsync(key, {NonogramPlayCostType::Pencil, true}, {});
  // The popup may be destroyed while the flow is awaited, so the reference is tested before a
  // member is touched.
  if (!self) co_return;
  _starting = false;
  if (result == NonogramGameStartResult::Success) ExitHandlerUtils::ExitNearest(GetObject(), /*silent=*/true);
}

void NonogramGalleryPresenter::OnDestroy() {
  _subscriptions.clear();
  // Coins cut off mid-flight leave the gold widget showing what the wallet holds.
  if (_coinsInFlight > 0 && _shown) _shown->SyncGold(false);
}

}  // namespace zintra::nonogram
