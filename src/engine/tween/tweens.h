// Making tweens: of any value through a getter and a setter, of transforms and UI rectangles, and of
// any component's authored "alpha" or "color" field (graphics, canvas groups, texts, sprites). Each
// factory's tween has the object it moves as its target, so Kill(target) stops it, and it ends
// quietly when that object is destroyed. Kills and queries by target or id are here too.
#pragma once
#include <functional>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/tween/tween.h"

namespace eng {

class Component;
class Transform;
class RectTransform;

class Tweens {
 public:
  static Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
  static Tween To(std::function<glm::vec2()> get, std::function<void(glm::vec2)> set, glm::vec2 end,
                  float duration);
  static Tween To(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 end,
                  float duration);
  static Tween To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);
  // A number from `from` to `to`, handed to `onValue` each frame.
  static Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
  static Tween Sequence();
  // Nothing but time: a wait, or a timer whose OnComplete does the work.
  static Tween Interval(float duration);

  static Tween MoveLocal(Transform& t, glm::vec3 to, float duration);
  static Tween MoveLocalX(Transform& t, float to, float duration);
  static Tween MoveLocalY(Transform& t, float to, float duration);
  static Tween MoveLocalXY(Transform& t, glm::vec2 to, float duration);  // z stays
  static Tween Move(Transform& t, glm::vec3 world, float duration);
  static Tween MoveXY(Transform& t, glm::vec2 world, float duration);  // z stays
  static Tween Scale(Transform& t, glm::vec3 to, float duration);
  static Tween Scale(Transform& t, float to, float duration);
  static Tween ScaleX(Transform& t, float to, float duration);
  static Tween ScaleY(Transform& t, float to, float duration);
  static Tween RotateZ(Transform& t, float degrees, float duration);  // local, about z
  // Out and back to where it was: `vibrato` swings, the far ones scaled by `elasticity` (0 to 1).
  static Tween PunchPosition(Transform& t, glm::vec3 punch, float duration, int vibrato = 10,
                             float elasticity = 1);
  static Tween PunchScale(Transform& t, glm::vec3 punch, float duration, int vibrato = 10,
                          float elasticity = 1);
  static Tween PunchRotationZ(Transform& t, float degrees, float duration, int vibrato = 10,
                              float elasticity = 1);
  // A world move in `jumps` hops of height `power`.
  static Tween Jump(Transform& t, glm::vec3 world, float power, int jumps, float duration);

  static Tween AnchorPos(RectTransform& r, glm::vec2 to, float duration);
  static Tween AnchorPosX(RectTransform& r, float to, float duration);
  static Tween AnchorPosY(RectTransform& r, float to, float duration);
  static Tween SizeDelta(RectTransform& r, glm::vec2 to, float duration);
  static Tween SizeDeltaX(RectTransform& r, float to, float duration);
  static Tween SizeDeltaY(RectTransform& r, float to, float duration);

  // The component's "alpha" field, or the alpha of its "color" (std::invalid_argument when it has
  // neither). Colour keeps the alpha channel too.
  static Tween Fade(Component& c, float alpha, float duration);
  static Tween ColorTo(Component& c, Color color, float duration);
  // Any authored number field or channel by name: "fillAmount", "offset.x".
  static Tween Field(Component& c, std::string_view field, float to, float duration);

  // Counts what it killed. `complete` first jumps each to its end, running its completion.
  static int Kill(const Entity& target, bool complete = false);
  static int KillId(int id, bool complete = false);
  static int KillAll(bool complete = false);
  static bool IsTweening(const Entity& target);
  static std::size_t RunningCount();
};

}  // namespace eng
