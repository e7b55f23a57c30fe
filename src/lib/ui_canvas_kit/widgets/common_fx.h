// The game's two stock effects and small shared pieces: the shake of a locked element, the jump of an
// element (or a copy of it on the effect canvas) to a destination where it fades and goes, the pattern
// background filled from its definition, and the share icon.
#pragma once
#include <memory>

#include "engine/audio/sound.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "lib/core/camera_registry.h"
#include "lib/core/canvas_registry.h"
#include "lib/ui_canvas_kit/images/ui_image.h"

namespace zintra {

struct JumpParams {
  eng::Ref<eng::Transform> destination;
  float jumpPower = 1;
  float duration = 0.6f;
  float endScale = 1;
  glm::vec2 localOffset{0};
  float delay = 0;
};

// Where the effects fly and which services they use; the screen's container holds them.
struct CommonFxServices {
  CameraRegistry* cameras = nullptr;
  CanvasRegistry* canvases = nullptr;
  eng::Sound* sound = nullptr;
};

struct CommonFx {
  // A punch of 3 degrees about z over 0.6 s.
  static eng::Tween PlayLockShake(eng::Transform& element);
  // After the delay (or one frame), plays "Sfx_Jump", jumps the element in an arc to the destination
  // while scaling it to the end scale, fades it out over the last 0.15 s and destroys it at the end.
  static eng::Task<> PlayJumpAndDestroyAsync(CommonFxServices services, eng::Ref<eng::CanvasGroup> group,
                                             JumpParams params);
  // The same with a copy of the element on the effect canvas; the element stays.
  static eng::Task<> PlayJumpWithCopyAsync(CommonFxServices services, eng::Object& element,
                                           JumpParams params);
  // The destination point in the HUD's units: a UI object's own, a world object's through the cameras.
  static glm::vec2 GetDestinationPosition(const CommonFxServices& services, const eng::Transform& destination,
                                          glm::vec2 localOffset);
};

struct PatternBGDef {
  eng::Color BaseColor, PatternColor;
  eng::TexturePtr PatternTexture;
};

class UIPatternBG final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<UIPatternBG>& t);
  void FillContent(const PatternBGDef& def);

 private:
  eng::Ref<eng::Graphic> _base;
  eng::Ref<UITexturePattern> _pattern;
};

// The platform's share icon, drawn as the upper half and mirrored below.
class UIShareIcon final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<UIShareIcon>& t);

 protected:
  void Awake() override;

 private:
  eng::Ref<UISpriteImage> _image;
  eng::SpritePtr _androidSprite;
};

}  // namespace zintra
