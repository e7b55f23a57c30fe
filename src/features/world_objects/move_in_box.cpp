/*
 * Runs the move-in box: its lock, its shakes and the message bubble shown on a tap. Init finds the
 * parts by name and builds the bubble manager, so it comes before the other calls, which skip
 * whatever part is absent. A tap asks the delegate for an animation kind and an optional message,
 * then plays haptics and a lock shake and refreshes the bubble. The bubble object is created at
 * the first message and reused after that.
 */
#include "features/world_objects/move_in_box.h"

#include "engine/audio/sound.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/input/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/templates/templates.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "lib/core/ui_layers.h"
#include "modules/localization/localization.h"

namespace zintra {

namespace {
const eng::RegisterType<MoveInBoxActor> registered;

// A missing child gives an empty reference, which the callers test before use.
eng::Ref<eng::Object> Child(eng::Object& root, std::string_view name) {
  eng::Object* o = root.Find(name);
  return o ? eng::Ref<eng::Object>(*o) : eng::Ref<eng::Object>();
}
}  // namespace

void MoveInBoxBubbleManager::Pop(const loc::TextForm& message) {
  if (!_anchor || !_parent || !_templates) return;
  if (!_bubble) {
    if (!_templates->Has(kBubble)) return;
    _bubble = eng::Ref<eng::Object>(_templates->Instantiate(kBubble, *_parent));
  }
  // Switched off and on again so that a bubble already showing is activated afresh, with its place
  // and text set in between.
  _bubble->SetActive(false);
  const glm::vec3 at = _anchor->GetTransform().Position();
  // Takes x and y from the anchor but keeps the bubble's own depth: an anchor at (3, 5, 1) and a
  // bubble at z = -2 give (3, 5, -2).
  const float z = _bubble->GetTransform().Position().z;
  _bubble->GetTransform().SetPosition({at.x, at.y, z});
  if (eng::Object* text = _bubble->Find("Text"))
    if (auto* t = text->Get<eng::Text>())
      if (_words) t->SetValue(_words->Resolve(message));
  _bubble->SetActive(true);
}

// Keeps the object, so the next Pop need not instantiate it again.
void MoveInBoxBubbleManager::Hide() {
  if (_bubble) _bubble->SetActive(false);
}

void MoveInBoxBubbleManager::Destroy() {
  if (_bubble) _bubble->Destroy();
}

void MoveInBoxActor::Describe(eng::TypeBuilder<MoveInBoxActor>& t) {
  t.Base<eng::Component>()
      .InjectOptional<&MoveInBoxActor::_delegate>("delegate")
      .InjectOptional<&MoveInBoxActor::_sound>("sound")
      .InjectOptional<&MoveInBoxActor::_words>("words");
}

// Needs the injected _words in place already, as the manager is handed its raw pointer here. Meant
// to run once, since it adds a collider without looking for one.
void MoveInBoxActor::Init(eng::Templates& templates) {
  eng::Object& root = GetObject();
  _box = Child(root, "Box");
  _lock = Child(root, "Lock");
  _lockGlow = Child(root, "LockGlow");
  _bubbleAnchor = Child(root, "BubbleAnchor");
  // The bubble lives beside the box, so that the box's shake does not carry it.
  eng::Object* parent = root.Parent() ? root.Parent() : &root;
  if (_bubbleAnchor)
    _bubbles = std::make_unique<MoveInBoxBubbleManager>(&templates, _words.get(), *_bubbleAnchor, *parent);
  root.SetLayer(static_cast<int>(LayerIndex::WorldTouchable));
  auto& collider = root.Add<eng::BoxCollider2D>();
  collider.size = {14.9f, 8.96f};  // the whole box
}

void MoveInBoxActor::OnDestroy() {
  // A bubble parented beside the box would outlive it, so it is destroyed by hand.
  if (_bubbles) _bubbles->Destroy();
}

void MoveInBoxActor::ShowLock() {
  if (_lock) _lock->SetActive(true);
}

void MoveInBoxActor::HideLock() {
  if (_lock) _lock->SetActive(false);
  // The bubble goes with the lock; ShowLock does not bring it back.
  if (_bubbles) _bubbles->Hide();
}

void MoveInBoxActor::ForceDeactivateLockGlow() {
  if (_lockGlow) _lockGlow->SetActive(false);
}

void MoveInBoxActor::ShakeLock(float degrees, float duration, float elasticity) {
  if (!_lock) return;
  auto& t = _lock->GetTransform();
  eng::Tweens::Kill(t);
  // A punch stopped in mid-swing leaves the lock tilted, and the next would swing about that tilt,
  // so the rotation returns to none first.
  t.SetLocalRotation(glm::quat(1, 0, 0, 0));
  eng::Tweens::PunchRotationZ(t, degrees, duration, 10, elasticity);
}

void MoveInBoxActor::ShakeBoxAndLock() {
  if (_box) {
    auto& t = _box->GetTransform();
    eng::Tweens::PunchPosition(t, {0.09f, 0.001f, 0}, 0.2f, 14, 1);
    eng::Tweens::PunchRotationZ(t, 0.2f, 0.4f, 10, 1);
  }
  if (_lock) {
    auto& t = _lock->GetTransform();
    // The lock follows the box: it starts at 0.15 s and swings until 0.65 s, while the box has
    // settled by 0.4 s.
    eng::Tweens::PunchRotationZ(t, 8, 0.5f, 10, 1).SetDelay(0.15f);
  }
}

// Does not switch the lock on; ShowLock does that. The fade takes 0.15 s, half the time of the
// growth, so the lock is opaque before it reaches full size.
void MoveInBoxActor::PlayLockAppear() {
  if (!_lock) return;
  if (auto* sprite = _lock->Get<eng::SpriteRenderer>()) {
    auto c = sprite->GetColor();
    c.a = 0;
    sprite->SetColor(c);
    eng::Tweens::Fade(*sprite, 1, 0.15f);
  }
  auto& t = _lock->GetTransform();
  // Read before the shrink, as it is where the scale returns to: a lock at 1 starts at 0.7.
  const glm::vec3 target = t.LocalScale();
  t.SetLocalScale({target.x * 0.7f, target.y * 0.7f, 1});
  eng::Tweens::Scale(t, target, 0.3f).SetEase(eng::EaseType::OutBack);
}

void MoveInBoxActor::HandleOnTap() {
  if (!_delegate) {
    eng::LogError("[MoveInBoxActor] nothing says what a tap on the move-in box means");
    return;
  }
  // What a tap means if the delegate leaves both values alone: the lock animation, with no
  // message.
  MoveInBoxAnimType anim = MoveInBoxAnimType::Lock;
  std::optional<loc::TextForm> message;
  _delegate->Run(anim, message);
  if (anim == MoveInBoxAnimType::Impact) {
    eng::TheDevice().haptics.Impact(eng::HapticImpact::Light);
    ShakeLock(8, 0.5f, 1);
  } else {
    // This answer is the stronger one: a sound, a warning haptic and a swing of 12 degrees over
    // 0.6 s, against 8 over 0.5 s.
    if (_sound) _sound->PlayEffect("Sfx_Cling");
    eng::TheDevice().haptics.Notification(eng::HapticNotification::Warning);
    ShakeLock(12, 0.6f, 0.4f);
  }
  if (_bubbles) {
    // Hidden first, so that a tap without a message also clears the previous one.
    _bubbles->Hide();
    if (message) _bubbles->Pop(*message);
  }
}

}  // namespace zintra
