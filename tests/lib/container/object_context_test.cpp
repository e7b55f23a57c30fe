// Object contexts: a copied object with a context gets a child container, filled by its scene
// bindings and installers, ticked while the object lives and disposed with it.
#include <gtest/gtest.h>

#include "engine/scene/loop.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "lib/container/kernel.h"
#include "lib/container/object_context.h"
#include "lib/container/scene_bindings.h"

namespace {

using wirra::Container;

struct Clock {
  int now = 0;
};

// Ticks while its object lives; told once when the object goes.
struct Meter final : wirra::ITickable, wirra::IDisposable {
  static void DescribeService(wirra::ServiceBuilder<Meter>& s) {
    s.Implements<wirra::ITickable, wirra::IDisposable>();
  }
  void Tick() override { ++ticks; }
  void Dispose() override { ++disposed; }
  int ticks = 0, disposed = 0;
};

const wirra::RegisterInstaller meter{"test-object", "meter",
                                     [](Container& c) { c.BindInterfacesAndSelfTo<Meter>(); }};

// Reads the meter and the clock, whichever container answers.
class Reader final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<Reader>& t) {
    t.Base<eng::Component>()
        .Inject<&Reader::_clock>("clock")
        .Inject<&Reader::_diContainer>("diContainer")
        .InjectOptional<&Reader::_meter>("meter")
        .InjectOptional<&Reader::_root>("root", "DialogRoot");
  }
  std::shared_ptr<Clock> _clock;
  std::shared_ptr<Container> _diContainer;
  std::shared_ptr<Meter> _meter;
  std::shared_ptr<eng::Object> _root;
};
const eng::RegisterType<Reader> reader;

// A panel with a context: a reader on the context's object and one below it, and a root that the
// context binds under "DialogRoot".
std::shared_ptr<eng::Object> Panel() {
  auto panel = eng::Object::Create("Panel");
  panel->Add<Reader>();  // before the context in the object's list: it is still injected by it
  panel->Add<wirra::SceneObjectContext>().SetContextName("test-object");
  auto& root = panel->Add<wirra::WirraBinding>();
  root.identifier = "DialogRoot";
  auto body = eng::Object::Create("Body");
  body->SetParent(panel.get());
  body->Add<Reader>();
  root.target = eng::Ref<eng::Object>(*body);
  panel->Add<wirra::WirraBindingCollection>().bindings.push_back(eng::Ref<wirra::WirraBindingBase>(root));
  return panel;
}

TEST(ObjectContexts, ACopyGetsAChildContainerItsParentCannotSee) {
  eng::Loop loop;
  auto& scene = loop.CreateScene("Test");
  auto& parent = scene.CreateObject("Parent");
  Container sceneContainer(nullptr, 8);
  auto clock = std::make_shared<Clock>();
  sceneContainer.Bind(clock);

  auto original = Panel();
  auto& copy = sceneContainer.InstantiateTemplate(*original, parent);
  auto& context = copy.GetRequired<wirra::SceneObjectContext>();
  ASSERT_TRUE(context.Installed());
  Container& child = context.GetContainer();
  EXPECT_EQ(child.Parent(), &sceneContainer);

  for (Reader* r : {&copy.GetRequired<Reader>(), &copy.Children()[0]->GetRequired<Reader>()}) {
    EXPECT_EQ(r->_diContainer.get(), &child);
    EXPECT_EQ(r->_clock, clock);  // through the parent
    EXPECT_TRUE(r->_meter);
    ASSERT_TRUE(r->_root);
    EXPECT_EQ(r->_root.get(), copy.Children()[0].get());  // the copy's own body, not the template's
  }
  EXPECT_FALSE(sceneContainer.HasBinding(wirra::TypeOf<Meter>()));
  EXPECT_FALSE(sceneContainer.HasBinding(wirra::TypeOf<eng::Object>(), wirra::Hasher::Hash("DialogRoot")));
  EXPECT_FALSE(original->GetRequired<wirra::SceneObjectContext>().Installed());

  // Two copies, two containers and two meters.
  auto& second = sceneContainer.InstantiateTemplate(*original, parent);
  EXPECT_NE(second.GetRequired<Reader>()._meter, copy.GetRequired<Reader>()._meter);
}

