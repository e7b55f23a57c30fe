// Contexts on a frame loop: installers by priority, kernels that tick and dispose what their own
// container bound, scenes that see the project's services.
#include <gtest/gtest.h>

#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "lib/container/project_context.h"

namespace {

using wirra::Container;

// Both implementations below are bound under this interface for the same context name, so the text
// that comes back tells which installer won.
struct Greeting {
  virtual ~Greeting() = default;
  virtual std::string Text() const = 0;
};
struct StandInGreeting final : Greeting {
  static void DescribeService(wirra::ServiceBuilder<StandInGreeting>& s) { s.Implements<Greeting>(); }
  std::string Text() const override { return "stand-in"; }
};
struct RealGreeting final : Greeting {
  static void DescribeService(wirra::ServiceBuilder<RealGreeting>& s) { s.Implements<Greeting>(); }
  std::string Text() const override { return "real"; }
};
// Registered first and at the lowest priority: the real one, registered after it, still wins.
const wirra::RegisterInstaller standIn{"test-title", "a stand-in",
                                       [](Container& c) { c.BindInterfacesTo<StandInGreeting>(); },
                                       wirra::Priority::StandIn};
// Leaves the priority at its default. Both constants register as they are constructed, and within
// one source file that happens in order of definition, so this one comes second.
const wirra::RegisterInstaller real{"test-title", "the real one",
                                    [](Container& c) { c.BindInterfacesTo<RealGreeting>(); }};

// Counts its ticks; once disposed it must never tick again.
struct Counter final : wirra::ITickable, wirra::ILateTickable, wirra::IDisposable {
  // The tests bind a counter with BindInterfacesTo, so these three are the contracts it is bound
  // under.
  static void DescribeService(wirra::ServiceBuilder<Counter>& s) {
    s.Implements<wirra::ITickable, wirra::ILateTickable, wirra::IDisposable>();
  }
  void Tick() override {
    // The field is a count, not a flag: one disposal or more makes this check fail.
    EXPECT_FALSE(disposed);
    ++ticks;
  }
  void LateTick() override { ++lateTicks; }
  void Dispose() override { ++disposed; }
  int ticks = 0, lateTicks = 0, disposed = 0;
};

TEST(Contexts, AStandInGivesWayToARegisteredService) {
  eng::Loop loop;
  wirra::ProjectContext project(loop);
  project.Install();
  auto& scene = loop.CreateScene("Title");
  auto& context = wirra::SceneContext::Create(scene, project, "test-title");
  EXPECT_EQ(context.GetContainer().Resolve<Greeting>()->Text(), "real");
  // The project has no Greeting of its own here; the answer comes from the container of the scene
  // created above.
  EXPECT_EQ(project.TryResolveInScenes<Greeting>()->Text(), "real");
}

TEST(Contexts, KernelsTickTheirOwnServicesAndDisposeThemWithTheScene) {
  eng::Loop loop;
  wirra::ProjectContext project(loop);
  auto app = std::make_shared<Counter>();
  project.Install({[&](Container& c) { c.BindInterfacesTo(app); }});
  auto twice = std::make_shared<Counter>();
  auto& scene = loop.CreateScene("Tower");
  auto& context = wirra::SceneContext::Create(scene, project, "test-tower", {[&](Container& c) {
                                                // The same instance is bound twice on purpose: each
                                                // binding counts, so it is ticked twice a frame and
                                                // disposed twice. Two frames give 2 x 2 = 4 ticks.
                                                c.BindInterfacesTo(twice);
                                                c.BindInterfacesTo(twice);
                                              }});
  // Asking for a single ITickable succeeds even though the scene's container holds two bindings of
  // it.
  EXPECT_TRUE(context.GetContainer().Resolve<wirra::ITickable>());
  loop.Frame(1.0 / 60);
  loop.Frame(1.0 / 60);
  // Had the scene's kernel also collected what the parent container bound, two frames would give 4
  // here.
  EXPECT_EQ(app->ticks, 2);  // the project's kernel only, not the scene's as well
  EXPECT_EQ(twice->ticks, 4);
  EXPECT_EQ(twice->lateTicks, 4);

  loop.UnloadScene(scene);
  // One more frame after the unload: the scene's counter must stay at 4, while the project's goes
  // from 2 to 3.
  loop.Frame(1.0 / 60);
  EXPECT_EQ(twice->disposed, 2);
  EXPECT_EQ(twice->ticks, 4);
  EXPECT_EQ(app->disposed, 0);  // the project's services live for the run
  EXPECT_EQ(app->ticks, 3);
  EXPECT_TRUE(project.Scenes().empty());
}

TEST(Contexts, ADisposedKernelRefusesToTick) {
  Container c(nullptr, 8);
  auto counter = std::make_shared<Counter>();
  c.BindInterfacesTo(counter);
  wirra::Kernel kernel;
  kernel.RegisterServices(c);
  kernel.Tick();
  kernel.Dispose();
  // The second call must do nothing. The counter adds one for each disposal it receives, so a
  // repeat would show as 2.
  kernel.Dispose();
  EXPECT_EQ(counter->disposed, 1);
  // The kernel has to throw before it reaches its services, which is why the tick count below is
  // still 1.
  EXPECT_THROW(kernel.Tick(), std::logic_error);
  EXPECT_EQ(counter->ticks, 1);
}

TEST(Contexts, ExtraBindingsServeTheNextSceneOnlyAndTheNewestSceneAnswersFirst) {
  eng::Loop loop;
  wirra::ProjectContext project(loop);
  project.Install();
  auto save = std::make_shared<std::string>("player");
  // The lambda holds its own shared pointer to the text. It is set before both scenes are created,
  // and the first creation uses it up.
  project.SetExtraBindings([save](Container& c) { c.Bind(save); });
  auto& first = wirra::SceneContext::Create(loop.CreateScene("A"), project, "test-a");
  auto& second =
      wirra::SceneContext::Create(loop.CreateScene("B"), project, "test-b",
                                  {[](Container& c) { c.Bind(std::make_shared<std::string>("b")); }});
  // Compares pointers, not text: the scene must hand out the very instance that was bound.
  EXPECT_EQ(first.GetContainer().Resolve<std::string>(), save);
  EXPECT_EQ(*second.GetContainer().Resolve<std::string>(), "b");
  // Scene A could answer too, with "player"; B was created later and is asked first.
  EXPECT_EQ(*project.TryResolveInScenes<std::string>(), "b");
  EXPECT_EQ(project.Scenes().size(), 2u);
}

}  // namespace
