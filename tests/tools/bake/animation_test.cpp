/*
 * Small YAML sources are written to a fresh folder, put through the animation, templates and rig
 * stages, and judged by the faults collected or by playing the baked result. One test loads the
 * output into the engine and steps frames to see a curve move and an event fire. The others feed
 * in broken sources and compare file names, line numbers and messages, so the line breaks inside
 * the YAML strings are part of what is tested.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <set>

#include "bake/stage.h"
#include "engine/animation/animation_event_notifier.h"
#include "engine/animation/animation_library.h"
#include "engine/animation/animator.h"
#include "engine/animation/director.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "temp_dir.h"

namespace bake {
namespace {

using ::testing::UnorderedElementsAre;

// Does the whole bake in its constructor and keeps the context, so a test can read both the faults
// and the output folder afterwards. The keys of the given map are paths below the content folder.
struct Bake {
  fs::path dir;
  std::unique_ptr<Context> context;
  explicit Bake(const std::string& name, const std::map<std::string, std::string>& files)
      : dir(eng::testing::FreshTempDir(name)) {
    for (auto& [path, text] : files) {
      fs::create_directories((dir / "content" / path).parent_path());
      std::ofstream(dir / "content" / path) << text;
    }
    // A sprite the clips may name, as the art stage would have written it.
    fs::create_directories(dir / "out/aa/sprites/cats");
    // An empty file is enough, because the art stage is not run here and these stages accept the
    // address without a real picture.
    std::ofstream(dir / "out/aa/sprites/cats/eyes_shut.png") << "";
    context = std::make_unique<Context>(dir / "content", dir / "out", dir / "cache", dir / "packs");
    std::vector<std::unique_ptr<Stage>> stages;
    for (auto& make : Stages()) stages.push_back(make());
    // Stages are run by their Order, not by their place in the list, so that each finds what
    // earlier ones have written.
    std::sort(stages.begin(), stages.end(), [](auto& a, auto& b) { return a->Order() < b->Order(); });
    for (auto& stage : stages)
      if (stage->Name() == "animation" || stage->Name() == "templates" || stage->Name() == "animation rigs")
        stage->Run(*context);
  }
  // Each fault becomes "file:line: message" with the folder cut off, since the temporary path has
  // no place in an expected string.
  std::vector<std::string> Faults() const {
    std::vector<std::string> out;
    for (auto& f : context->Faults())
      out.push_back(fs::path(f.file).filename().string() + ":" + std::to_string(f.line) + ": " + f.message);
    return out;
  }
};

const char* kIdle =
    "length: 1\n"
    "loop: true\n"
    "curves:\n"
    "  - {path: Body, component: Transform, property: scale.y, keys: [[0, 1], [0.5, 2], [1, 1]], "
    "interpolation: linear}\n"
    "sprites:\n"
    "  - {path: Body, component: SpriteRenderer, property: sprite, keys: [[0.9, cats/eyes_shut]]}\n"
    "events:\n"
    "  - {time: 0.5, method: Emit, text: Half}\n";
const char* kCat =
    "default: Idle\n"
    "states:\n"
    "  - {name: Idle, clip: cats/idle}\n"
    "transitions:\n"
    "  - {trigger: Again, to: Idle}\n";
// The first phase names no begin marker. The second begins at SecondBegin, at 1 second, which is
// the start read back below.
const char* kIntro =
    "duration: 2\n"
    "markers:\n"
    "  - {time: 1, kind: PhaseEnd, name: FirstEnd}\n"
    "  - {time: 1, kind: PhaseBegin, name: SecondBegin}\n"
    "  - {time: 2, kind: PhaseEnd, name: SecondEnd}\n"
    "tracks:\n"
    "  - {name: Cat, kind: Animation, clips: [{start: 0, end: 2, clip: cats/idle}]}\n"
    "phases:\n"
    "  - {end: FirstEnd}\n"
    "  - {begin: SecondBegin, end: SecondEnd}\n";

// The counterpart of the stray template below: Body has the SpriteRenderer the clip's sprite keys
// need, the root has the notifier that takes Emit, and the bound track is one the timeline has.
const char* kCatTemplate =
    "components:\n"
    "  - {type: Animator, controller: cats/cat}\n"
    "  - {type: AnimationEventNotifier}\n"
    "  - {type: Director, timeline: intro, bindings: [{track: Cat, target: .}]}\n"
    "children:\n"
    "  - name: Body\n"
    "    components:\n"
    "      - {type: SpriteRenderer}\n";

TEST(AnimationBake, ClipsAnimatorsAndTimelinesComeThroughToThePlayers) {
  Bake bake("animation-good", {{"animation/cats/idle.yaml", kIdle},
                               {"animation/cats/cat.yaml", kCat},
                               {"timelines/intro.yaml", kIntro},
                               {"templates/cat.yaml", kCatTemplate}});
  ASSERT_TRUE(bake.Faults().empty()) << ::testing::PrintToString(bake.Faults());
  ASSERT_TRUE(fs::exists(bake.dir / "out/aa/animation/cats/cat.flex"));

  // The library reads the baked output folder, and is shared before the animator is created and
  // the first frame runs.
  auto library = std::make_shared<eng::AnimationLibrary>(bake.dir / "out");
  eng::AnimationLibrary::SetShared(library);
  eng::Loop loop;
  auto& scene = loop.CreateScene("Test");
  auto& cat = scene.CreateObject("Cat");
  auto& body = scene.CreateObject("Body", &cat);
  int halves = 0;
  cat.Add<eng::AnimationEventNotifier>()
      .OnEvent
      .Connect([&](eng::AnimationEventNotifier&, const std::string& name) { halves += name == "Half"; })
      .Dismiss();
  auto* type = eng::TypeDesc::Find("Animator");
  ASSERT_NE(type, nullptr);
  // The controller is set through the type's field table, by name, before any frame has run.
  auto& animator = static_cast<eng::Animator&>(cat.Add(*type));
  *static_cast<std::string*>(type->FindField("controller")->address(&animator)) = "cats/cat";
  // 15 frames are 0.25 s, halfway up the linear climb from 1 to 2, hence 1.5. One frame changes
  // the scale by about 0.033, so the tolerance forgives being a single frame off.
  for (int i = 0; i < 15; ++i) loop.Frame(1.0 / 60);
  EXPECT_NEAR(body.GetTransform().LocalScale().y, 1.5f, 0.05f);
  for (int i = 0; i < 30; ++i) loop.Frame(1.0 / 60);
  // 45 frames make 0.75 s: the event at 0.5 has been passed once, and the one-second loop has not
  // come round to it again.
  EXPECT_EQ(halves, 1);

  const auto& intro = library->Timeline("intro");
  ASSERT_EQ(intro.phases.size(), 2u);
  EXPECT_EQ(intro.PhaseStart(1), 1);
  EXPECT_THROW(library->Clip("cats/none"), eng::MissingAssetError);
  // The shared library outlives the test unless it is dropped here, and a later test would then
  // find this bake's output.
  eng::AnimationLibrary::SetShared(nullptr);
}

TEST(AnimationBake, RefusesUnknownComponentsPropertiesMethodsAddressesStatesAndMarkers) {
  Bake bake("animation-bad", {{"animation/bad_clip.yaml",
                               "curves:\n"
                               "  - {component: Wobbler, property: x, keys: [[0, 1]]}\n"
                               "  - {component: Transform, property: colour.a, keys: [[0, 1]]}\n"
                               "sprites:\n"
                               "  - {component: SpriteRenderer, property: sprite, keys: [[0, cats/nope]]}\n"
                               "events:\n"
                               "  - {time: 0, method: Dance}\n"},
                              {"animation/bad_animator.yaml",
                               "states:\n"
                               "  - {name: Idle, clip: cats/missing}\n"
                               "transitions:\n"
                               "  - {trigger: Go, to: Nowhere}\n"},
                              {"timelines/bad.yaml",
                               "markers:\n"
                               "  - {time: 1, kind: Wave}\n"
                               "phases:\n"
                               "  - {end: Missing}\n"}});
  // One bad entry does not hide the next: bad_clip.yaml alone gives four faults, each on its own
  // entry's line. For "colour.a" the message names just the part before the dot. The order of the
  // faults is left open.
  EXPECT_THAT(bake.Faults(),
              UnorderedElementsAre("bad_clip.yaml:2: unknown component \"Wobbler\"",
                                   "bad_clip.yaml:3: Transform has no field \"colour\"",
                                   "bad_clip.yaml:5: unknown asset address \"cats/nope\"",
                                   "bad_clip.yaml:7: no component has a method named \"Dance\"",
                                   "bad_animator.yaml:2: unknown animation clip \"cats/missing\"",
                                   "bad_animator.yaml:4: unknown state \"Nowhere\"",
                                   "bad.yaml:2: unknown marker kind \"Wave\"",
                                   "bad.yaml:4: no PhaseEnd marker named \"Missing\""));
  // A clip with faults leaves no output behind.
  EXPECT_FALSE(fs::exists(bake.dir / "out/aa/animation/bad_clip.flex"));
}

// Files of the wrong shape anywhere are refused, not read past their ends.
TEST(AnimationBake, ShapelessFilesAreRefusedNotFollowed) {
  Bake bake("animation-shapeless",
            {{"animation/a.yaml",
              "curves: [[1, 2], {component: Transform}, 5]\nevents: [5, {time: x, method: 3}]\n"},
             {"animation/b.yaml", "states: [3, {name: A}]\ntransitions: 7\n"},
             {"animation/c.yaml", "- 1\n- 2\n"},
             {"timelines/d.yaml",
              "markers: [{kind: Sfx}, {kind: 4}, 6]\ntracks: [{kind: Animation, clips: [{start: a}]}, 3]\n"
              "phases: [{begin: 1}]\n"}});
  // Only the names are gathered, in a set, so a file may give any number of faults in any wording
  // as long as it gives at least one.
  std::set<std::string> files;
  for (auto& f : bake.context->Faults()) files.insert(fs::path(f.file).filename().string());
  EXPECT_EQ(files, (std::set<std::string>{"a.yaml", "b.yaml", "c.yaml", "d.yaml"}));
}

TEST(AnimationBake, RefusesPathsComponentsAndMethodsATemplatesAnimationCannotFind) {
  Bake bake("animation-rig", {{"animation/cats/idle.yaml", kIdle},
                              {"animation/cats/cat.yaml", kCat},
                              {"timelines/intro.yaml", kIntro},
                              {"templates/stray.yaml",
                               "components:\n"
                               "  - {type: Animator, controller: cats/cat}\n"
                               "  - {type: Director, timeline: intro, bindings: [{track: Dog, target: .}]}\n"
                               "children:\n"
                               "  - {name: Body}\n"}});
  EXPECT_THAT(
      bake.Faults(),
      UnorderedElementsAre("stray.yaml:0: stray in template stray: the timeline has no track \"Dog\" to bind",
                           "idle.yaml:6: no SpriteRenderer on \"Body\" below stray in template stray",
                           "idle.yaml:8: no component of stray in template stray has a method \"Emit\""));
}

}  // namespace
}  // namespace bake
