/*
 * Shows a single reused thought object over one cat at a time. OnEnable starts Loop, which waits a
 * random time, picks a floor, lets Show place and animate the object, and then fades it out;
 * TryThink goes through the same Show without the wait. Until Init has supplied the tower and the
 * random source, Loop only keeps waiting.
 */
#include "features/cat_bubble/cat_random_thought_daemon.h"

#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/tasks/scheduler.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "features/cat_bubble/cat_bubble_manager.h"
#include "features/cat_bubble/cat_bubble_views.h"
#include "features/world_objects/tower_actor.h"
#include "modules/game_base/config.h"
#include "modules/localization/localization.h"

namespace zintra {

namespace {
const eng::RegisterType<CatRandomThoughtDaemon> registered;
}

void CatRandomThoughtDaemon::Describe(eng::TypeBuilder<CatRandomThoughtDaemon>& t) {
  t.Base<eng::Component>().InjectOptional<&CatRandomThoughtDaemon::_words>("words");
}

void CatRandomThoughtDaemon::Init(eng::Object& thought, std::shared_ptr<CatBubbleManager> bubbles,
                                  TowerActor& tower, eng::Random& random) {
  _thought = eng::Ref<eng::Object>(thought);
  _group = eng::Ref<eng::CanvasGroup>(thought.Get<eng::CanvasGroup>());
  if (eng::Object* shadow = thought.Find("Shadow"))
    if (auto* g = shadow->Get<eng::Graphic>()) {
      _shadow = eng::Ref<eng::Graphic>(*g);
      // Loop fades the shadow's own colour to zero, so its starting alpha is kept here for Show to
      // restore.
      _shadowAlpha = g->GetColor().a;
    }
  _bubbles = std::move(bubbles);
  _tower = eng::Ref<TowerActor>(tower);
  _random = &random;
  thought.SetActive(false);
}

void CatRandomThoughtDaemon::OnEnable() {
  HideThought();
  Run(Loop());
}

// A thought cut off midway can't count on Loop to fade it, so it is put away at once.
void CatRandomThoughtDaemon::OnDisable() {
  HideThought();
}

void CatRandomThoughtDaemon::HideThought() {
  // OnEnable may come before Init, when there is no thought object yet.
  if (!_thought) return;
  eng::Tweens::Kill(_thought->GetTransform());
  if (_group) eng::Tweens::Kill(*_group);
  if (_shadow) eng::Tweens::Kill(*_shadow);
  _thought->SetActive(false);
}

// Tries the floors from 0 upwards and stops at the first that Show accepts. It only shows the
// thought; the timed fade-out belongs to Loop.
bool CatRandomThoughtDaemon::TryThink() {
  if (!_tower) return false;
  for (int floor = 0; floor < _tower->Count(); ++floor)
    if (Show(floor)) return true;
  return false;
}

bool CatRandomThoughtDaemon::Show(int floor) {
  // This also turns away an index equal to Count, so a caller's random pick can't read past the
  // last box.
  if (!_thought || !_tower || floor >= _tower->Count()) return false;
  const TowerBox& box = (*_tower)[floor];
  // A cat faded out or hidden by a take-over, or one that shows a bubble, keeps its thoughts.
  if (!box.actor || !box.actor->ActiveInHierarchy() || (_bubbles && _bubbles->AnyReserved(box.cat)))
    return false;
  const eng::Object* anchor = box.actor->Parent();
  const glm::vec3 cat = (anchor ? anchor->GetTransform() : box.actor->GetTransform()).Position();
  auto& rect = static_cast<eng::RectTransform&>(_thought->GetTransform());
  // Must come before the new position is set: a rise still running from the last thought would
  // carry on moving the rect.
  HideThought();
  // Over the head of a cat drawn at our smaller size, clear of its ears.
  rect.anchoredPosition = glm::vec2(cat.x, cat.y + kOffsetY * TowerBoxFactory::kCatScale + 0.5f) *
                          CatBubbleSceneObjectManager::kCanvasUnitsPerWorldUnit;
  rect.SetDirty();
  if (auto* text = _thought->Find("Text") ? _thought->Find("Text")->Get<eng::Text>() : nullptr) {
    // Keys lie 100 apart per cat: index 3 gives 300.
    const loc::TextKey key{loc::TextSetType::CatRandomThought,
                           std::uint32_t(CatTypeUtils::ToIndex(box.cat)) * 100u};
    if (_words) text->SetValue(_words->Get(key));
  }
  _thought->SetActive(true);
  // The rise is relative to the position just set: 50 canvas units, about 0.83 world units at 60
  // to one.
  eng::Tweens::AnchorPosY(rect, kRise, kRiseTime).SetRelative().SetEase(eng::EaseType::OutSine);
  if (_group) {
    _group->alpha = 0;
    eng::Tweens::Fade(*_group, 1, kFade);
  }
  // The shadow faded out with the last thought: it comes back with this one.
  if (_shadow) {
    auto color = _shadow->GetColor();
    color.a = _shadowAlpha;
    _shadow->SetColor(color);
  }
  return true;
}

eng::Routine CatRandomThoughtDaemon::Loop() {
  for (;;) {
    // Before Init there is no random source, and the middle of the spread is used.
    const float r = _random ? _random->Range(0.f, 1.f) : 0.5f;
    co_await eng::Delay(Config::RandomThought_Delay + Config::RandomThought_DelaySpread * r);
    if (!_tower || _tower->Count() == 0 || !_random) continue;
    // A refused floor isn't replaced by another; the loop goes back to a full new delay.
    if (!Show(_random->Range(0, _tower->Count()))) continue;
    // 0.5 s of fading in and 1.5 s shown make 2 s, the same as kRiseTime, so the fade-out begins
    // as the rise ends.
    co_await eng::Delay(kFade + kShown);
    if (_group) eng::Tweens::Fade(*_group, 0, kFade);
    if (_shadow) eng::Tweens::Fade(*_shadow, 0, kFade).SetEase(eng::EaseType::OutQuart);
    co_await eng::Delay(kFade);
    // The references are tested again after each wait, because the objects may have gone in the
    // meantime.
    if (_thought) _thought->SetActive(false);
  }
}

}  // namespace zintra
