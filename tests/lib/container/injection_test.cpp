// Construction and injection of services, and of components copied from a template.
#include <gtest/gtest.h>

#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "lib/container/constructor.h"

namespace {

using wirra::Container;

// The default of 42 differs from the -1, 7 and 1000 used below, so the value tells where a clock
// came from.
struct Clock {
  int now = 42;
};
struct IListener {
  virtual ~IListener() = default;
  virtual void Hear() = 0;
};
struct Ear final : IListener {
  void Hear() override {}
  static void DescribeService(wirra::ServiceBuilder<Ear>& s) { s.Implements<IListener>(); }
};

// Records what it was given, and in what order.
struct Recorder {
  std::vector<std::string> order;
};

// Mixes the ways to receive a dependency: by constructor, by required field, by optional field and
// as a parameter of a callback that runs last.
struct Service {
  Service(std::shared_ptr<Clock> clock, std::string path, std::vector<std::shared_ptr<IListener>> listeners)
      : clock(std::move(clock)), path(std::move(path)), listeners(std::move(listeners)) {}
  static void DescribeService(wirra::ServiceBuilder<Service>& s) {
    // The types follow the order of the constructor's parameters. Named makes the string come from
    // the binding under "SavePath", and the vector gathers every IListener bound.
    s.Constructor<std::shared_ptr<Clock>, wirra::Named<std::string, "SavePath">,
                  std::vector<std::shared_ptr<IListener>>>()
        .Inject<&Service::_userData>("_userData")
        .Inject<&Service::_diContainer>("_diContainer")
        .InjectOptional<&Service::_inputLock>("_inputLock", "InputLock")
        .AfterInject<&Service::Constructed>();
  }
  // The recorder is no field of the service: the container resolves it for this call. The text it
  // gets shows whether the fields were set by then.
  void Constructed(Recorder& recorder) {
    recorder.order.push_back(std::string("constructed:") + (_userData && _diContainer ? "filled" : "empty"));
  }

  std::shared_ptr<Clock> clock;
  std::string path;
  std::vector<std::shared_ptr<IListener>> listeners;
  std::shared_ptr<Clock> _userData;
  std::shared_ptr<Container> _diContainer;
  // Starts at -1 so that an optional injection that finds nothing can be told from one that put in
  // a default clock, which would read 42.
  std::shared_ptr<Clock> _inputLock = std::make_shared<Clock>(Clock{-1});
};

// Each N is a type of its own, so each field below has its own binding and its own moment of being
// built.
template <int N>
struct Dep {};
// Declared in one order, filled in the order of their names, letter case ignored.
struct Ordered {
  // Letter case matters for one pair: "_dialogSingleton" precedes "_diContainer" because a comes
  // before c, but a plain byte comparison would put the capital C first. The full order is dialog,
  // container, lock, store, user data, that is 5, 4, 3, 2, 1.
  static void DescribeService(wirra::ServiceBuilder<Ordered>& s) {
    s.Inject<&Ordered::_userData>("_userData")
        .Inject<&Ordered::_sessionStore>("_sessionStore")
        .Inject<&Ordered::_inputLock>("_inputLock")
        .Inject<&Ordered::_diContainer>("_diContainer")
        .Inject<&Ordered::_dialogSingleton>("_dialogSingleton");
  }
  std::shared_ptr<Dep<1>> _userData;
  std::shared_ptr<Dep<2>> _sessionStore;
  std::shared_ptr<Dep<3>> _inputLock;
  std::shared_ptr<Dep<4>> _diContainer;
  std::shared_ptr<Dep<5>> _dialogSingleton;
};

TEST(Injection, FieldsAreFilledInNameOrder) {
  Container c(nullptr, 8);
  std::vector<int> built;
  // Takes N from the argument's type, which saves spelling out template arguments in the call to a
  // lambda.
  auto bind = [&]<int N>(std::integral_constant<int, N>) {
    c.Bind<Dep<N>>(0, [&](Container&, const wirra::TypeInfo&, const wirra::ArgumentArray&) {
      // Noted when the factory runs, not when it is bound, so the list shows the order in which
      // the fields asked.
      built.push_back(N);
      return Container::Wrap(std::make_shared<Dep<N>>());
    });
  };
  bind(std::integral_constant<int, 1>{});
  bind(std::integral_constant<int, 2>{});
  bind(std::integral_constant<int, 3>{});
  bind(std::integral_constant<int, 4>{});
  bind(std::integral_constant<int, 5>{});
  c.Instantiate<Ordered>();
  EXPECT_EQ(built, (std::vector{5, 4, 3, 2, 1}));
}

TEST(Injection, ConstructorAndFieldsComeFromTheContainerAndExtraArgumentsComeFirst) {
  Container c(nullptr, 8);
  auto clock = std::make_shared<Clock>();
  c.Bind(clock);
  c.Bind(std::make_shared<std::string>("/saves"), "SavePath");
  c.BindInterfacesTo<Ear>();
  // A second binding of the same type is kept beside the first, so the listener list has two
  // entries.
  c.BindInterfacesTo<Ear>();
  auto recorder = std::make_shared<Recorder>();
  c.Bind(recorder);

  auto service = c.Instantiate<Service>();
  EXPECT_EQ(service->clock, clock);
  EXPECT_EQ(service->path, "/saves");
  EXPECT_EQ(service->listeners.size(), 2u);
  // Nobody bound the container: it supplies itself.
  EXPECT_EQ(service->_diContainer.get(), &c);
  EXPECT_EQ(service->_inputLock->now, -1);  // optional and unbound: kept
  // Checked before the second Instantiate below, which would call Constructed again and add
  // another entry.
  EXPECT_EQ(recorder->order, std::vector<std::string>{"constructed:filled"});

  // An extra argument answers a dependency without an identifier only.
  auto other = std::make_shared<Clock>(Clock{7});
  // One extra argument serves both the constructor and the _userData field, so it is not used up
  // by the first match.
  auto withExtra = c.Instantiate<Service>(wirra::ArgumentArray(other));
  EXPECT_EQ(withExtra->clock, other);
  EXPECT_EQ(withExtra->_userData, other);
  EXPECT_EQ(withExtra->path, "/saves");
}

TEST(Injection, AMissingDependencyNamesTypeAndIdentifier) {
  Container c(nullptr, 8);
  // With a clock bound, the constructor's first parameter can be resolved and the string under
  // "SavePath" is what fails. The message gives the identifier as a signed number, not as its
  // text.
  c.Bind(std::make_shared<Clock>());
  try {
    c.Instantiate<Service>();
    ADD_FAILURE();
  } catch (const wirra::ResolveError& e) {
    EXPECT_STREQ(e.what(), "Failed to Resolve: basic_string<char>, -743284404");
  }
  // An abstract type cannot be constructed at all, which is reported as a different error from a
  // missing dependency.
  EXPECT_THROW(c.Instantiate<IListener>(), wirra::ConstructorError);
}

TEST(Injection, TheRegisteredConstructorsComeBeforeTheTypesOwn) {
  struct Hook final : wirra::IConstructorHook {
    bool TryCreateInstance(const wirra::TypeInfo& type, Container&, const wirra::ArgumentArray&,
                           wirra::Any& instance) override {
      // Returning false hands the type back to its own constructor, as happens for Ear below.
      if (type.id != wirra::TypeOf<Clock>().id) return false;
      instance = Container::Wrap(std::make_shared<Clock>(Clock{1000}));
      return true;
    }
  } hook;
  wirra::Constructor::SetHook(&hook);
  Container c(nullptr, 8);
  EXPECT_EQ(c.Instantiate<Clock>()->now, 1000);
  EXPECT_TRUE(c.Instantiate<Ear>());
  // The hook is set for the whole Constructor class and not for one container. It must be cleared
  // before the local object goes out of scope, or later instantiations would call through a
  // dangling pointer.
  wirra::Constructor::SetHook(nullptr);
  EXPECT_EQ(c.Instantiate<Clock>()->now, 42);
}

// A component that tells whether its fields were filled before it woke.
class Gauge final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<Gauge>& t) {
    t.Base<eng::Component>()
        .Inject<&Gauge::_userData>("userData")
        .Inject<&Gauge::_dialogSingleton>("dialogSingleton", "DialogRoot")
        .Inject<&Gauge::_diContainer>("diContainer")
        .InjectOptional<&Gauge::_spare>("spare")
        .AfterInject<&Gauge::Injected>();
  }
  std::shared_ptr<Recorder> _userData;
  std::shared_ptr<Clock> _dialogSingleton;
  std::shared_ptr<Container> _diContainer;
  std::shared_ptr<Ear> _spare;
  // Written by Awake and read by the test afterwards, since by then the fields would look filled
  // whichever step came first.
  bool awokeFilled = false;

 protected:
  void Awake() override { awokeFilled = _userData && _dialogSingleton; }

 private:
  // May use _userData without a check: it is a required dependency and the callback runs after the
  // fields are filled.
  void Injected() { _userData->order.push_back("injected"); }
};
const eng::RegisterType<Gauge> registered;

