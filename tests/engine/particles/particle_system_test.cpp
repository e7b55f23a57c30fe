// Emitters: when particles start and end, how they move, how they are drawn, and what the bake refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "alloc/allocation_counter.h"
#include "bake/templates/template_compiler.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera_component.h"
#include "engine/render/draw_pass.h"
#include "engine/scene/loop.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/sprite_image.h"
#include "engine/ui/ui_system.h"
#include "render_fixture.h"
#include "temp_dir.h"

namespace eng::test {
namespace {

namespace fs = std::filesystem;

// Builds an emitter from template text, the way the game does: compiled by the bake, then placed.
struct Emitters : ::testing::Test {
  // Declared first because scene is created from it during initialisation.
  Loop loop;
  Scene& scene = loop.CreateScene("Test");
  std::vector<std::string> faults;

  // Writes the text as t.yaml into an emptied folder and returns the compiled bytes. Complaints do
  // not stop the test here: they collect in faults as "line: message", and the caller decides
  // whether they were expected. The temporary stream closes at the end of its statement, so the
  // file is complete before the compiler opens it.
  std::string Compile(const std::string& yaml) {
    const fs::path dir = eng::testing::FreshTempDir("particles");
    fs::create_directories(dir);
    std::ofstream(dir / "t.yaml") << yaml;
    // The last callback says whether a name exists. Names of other kinds pass, but fx/dot is the
    // one sprite it knows, which is what lets the refusal test provoke an unknown sprite.
    bake::TemplateCompiler compiler(
        dir,
        [this](const std::string&, int line, const std::string& message) {
          faults.push_back(std::to_string(line) + ": " + message);
        },
        [](std::string_view kind, const std::string& name) { return kind != "sprite" || name == "fx/dot"; });
    return compiler.Compile("t");
  }
  // The fields need four spaces of indent and a closing newline, since they are pasted under the
  // component's type line. With a parent the scene argument is null; without one the object goes
  // to the top of the test scene.
  ParticleSystem& Make(const std::string& fields, Object* parent = nullptr) {
    const std::string bytes = Compile("components:\n  - type: ParticleSystem\n" + fields);
    // The message is evaluated only when the check fails, so front is never called on an empty
    // list.
    EXPECT_TRUE(faults.empty()) << faults.front();
    Object& o =
        Place(Templates::BuildFrom(bytes, "t"), parent, parent ? nullptr : &scene, {}, Activation::Active);
    return o.GetRequired<ParticleSystem>();
  }
  void Run(double seconds) {
    // Rounded, not truncated: 0.35 * 60 may come out a hair under 21, and a lost frame would shift
    // the counts that tests expect.
    const int frames = static_cast<int>(std::lround(seconds * 60));
    for (int i = 0; i < frames; ++i) loop.Frame(1.0 / 60);
  }
};

TEST_F(Emitters, ABurstLivesItsLifetimeThenFinishesOnce) {
  // The second burst fires 3 particles at 0.2 s and 3 more at 0.3 s. With a lifetime of 1 s, the
  // first 12 die at about 1 s and the others at about 1.2 and 1.3 s.
  auto& p = Make(
      "    duration: 0.5\n    bursts: [{time: 0, count: 12}, {time: 0.2, count: 3, cycles: 2, interval: "
      "0.1}]\n"
      "    lifetime: 1\n");
  int finished = 0;
  Scope heard = p.Finished().Connect([&] { ++finished; });
  bool awaited = false;
  // The coroutine reads its captures through this closure, so wait must outlive the task; declared
  // before waiting, it is destroyed after it.
  auto wait = [&]() -> Task<> {
    co_await p.AwaitFinished();
    awaited = true;
  };
  Task<> waiting = wait();
  loop.Frame(1.0 / 60);
  EXPECT_EQ(p.Particles().size(), 12u) << "a burst at 0 comes in the first frame";
  // 22 frames have now run, about 0.37 s, so both cycles have fired: 12 + 3 + 3 = 18.
  Run(0.35);
  EXPECT_EQ(p.Particles().size(), 18u) << "a burst's cycles come an interval apart";
  EXPECT_TRUE(p.IsAlive());
  // Now at about 1.07 s: the 0.5 s of emission is over and the first 12 are gone, but 6 still
  // live. That separates IsPlaying, which is already false, from the finish, which waits for the
  // last particle.
  Run(0.7);
  EXPECT_FALSE(p.IsPlaying()) << "a cycle that does not loop ends";
  EXPECT_EQ(p.Particles().size(), 6u) << "the first burst has lived its second";
  EXPECT_FALSE(awaited);
  Run(0.4);
  EXPECT_FALSE(p.IsAlive());
  EXPECT_TRUE(awaited);
  EXPECT_EQ(finished, 1);
  Run(1);
  EXPECT_EQ(finished, 1) << "heard once a play";

  // A restarted emitter reports its end again, so the count goes to 2.
  p.Restart();
  EXPECT_TRUE(p.IsAlive());
  Run(2);
  EXPECT_EQ(finished, 2);
}

TEST_F(Emitters, RateDelayLoopingAndTheCap) {
  // The lifetime of 10 s outlasts the whole test, so the counts below are simply what has been
  // emitted so far.
  auto& p = Make(
      "    duration: 1\n    startDelay: 0.5\n    rate: 20\n    lifetime: 10\n    looping: true\n"
      "    maxParticles: 30\n");
  Run(0.5);
  EXPECT_EQ(p.Particles().size(), 0u) << "nothing before the delay";
  Run(0.5);
  // Half a second at 20 a second gives 10; the tolerance of 1 allows for a particle falling on
  // either side of a frame's edge.
  EXPECT_NEAR(static_cast<int>(p.Particles().size()), 10, 1);
  // Emission has run for 1.5 s by the end of this, which gives 30; a single cycle of 1 s would
  // have stopped at about 20.
  Run(1);
  EXPECT_EQ(p.Particles().size(), 30u) << "looping goes on, up to the cap";
  // The second argument chooses whether living particles are removed. False ends emission and
  // leaves them, so it takes Clear to empty the emitter.
  p.Stop(true, false);
  Run(1);
  EXPECT_EQ(p.Particles().size(), 30u) << "stopping leaves the particles to live out";
  p.Clear();
  EXPECT_TRUE(p.Particles().empty());
  EXPECT_FALSE(p.IsAlive());
}

TEST_F(Emitters, AHighRateSpreadsItsParticlesOverTheFrameInsteadOfBunchingThem) {
  // With radius and angle at 0 the particles leave one point straight upwards, so height measures
  // age. A frame of 1/60 s at 600 a second makes 10 particles, each 1/600 s older than the next;
  // at speed 60 that is a step of 0.1, so the heights run from 0 to 0.9.
  auto& p = Make(
      "    looping: true\n    rate: 600\n    lifetime: 5\n    startSpeed: 60\n"
      "    shape: {type: Cone, radius: 0, angle: 0}\n");
  loop.Frame(1.0 / 60);
  ASSERT_EQ(p.Particles().size(), 10u);
  std::vector<float> heights;
  for (auto& q : p.Particles()) heights.push_back(q.position.y);
  // Sorted, so the test does not depend on the order in which particles are stored.
  std::sort(heights.begin(), heights.end());
  for (std::size_t i = 0; i < heights.size(); ++i)
    EXPECT_NEAR(heights[i], 0.1f * static_cast<float>(i), 1e-3f)
        << "one a 600th of a second apart, at 60 a second";
}

TEST_F(Emitters, GravityAndDragMoveParticlesAndWorldParticlesStayBehind) {
  auto& falling = Make(
      "    playOnEnable: false\n    lifetime: 5\n    shape: {type: Point}\n    startSpeed: 0\n"
      "    gravity: [0, -10]\n");
  falling.Emit(1);
  Run(1);
  // Half of 10 times 1 squared is 5; the tolerance leaves room for the error of moving in steps of
  // a 60th.
  EXPECT_NEAR(falling.Particles()[0].position.y, -5, 0.2f) << "half g t squared";

  auto& slowed = Make(
      "    playOnEnable: false\n    lifetime: 5\n    velocity: [4, 0]\n    startSpeed: 0\n    drag: 2\n");
  slowed.Emit(1);
  Run(1);
  // Drag shrinks speed exponentially: after 1 s at drag 2, 4 * e^-2 is about 0.54.
  EXPECT_NEAR(slowed.Particles()[0].velocity.x, 4 * std::exp(-2.0f), 0.05f);

  // The emitter moves after emitting: local particles go with it, world ones stay where they began.
  for (const char* space : {"Local", "World"}) {
    auto& p = Make(std::string("    playOnEnable: false\n    lifetime: 5\n    startSpeed: 0\n"
                               "    shape: {type: Point}\n    simulationSpace: ") +
                   space + "\n");
    p.GetTransform().SetLocalPosition({3, 0, 0});
    p.Emit(1);
    p.GetTransform().SetLocalPosition({10, 0, 0});
    Run(0.1);
    // The item's transform takes stored positions to world space in both modes, so one formula
    // serves for both. Emitted at x 3 and moved to 10, the local particle reads 10 and the world
    // one 3.
    const glm::vec4 world = p.Item().transform * glm::vec4(p.Particles()[0].position, 0, 1);
    EXPECT_NEAR(world.x, std::string(space) == "Local" ? 10 : 3, 1e-4f) << space;
  }
}

TEST_F(Emitters, ASeedRepeatsAPlayAndEveryShapeStartsInsideIt) {
  const char* shapes[] = {"{type: Point}",
                          "{type: Circle, radius: 2}",
                          "{type: Circle, radius: 2, edgeOnly: true}",
                          "{type: Cone, radius: 2, angle: 30}",
                          "{type: Box, size: [4, 2]}",
                          "{type: Edge, length: 4}"};
  for (const char* shape : shapes) {
    auto& p = Make(std::string("    playOnEnable: false\n    seed: 9\n    lifetime: 9\n    shape: ") + shape +
                   "\n");
    p.Play(false);
    // No frame runs between emitting and reading, so these are starting positions, not yet moved
    // by speed.
    p.Emit(50);
    std::vector<glm::vec2> first;
    for (auto& q : p.Particles()) {
      first.push_back(q.position);
      // The sizes are chosen so that 2 bounds each shape from its centre: the radius, half of the
      // box's width of 4 and half of the edge's length of 4. The small excess absorbs rounding.
      EXPECT_LE(std::abs(q.position.x), 2.0001f) << shape;
      EXPECT_LE(std::abs(q.position.y), 2.0001f) << shape;
      if (std::string(shape).find("edgeOnly") != std::string::npos)
        EXPECT_NEAR(glm::length(q.position), 2, 1e-4f);
    }
    // Clearing matters to the comparison: were the old particles kept, the first 50 would be
    // compared with themselves. Playing again must also restart the random sequence from the seed,
    // since positions are compared exactly.
    p.Stop(false, true);
    p.Play(false);
    p.Emit(50);
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(p.Particles()[i].position, first[i]) << shape;
  }
}

TEST_F(Emitters, ASheetIsReadLikeAPageOverEachParticlesLife) {
  auto& p = Make("    playOnEnable: false\n    lifetime: 1\n    tiles: [2, 2]\n    startSpeed: 0\n");
  auto sheet = std::make_shared<Sprite>();
  sheet->size = {64, 64};
  *static_cast<SpritePtr*>(p.Type().FindField("sprite")->address(&p)) = sheet;
  p.Emit(1);
  // The tile drawn now: its lower-left uv.
  auto tile = [&] {
    // The mesh is rebuilt only on request, so without this the vertices could still show an
    // earlier tile.
    p.RebuildIfDirty();
    return p.GetMesh().vertices.at(0).uv;
  };
  EXPECT_EQ(tile(), glm::vec2(0, 0.5f)) << "the first tile is the top left";
  // Four tiles share a life of 1 s, 0.25 s each. The reads at about 0.3, 0.55 and 0.8 s land
  // inside the second, third and fourth tile, away from the edges where rounding could decide. As
  // v grows upwards, the top row starts at 0.5.
  Run(0.3);
  EXPECT_EQ(tile(), glm::vec2(0.5f, 0.5f));
  Run(0.25);
  EXPECT_EQ(tile(), glm::vec2(0, 0));
  Run(0.25);
  EXPECT_EQ(tile(), glm::vec2(0.5f, 0));
}

TEST_F(Emitters, ChildrenPlayStopAndCountAsAlive) {
  const std::string bytes = Compile(
      "components:\n  - {type: ParticleSystem, playOnEnable: false, bursts: [{time: 0, count: 1}], lifetime: "
      "0.2}\n"
      "children:\n  - name: Inner\n    components:\n"
      "      - {type: ParticleSystem, playOnEnable: false, bursts: [{time: 0, count: 1}], lifetime: 2}\n");
  ASSERT_TRUE(faults.empty()) << faults.front();
  Object& o = Place(Templates::BuildFrom(bytes, "t"), nullptr, &scene, {}, Activation::Active);
  auto& outer = o.GetRequired<ParticleSystem>();
  auto& inner = o.Find("Inner")->GetRequired<ParticleSystem>();
  // Neither emitter plays on its own, so the child's particle later on proves that Play reaches
  // children.
  outer.Play();
  Run(1.1);
  // Passing false asks about this emitter alone. Its particle lived 0.2 s, while the child's lives
  // 2 s.
  EXPECT_FALSE(outer.IsAlive(false));
  EXPECT_TRUE(outer.IsAlive()) << "the child's particle still lives";
  outer.Stop(true, true);
  EXPECT_FALSE(inner.IsAlive());
  outer.Play();
  Run(0.1);
  o.SetActive(false);
  EXPECT_TRUE(inner.Particles().empty());
  EXPECT_FALSE(outer.IsAlive()) << "switched off, its particles go";
  // Play and Emit on a switched-off object must have no effect, since no frame would age the
  // particles and anyone awaiting the end would wait forever.
  outer.Play();
  outer.Emit(3);
  EXPECT_FALSE(outer.IsAlive()) << "and it plays nothing that it could never end";
}

TEST_F(Emitters, AnOverflowingEmitAndARunningEmitterAllocateNothing) {
  auto& p = Make(
      "    looping: true\n    rate: 600\n    lifetime: [0.5, 1.5]\n    maxParticles: 400\n"
      "    startColor: {oneOf: [\"#F4846F\", \"#FFC857\"]}\n    sizeOverLife: [[0, 0], [0.5, 1], [1, 0]]\n"
      "    colorOverLife: [{time: 0, color: \"#FFFFFF\"}, {time: 1, color: \"#FFFFFF00\"}]\n");
  // A second of running and an emit far beyond the cap fill the emitter to 400, so that its
  // buffers have their full size before counting starts.
  Run(1);
  p.Emit(1000);
  EXPECT_EQ(p.Particles().size(), 400u);
  p.GetTransform().SetLocalPosition({1, 0, 0});
  p.RebuildIfDirty();
  const auto before = zintra::AllocationCount();
  // Lifetimes of 0.5 to 1.5 s mean that particles die and are replaced during this second, so the
  // count covers more than ageing a fixed set.
  Run(1);
  p.RebuildIfDirty();
  EXPECT_EQ(zintra::AllocationCount() - before, 0u);
  // Each particle is a quad of 4 vertices.
  EXPECT_EQ(p.GetMesh().vertices.size(), p.Particles().size() * 4);
}

// The authored effects: the bursts a flow waits for end, and none of them is ever empty or over its cap.
TEST_F(Emitters, TheAuthoredBurstsEndAndTheTwinkleKeepsGoing) {
  struct Case {
    const char* address;
    bool ends;
  } cases[] = {{"effects/confetti_burst", true}, {"effects/coin_burst", true}, {"effects/dust", true},
               {"effects/puff_ui", true},        {"effects/heart", true},      {"effects/leaves", true},
               {"effects/sparkle", false}};
  bake::TemplateCompiler compiler(fs::path(ZINTRA_CONTENT_DIR) / "templates",
                                  [&](const std::string& file, int line, const std::string& message) {
                                    faults.push_back(file + ":" + std::to_string(line) + ": " + message);
                                  });
  for (const auto& c : cases) {
    const std::string bytes = compiler.Compile(c.address);
    // faults may be empty although compiling failed, hence the guard before front in the message.
    ASSERT_FALSE(bytes.empty()) << c.address << ": " << (faults.empty() ? "" : faults.front());
    Object& o = Place(Templates::BuildFrom(bytes, c.address), nullptr, &scene, {}, Activation::Active);
    auto& p = o.GetRequired<ParticleSystem>();
    bool finished = false;
    auto wait = [&]() -> Task<> {
      co_await p.AwaitFinished();
      finished = true;
    };
    Task<> waiting = wait();
    Run(0.1);
    EXPECT_FALSE(p.Particles().empty()) << c.address;
    // Brings each effect to about 4.1 s, within which the bursts must have ended; the sparkle must
    // still be alive and its task unfinished.
    Run(4);
    EXPECT_EQ(finished, c.ends) << c.address;
    EXPECT_EQ(p.IsAlive(), !c.ends) << c.address;
    o.Destroy();
    loop.Frame(1.0 / 60);
  }
}

// A board's fill effect waits for code: each filled cell emits a few with the shape moved onto it.
TEST_F(Emitters, AFillEffectEmitsOnlyWhenToldWhereTheCellIs) {
  // These templates have to compile without complaint: a reported fault fails the test at once.
  bake::TemplateCompiler compiler(fs::path(ZINTRA_CONTENT_DIR) / "templates",
                                  [](auto&&...) { ADD_FAILURE(); });
  for (const char* address : {"effects/petals_fill", "effects/snow_fill"}) {
    Object& o = Place(Templates::BuildFrom(compiler.Compile(address), address), nullptr, &scene, {},
                      Activation::Active);
    auto& p = o.GetRequired<ParticleSystem>();
    Run(0.5);
    EXPECT_FALSE(p.IsAlive()) << address;
    // The shape moves while the object stays where it is, and Emit works without Play. The 4
    // particles must start within half a unit of the offset, inside a cell one unit wide.
    p.Shape().offset = {3, 2};
    p.Emit(4);
    ASSERT_EQ(p.Particles().size(), 4u) << address;
    for (auto& q : p.Particles()) {
      EXPECT_NEAR(q.position.x, 3, 0.5f) << address;
      EXPECT_NEAR(q.position.y, 2, 0.5f) << address;
    }
  }
}

TEST_F(Emitters, TheBakeRefusesWhatAnEmitterCannotTake) {
  struct Case {
    const char* fields;
    const char* fault;
  } cases[] = {
      {"    sparkle: 3\n", "3: unknown field \"sparkle\" of ParticleSystem"},
      {"    sprite: fx/nothing\n", "3: unknown sprite \"fx/nothing\""},
      {"    shape: {type: Star}\n", "3: unknown enumerator \"Star\""},
      {"    shape: {type: Box, depth: 2}\n", "3: unknown field \"depth\""},
      {"    bursts: [{time: 0, amount: 3}]\n", "3: unknown field \"amount\""},
      {"    lifetime: [2, 1]\n", "3: the range's second number is below its first"},
      {"    lifetime: [1, 2, 3]\n", "3: expected a number or [min, max]"},
      {"    startColor: {between: [\"#FFFFFF\"]}\n", "3: between takes two colours"},
      {"    startColor: {any: [\"#FFFFFF\"]}\n", "3: expected a colour, {oneOf"},
      {"    startColor: {oneOf: [\"#GGGGGG\"]}\n", "3: expected a colour such as"},
      {"    sizeOverLife: [[0, 1], [0, 2]]\n", "3: points go forward in life"},
      {"    sizeOverLife: [[0, 1, 2]]\n", "3: expected [life, value]"},
      {"    simulationSpace: Screen\n", "3: unknown enumerator \"Screen\""},
  };
  for (const auto& c : cases) {
    // Compile appends to faults, so an earlier case's messages would otherwise satisfy a later
    // check.
    faults.clear();
    Compile(std::string("components:\n  - type: ParticleSystem\n") + c.fields);
    std::string all;
    for (auto& f : faults) all += f + "\n";
    // A part of the message is enough, so the expected texts can stop before details such as lists
    // of valid names.
    EXPECT_NE(all.find(c.fault), std::string::npos) << c.fields << "gave:\n" << all;
  }
}

// Drawn through the draw pass and a camera, as the game draws; a canvas over the same camera.
struct DrawnEmitters : RenderTest {
  Loop loop;
  Scene& scene = loop.CreateScene("Test");
  // The base fixture is constructed first, so renderer already exists here; loop stands above
  // because pass and ui both need it.
  DrawPass pass{*renderer, loop};
  UiSystem ui{loop, renderer};
  static constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kNone{0, 0, 0, 0};

