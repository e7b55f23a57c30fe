/*
 * Builds, places and withdraws the bubble objects that the bubble manager asks for. Spawn gets one
 * parent object per cat from ParentOf, moves it over the cat's head and instantiates the look's
 * template under it. Follow, run from LateUpdate, moves those parents, so a bubble keeps up with
 * its cat without being moved itself. Despawn lets the view fade and destroys its object
 * afterwards. Init has to come before Spawn, which returns null while there are no templates.
 */
#include "features/cat_bubble/cat_bubble_views.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/templates/templates.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "features/world_objects/tower_actor.h"

namespace zintra {

namespace {
const eng::RegisterType<CatBubbleView> view;
const eng::RegisterType<CatBubbleSceneObjectManager> manager;

constexpr std::string_view kCommon = "tower/bubbles/bubble_common";
constexpr std::string_view kSpeech = "tower/bubbles/bubble_speech";
constexpr std::string_view kRequirement = "tower/bubbles/bubble_mission_requirement";

// An empty result means no separate icon: the speech balloon and the mission requirement have
// templates of their own, while the other looks share kCommon and differ only in the icon put into
// it.
std::string_view IconOf(CatBubblePrefabType look) {
  switch (look) {
    case CatBubblePrefabType::Exclamation:
      return "tower/bubbles/icon_exclamation";
    case CatBubblePrefabType::Ellipsis:
      return "tower/bubbles/icon_ellipsis";
    case CatBubblePrefabType::GoldHeart:
      return "tower/bubbles/icon_gold_heart";
    case CatBubblePrefabType::Mission_Regular:
      return "tower/bubbles/icon_mission_regular";
    case CatBubblePrefabType::Mission_Premium:
      return "tower/bubbles/icon_mission_premium";
    default:
      return {};
  }
}
}  // namespace

void CatBubbleView::Describe(eng::TypeBuilder<CatBubbleView>& t) {
  t.Base<eng::Component>();
}

void CatBubbleView::Init(CatType cat, bool interactive) {
  _cat = cat;
  _interactive = interactive;
  // The speech balloon takes no touch: a drag that starts on it still scrolls the tower.
  if (!interactive)
    if (auto* group = GetObject().Get<eng::CanvasGroup>()) group->blocksRaycasts = false;
}

// A withdrawn bubble stays in the scene while it fades, so _hiding keeps a late tap from being
// reported. onTap may be unset and is tested before the call.
void CatBubbleView::OnPointerClick(eng::PointerEventData&) {
  if (_interactive && !_hiding && onTap) onTap(*this, _cat);
}

void CatBubbleView::Hide() {
  _hiding = true;
  auto& t = GetObject().GetTransform();
  auto* group = GetObject().Get<eng::CanvasGroup>();
  // Tweens still running on the scale or the alpha would work against the ones started below, so
  // they end first.
  eng::Tweens::Kill(t);
  if (group) {
    eng::Tweens::Kill(*group);
    group->interactable = false;
  }
  // Round bubbles shrink only to 0.7 and are transparent after 0.2 s, halfway through the 0.4 s
  // shrink. The balloon shrinks to nothing in 0.3 s; its fade waits 0.15 s and takes 0.15 s, so
  // both end together.
  if (_interactive) {
    eng::Tweens::Scale(t, 0.7f, 0.4f);
    if (group) eng::Tweens::Fade(*group, 0, 0.2f);
  } else {
    eng::Tweens::Scale(t, 0.f, 0.3f).SetEase(eng::EaseType::InBack);
    if (group) eng::Tweens::Fade(*group, 0, 0.15f).SetDelay(0.15f);
  }
}

void CatBubbleSceneObjectManager::Describe(eng::TypeBuilder<CatBubbleSceneObjectManager>& t) {
  t.Base<eng::Component>();
}

float CatBubbleSceneObjectManager::OffsetYForPose(CatPoseType pose) {
  switch (pose) {
    case CatPoseType::Sit:
      return 3.0f;
    case CatPoseType::Lie:
    case CatPoseType::Bread:
    case CatPoseType::Bindoong:
      return 2.2f;
  }
  throw std::out_of_range("poseType");
}

void CatBubbleSceneObjectManager::Init(eng::Templates& templates, TowerActor& tower) {
  _templates = &templates;
  _tower = eng::Ref<TowerActor>(tower);
}

// On false, `at` is left untouched: Spawn relies on the zero it set before, and Follow skips the
// cat.
bool CatBubbleSceneObjectManager::BubblePosition(CatType cat, glm::vec3& at) const {
  const TowerBox* box = _tower ? _tower->TryBoxOf(cat) : nullptr;
  if (!box || !box->actor) return false;
  // The cat stands on its anchor; the actor above it is lifted for the pose, the anchor turns it.
  const eng::Object* anchor = box->actor->Parent();
  const auto& t = anchor ? anchor->GetTransform() : box->actor->GetTransform();
  const glm::vec3 p = t.Position();
  const CatPoseType pose = box->Pose();
  // The x part of the anchor's own x axis is negative when the cat faces the other way, and the
  // head offset then changes sign: with the anchor at x 2 and headX 0.5, the bubble floats at 1.5
  // instead of 2.5.
  const bool flipped = t.LocalToWorld()[0][0] < 0;
  // Our cats are drawn smaller than the figure: the head sits at that share of the figure's height.
  const float scale = TowerBoxFactory::kCatScale;
  const float headX = CatPoseUtils::GetHeadOffsetX(pose) * scale;
  at = {p.x + (flipped ? -headX : headX), p.y + OffsetYForPose(pose) * scale, p.z};
  return true;
}

eng::Object& CatBubbleSceneObjectManager::ParentOf(CatType cat) {
  auto& ref = _parents[CatTypeUtils::ToIndex(cat)];
  // Parents are made on first use, and again if the earlier one has been destroyed, since the
  // reference then tests empty.
  if (!ref) {
    auto parent = eng::Object::Create("", true);
    parent->SetLayer(GetObject().Layer());
    parent->SetParent(&GetObject());
    ref = eng::Ref<eng::Object>(*parent);
  }
  return *ref;
}

ICatBubble* CatBubbleSceneObjectManager::Spawn(CatBubblePrefabType look, CatType cat, std::uint8_t,
                                               bool active) {
  if (!_templates) return nullptr;
  eng::Object& parent = ParentOf(cat);
  glm::vec3 at{0};
  // The result may be ignored here: for a cat without a box the bubble starts at the canvas
  // origin, and Follow moves it once a box exists.
  BubblePosition(cat, at);
  auto& rect = static_cast<eng::RectTransform&>(parent.GetTransform());
  rect.anchoredPosition = glm::vec2(at) * kCanvasUnitsPerWorldUnit;
  rect.SetDirty();

  const bool speech = look == CatBubblePrefabType::SpeechBubble;
  const std::string_view address = speech                                            ? kSpeech
                                   : look == CatBubblePrefabType::MissionRequirement ? kRequirement
                                                                                     : kCommon;
  eng::Object& bubble = _templates->Instantiate(address, parent);
  // The icon is optional: without its template, or without an "Icon" child to hold it, the bubble
  // is still shown.
  if (const std::string_view icon = IconOf(look); !icon.empty() && _templates->Has(icon))
    if (eng::Object* slot = bubble.Find("Icon")) _templates->Instantiate(icon, *slot);
  auto& v = bubble.Add<CatBubbleView>();
  v.Init(cat, !speech);
  _spawned.push_back({eng::Ref<CatBubbleView>(v), cat});
  v.SetActive(active);
  return &v;
}

void CatBubbleSceneObjectManager::Despawn(ICatBubble& bubble) {
  try {
    auto* v = dynamic_cast<CatBubbleView*>(&bubble);
    if (!v) return;
    // The entry goes before the fade starts, so SpawnedCount leaves out bubbles that are fading.
    // Entries whose view has already been destroyed are dropped in the same pass.
    std::erase_if(_spawned, [v](const Spawned& s) { return !s.view || s.view.Get() == v; });
    eng::Object& object = v->GetObject();
    if (object.ActiveInHierarchy()) {
      v->Hide();
      eng::Ref<eng::Object> gone(object);
      // Two seconds outlast the longest fade, 0.4 s. The callback holds a reference it tests,
      // because the object may be destroyed earlier, for instance together with its parent.
      eng::Tweens::Interval(2.f).SetTarget(object).OnComplete([gone] {
        if (gone) gone->Destroy();
      });
    } else {
      // An inactive bubble can't be seen, so there is nothing to fade and it goes at once.
      object.Destroy();
    }
  } catch (const std::exception& e) {
    eng::LogError("[CatBubbleSceneObjectManager] {}", e.what());
  }
}

void CatBubbleSceneObjectManager::Follow() {
  for (std::size_t i = 0; i < _parents.size(); ++i) {
    if (!_parents[i]) continue;
    glm::vec3 at;
    if (!BubblePosition(CatTypeUtils::FromIndex(static_cast<int>(i)), at)) continue;
    auto& rect = static_cast<eng::RectTransform&>(_parents[i]->GetTransform());
    const glm::vec2 p = glm::vec2(at) * kCanvasUnitsPerWorldUnit;
    // Marking the rect dirty only on a real change spares cats that stand still a layout update
    // each frame.
    if (rect.anchoredPosition != p) {
      rect.anchoredPosition = p;
      rect.SetDirty();
    }
  }
}

}  // namespace zintra
