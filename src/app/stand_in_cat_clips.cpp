// Stand-in for the cats' clip player: the rig's sequences as tweens on its parts (a breath and a
// blink, a yawn, a swish of the tail).
#include "engine/tween/tweens.h"
#include "features/world_objects/cat_clip_player.h"
#include "lib/container/container.h"
#include "lib/container/installers.h"

namespace zintra {

namespace {

// A rig figure's sequences, made of tweens on its parts. Every tween has a part of the figure as its
// target, so all of it ends quietly when the figure is destroyed.
class PendingRigPlayer final : public CatClipPlayer {
 public:
  explicit PendingRigPlayer(eng::Object& clip) : _clip(clip) {}

  void Play(std::string_view sequence, std::function<void()> ended) override {
    if (!_clip) return;
    eng::Object* rig = _clip->Find("Figure");
    eng::Object* eyes = rig ? rig->Find("Eyes") : nullptr;
    eng::Object* tail = rig ? rig->Find("Tail") : nullptr;
    eng::Object* yawn = rig ? rig->Find("Yawn") : nullptr;
    float length = 0.1f;
    // Every pose's sequences move the sitting rig alike: an idle, a yawn, an ear twitch.
    const auto underscore = sequence.find('_');
    if (underscore != std::string_view::npos) sequence.remove_prefix(underscore + 1);
    if (sequence == "Idle" && rig) {
      length = 2.4f;
      Breathe(*rig, 1.02f, 1.2f);
      if (eyes) Blink(*eyes, 1.5f, 0.07f);
    } else if (sequence == "Yawn" && rig) {
      length = 2.0f;
      Breathe(*rig, 1.045f, 1.0f);
      if (eyes) Blink(*eyes, 0.3f, 0.7f);
      if (yawn) {
        eng::Ref<eng::Object> shown(*yawn);
        eng::Tweens::Interval(0.45f).SetTarget(*yawn).OnComplete([shown] {
          if (shown) shown->SetActive(true);
        });
        eng::Tweens::Interval(1.3f).SetTarget(*yawn).OnComplete([shown] {
          if (shown) shown->SetActive(false);
        });
      }
    } else if (sequence == "Bug" && tail) {
      length = 1.6f;
      eng::Tweens::RotateZ(tail->GetTransform(), 7, 0.2f)
          .SetEase(eng::EaseType::InOutSine)
          .SetLoops(6, eng::LoopType::Yoyo)
          .SetDelay(0.2f);
    }
    eng::Tweens::Interval(length).SetTarget(*_clip).OnComplete(std::move(ended));
  }

 private:
  static void Breathe(eng::Object& rig, float depth, float half) {
    auto& t = rig.GetTransform();
    eng::Tweens::Scale(t, {1, depth, 1}, half)
        .SetEase(eng::EaseType::InOutSine)
        .SetLoops(2, eng::LoopType::Yoyo);
  }
  static void Blink(eng::Object& eyes, float at, float hold) {
    auto& t = eyes.GetTransform();
    auto seq = eng::Tweens::Sequence().SetTarget(eyes);
    seq.AppendInterval(at);
    seq.Append(eng::Tweens::Scale(t, {1, 0.1f, 1}, 0.07f));
    seq.AppendInterval(hold);
    seq.Append(eng::Tweens::Scale(t, {1, 1, 1}, 0.09f));
  }

  eng::Ref<eng::Object> _clip;
};

class PendingRigPlayers final : public CatClipPlayers {
 public:
  static void DescribeService(wirra::ServiceBuilder<PendingRigPlayers>& s) { s.Implements<CatClipPlayers>(); }
  std::shared_ptr<CatClipPlayer> For(eng::Object& clip) override {
    return std::make_shared<PendingRigPlayer>(clip);
  }
};

const wirra::RegisterInstaller standIn{"project", "cat clips stand-in",
                                       [](wirra::Container& c) { c.BindInterfacesTo<PendingRigPlayers>(); },
                                       wirra::Priority::StandIn};

}  // namespace

}  // namespace zintra