TEST(Injection, ATemplateCopyIsInjectedInactiveThenActivated) {
  eng::Loop loop;
  auto& scene = loop.CreateScene("Test");
  auto& root = scene.CreateObject("Root");
  // Created outside the scene and held by this pointer. It serves only as a template and is never
  // injected, so it adds nothing to the recorder.
  auto original = eng::Object::Create("Gauge");
  original->Add<Gauge>();

  Container c(nullptr, 8);
  auto recorder = std::make_shared<Recorder>();
  c.Bind(recorder);
  c.Bind(std::make_shared<Clock>(), "DialogRoot");

  // The copy is injected although it is not active; the template itself must still be active
  // afterwards.
  auto& inactive = c.InstantiateTemplateDeactivated(*original, root);
  EXPECT_FALSE(inactive.ActiveSelf());
  EXPECT_TRUE(original->ActiveSelf());
  EXPECT_EQ(inactive.GetRequired<Gauge>()._diContainer.get(), &c);
  EXPECT_FALSE(inactive.GetRequired<Gauge>()._spare);

  auto& live = c.InstantiateTemplate(*original, root);
  EXPECT_TRUE(live.ActiveInHierarchy());
  // Waking happens on activation, so this holds only if the copy stays inactive until its fields
  // are filled.
  EXPECT_TRUE(live.GetRequired<Gauge>().awokeFilled);
  EXPECT_EQ(recorder->order, (std::vector<std::string>{"injected", "injected"}));

  Container bare(nullptr, 8);
  // With the recorder bound, the clock under "DialogRoot" is the only required dependency missing;
  // the spare ear is optional.
  bare.Bind(recorder);
  try {
    bare.InstantiateTemplate(*original, root);
    ADD_FAILURE();
  } catch (const wirra::ResolveError& e) {
    // The number is the hash of "DialogRoot", 0xC26F5BDE, read as a signed 32-bit value:
    // 3262077918 - 4294967296 = -1032889378.
    EXPECT_STREQ(e.what(), "Failed to Resolve: Clock, -1032889378");
  }
}

}  // namespace
