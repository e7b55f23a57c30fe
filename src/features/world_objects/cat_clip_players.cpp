// The cats' clip player: each pose's sequences are states of the figure's animator ("Sit_Idle",
// "Sit_Yawn", "Sit_Bug" ...), whose clips breathe, blink, flick an ear and swing the tail.
#include "engine/animation/animation_library.h"
#include "engine/animation/animator.h"
#include "engine/core/address_uses.h"
#include "features/world_objects/cat_clip_player.h"
#include "features/world_objects/cat_pose.h"
#include "lib/container/container.h"
#include "lib/container/installers.h"
#include "lib/ui_canvas_kit/clips/sequence_player.h"

namespace zintra {

namespace {

class FigureClipPlayer final : public CatClipPlayer {
 public:
  // Each pose's sequences are bound to the figure as it is made, not at its first yawn.
  explicit FigureClipPlayer(eng::Object& clip) : _player(clip) {
    if (auto* animator = clip.GetInChildren<eng::Animator>(true)) animator->Prebind();
  }
  void Play(std::string_view sequence, std::function<void()> ended) override {
    _player.Play(sequence, std::move(ended));
  }

 private:
  SequencePlayer _player;
};

class FigureClipPlayers final : public CatClipPlayers {
 public:
  static void DescribeService(wirra::ServiceBuilder<FigureClipPlayers>& s) { s.Implements<CatClipPlayers>(); }
  std::shared_ptr<CatClipPlayer> For(eng::Object& clip) override {
    if (!std::exchange(_prewarmed, true)) Prewarm();
    return std::make_shared<FigureClipPlayer>(clip);
  }

 private:
  // Every sequence a cat may play is read before the first plays, so that a cat's first yawn or
  // bug-watch, seconds into the tower, costs no read of its clip.
  static void Prewarm() {
    auto* library = eng::AnimationLibrary::Shared();
    if (!library) return;
    for (CatPoseType pose : {CatPoseType::Sit, CatPoseType::Lie, CatPoseType::Bread, CatPoseType::Bindoong})
      for (const auto& name : CatPoseConfig::Item(pose).sequenceNames) try {
          library->Clip("cats/" + name);
        } catch (const std::exception&) {
          // a missing clip plays as nothing when its turn comes, and says so there
        }
  }
  bool _prewarmed = false;
};

// Every sequence a pose plays must be a clip of the packaged data, with the animator that holds them.
std::vector<std::string> AllSequences() {
  std::vector<std::string> all{"animation/cats/cat_clips"};
  for (CatPoseType pose : {CatPoseType::Sit, CatPoseType::Lie, CatPoseType::Bread, CatPoseType::Bindoong})
    for (const auto& name : CatPoseConfig::Item(pose).sequenceNames) all.push_back("animation/cats/" + name);
  return all;
}
const eng::UsesAddresses sequences("cat clip sequences", &AllSequences);

const wirra::RegisterInstaller players{"project", "cat clips",
                                       [](wirra::Container& c) { c.BindInterfacesTo<FigureClipPlayers>(); }};

}  // namespace

}  // namespace zintra