TEST(ObjectContexts, TheKernelTicksWhileTheObjectLivesAndDisposesWithIt) {
  eng::Loop loop;
  auto& scene = loop.CreateScene("Test");
  auto& parent = scene.CreateObject("Parent");
  Container sceneContainer(nullptr, 8);
  sceneContainer.Bind(std::make_shared<Clock>());
  auto original = Panel();
  auto& copy = sceneContainer.InstantiateTemplateDeactivated(*original, parent);
  auto meter = copy.GetRequired<Reader>()._meter;

  loop.Frame(1.0 / 60);
  EXPECT_EQ(meter->ticks, 0);  // not live yet
  copy.SetActive(true);
  loop.Frame(1.0 / 60);
  loop.Frame(1.0 / 60);
  EXPECT_EQ(meter->ticks, 2);

  copy.Destroy();  // at the end of the frame, which still ticks
  loop.Frame(1.0 / 60);
  EXPECT_EQ(meter->disposed, 1);
  loop.Frame(1.0 / 60);
  EXPECT_EQ(meter->ticks, 3);
}

TEST(ObjectContexts, ContextsNestAndEachBindsForItsOwnObjects) {
  eng::Loop loop;
  auto& scene = loop.CreateScene("Test");
  auto& parent = scene.CreateObject("Parent");
  Container sceneContainer(nullptr, 8);
  sceneContainer.Bind(std::make_shared<Clock>());
  auto outer = eng::Object::Create("Outer");
  outer->Add<wirra::SceneObjectContext>();
  auto inner = Panel();
  inner->SetParent(outer.get());

  auto& copy = sceneContainer.InstantiateTemplate(*outer, parent);
  Container& outerChild = copy.GetRequired<wirra::SceneObjectContext>().GetContainer();
  Container& innerChild = copy.Children()[0]->GetRequired<wirra::SceneObjectContext>().GetContainer();
  EXPECT_EQ(outerChild.Parent(), &sceneContainer);
  EXPECT_EQ(innerChild.Parent(), &outerChild);
  EXPECT_EQ(copy.Children()[0]->GetRequired<Reader>()._diContainer.get(), &innerChild);
}

TEST(SceneBindings, IdentifiersHashAndTheBindTypeIsChecked) {
  auto object = eng::Object::Create("Root");
  Container c(nullptr, 8);
  auto& plain = object->Add<wirra::WirraBinding>();
  plain.target = eng::Ref<eng::Object>(*object);
  plain.Bind(c);
  EXPECT_EQ(c.Resolve<eng::Object>().get(), object.get());
  EXPECT_EQ(static_cast<std::uint32_t>(wirra::WirraBindingBase::IdOf("DialogRoot")), 0xC26F5BDEu);

  // A component is bound under its own type.
  auto& multi = object->Add<wirra::WirraBindingMulti>();
  auto& r = object->Add<Reader>();
  multi.components.push_back(eng::Ref<eng::Component>(r));
  multi.identifier = "Readers";
  multi.Bind(c);
  EXPECT_EQ(c.Resolve<Reader>("Readers").get(), &r);

  // A type with no registered interfaces cannot be bound by them; a bind type out of range fails.
  EXPECT_THROW(wirra::WirraBindingBase::Bind(c, r, wirra::BindTypes::AllInterfaces, 0),
               wirra::ContractCountError);
  EXPECT_THROW(wirra::WirraBindingBase::Bind(c, *object, static_cast<wirra::BindTypes>(7), 0),
               std::out_of_range);

  // A binding whose target has gone binds nothing.
  Container empty(nullptr, 8);
  auto& gone = object->Add<wirra::WirraBinding>();
  gone.Bind(empty);
  EXPECT_FALSE(empty.HasBinding(wirra::TypeOf<eng::Object>()));
}

}  // namespace
