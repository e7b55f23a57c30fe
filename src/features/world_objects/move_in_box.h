// The empty box over the top floor that the next cat will move into. A tap asks the tap delegate what
// it means: the box refuses (the lock shakes, a bubble says what is missing) or the next cat may come
// (the box only bumps, and the delegate has opened the way in).
#pragma once
#include <memory>
#include <optional>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "modules/framework/tap_routing.h"
#include "modules/localization/localization.h"
#include "modules/localization/text_form.h"

namespace eng {
class Sound;
class Templates;
}  // namespace eng

namespace zintra {

enum class MoveInBoxAnimType { Lock = 0, Impact = 1 };

// What a tap on the move-in box means; the progression decides it.
class IMoveInBoxTapDelegate {
 public:
  virtual ~IMoveInBoxTapDelegate() = default;
  virtual void Run(MoveInBoxAnimType& anim, std::optional<loc::TextForm>& message) = 0;
};

// The box's one speech bubble, made on the first message and then reused.
class MoveInBoxBubbleManager {
 public:
  static constexpr std::string_view kBubble = "tower/move_in_bubble";
  // `words` put the messages in the player's language (none: nothing is written).
  MoveInBoxBubbleManager(eng::Templates* templates, loc::Localization* words, eng::Object& anchor,
                         eng::Object& parent)
      : _templates(templates), _words(words), _anchor(anchor), _parent(parent) {}
  void Pop(const loc::TextForm& message);
  void Hide();
  void Destroy();
  eng::Object* Bubble() const { return _bubble.Get(); }

 private:
  eng::Templates* _templates;
  loc::Localization* _words;
  eng::Ref<eng::Object> _anchor, _parent, _bubble;
};

class MoveInBoxActor final : public eng::Component, public ITapHandler {
 public:
  static void Describe(eng::TypeBuilder<MoveInBoxActor>& t);
  // Finds the template's `Box`, `Lock`, `LockGlow` and `BubbleAnchor` and makes the box tappable.
  void Init(eng::Templates& templates);

  void ShowLock();
  void HideLock();
  void ShakeBoxAndLock();
  void PlayLockAppear();
  void ForceDeactivateLockGlow();
  void HandleOnTap() override;
  MoveInBoxBubbleManager* Bubbles() const { return _bubbles.get(); }

 protected:
  void OnDestroy() override;

 private:
  void ShakeLock(float degrees, float duration, float elasticity);

  eng::Ref<eng::Object> _box, _lock, _lockGlow, _bubbleAnchor;
  std::unique_ptr<MoveInBoxBubbleManager> _bubbles;
  std::shared_ptr<IMoveInBoxTapDelegate> _delegate;
  std::shared_ptr<eng::Sound> _sound;
  std::shared_ptr<loc::Localization> _words;
};

}  // namespace zintra