  void SetUp() override {
    RenderTest::SetUp();
    // Pictures are read back from target, so nothing has to be presented to a window.
    pass.present = false;
    pass.AddCamera(&camera);
    Canvas::SetScreenCamera(&camera);
  }
  // The screen camera is set on Canvas itself, not on one object, so it must not go on pointing at
  // this fixture's camera once the test is over.
  void TearDown() override { Canvas::SetScreenCamera(nullptr); }
  // One still red square `size` wide, emitted at once.
  ParticleSystem& Square(Object* parent, float size) {
    const fs::path dir = eng::testing::FreshTempDir("drawn");
    fs::create_directories(dir);
    std::ofstream(dir / "t.yaml") << "components:\n  - type: ParticleSystem\n    playOnEnable: false\n"
                                  << "    shape: {type: Point}\n    startSpeed: 0\n    lifetime: 9\n"
                                  << "    startColor: \"#FF0000\"\n    startSize: " << size << "\n";
    std::string bytes = bake::TemplateCompiler(dir, [](auto&&...) { ADD_FAILURE(); }).Compile("t");
    Object& o =
        Place(Templates::BuildFrom(bytes, "t"), parent, parent ? nullptr : &scene, {}, Activation::Active);
    auto& p = o.GetRequired<ParticleSystem>();
    // Emitted by hand because the template does not play on enable; with speed 0 and a lifetime of
    // 9 s the square stays put for the whole test.
    p.Emit(1);
    return p;
  }
  Image Frame() {
    loop.Frame(1.0 / 60);
    return renderer->ReadPixels(*target);
  }
};

TEST_F(DrawnEmitters, ParticlesDrawWhereTheyAre) {
  auto& p = Square(nullptr, 2);
  // Moved after the particle was emitted at the origin, so red at x 4 also shows that particles
  // follow their emitter by default. The square then covers x 3 to 5.
  p.GetTransform().SetLocalPosition({4, 0, 0});
  Image image = Frame();
  EXPECT_EQ(At(image, {4, 0}), kRed);
  EXPECT_EQ(At(image, {0, 0}), kNone);
  p.Clear();
  EXPECT_EQ(At(Frame(), {4, 0}), kNone) << "cleared, nothing is left on screen";
}

TEST_F(DrawnEmitters, OnACanvasTheyDrawOverItsGraphicsAndFadeWithItsGroups) {
  Object& root = scene.CreateObject("Canvas", nullptr, true);
  root.Add<Canvas>();
  auto& group = root.Add<CanvasGroup>();
  Square(&root, 600);  // canvas units: ten world units across
  Object& back = scene.CreateObject("Back", &root, true);
  auto& rect = static_cast<RectTransform&>(back.GetTransform());
  // At 60 canvas units to a world unit this is 15 wide and reaches x 7.5, while the red square
  // ends at x 5. The check at x 6 therefore sees green alone.
  rect.sizeDelta = {900, 900};
  rect.SetDirty();
  back.Add<RawImage>().SetColor(Color{0, 1, 0, 1});
  Image image = Frame();
  EXPECT_EQ(At(image, {0, 0}), kRed) << "drawn after the canvas's graphics, though first in its tree";
  EXPECT_EQ(At(image, {6, 0}), kGreen);
  // Zero alpha on the group must hide the particles along with the image, leaving the clear
  // colour.
  group.alpha = 0;
  EXPECT_EQ(At(Frame(), {0, 0}), kNone);
}

}  // namespace
}  // namespace eng::test
