// Bindings and resolution, without a scene.
#include <gtest/gtest.h>

#include "lib/container/container.h"

namespace {

using wirra::Container;
using wirra::Hasher;

// Binds instances, types and factories into containers, some with a parent, and checks what
// resolving by type and identifier gives back. Square declares two interfaces through
// DescribeService, so one object can be found under three types. Plain declares none and carries a
// value that tells its instances apart. Foo is never bound, which makes it the type for lookups
// that must miss. The last test covers ArgumentArray, the argument list that factories receive, on
// its own.
struct IShape {
  virtual ~IShape() = default;
};
struct IColoured {
  virtual ~IColoured() = default;
};
struct Square final : IShape, IColoured {
  static void DescribeService(wirra::ServiceBuilder<Square>& s) { s.Implements<IShape, IColoured>(); }
  int side = 1;
};
struct Plain {
  int value = 0;
};
struct Foo {};

TEST(Hasher, MatchesTheIdentifiersThatTemplatesAndSavesCarry) {
  // Hashes are signed 32-bit values, so constants above 0x7FFFFFFF need the cast.
  EXPECT_EQ(Hasher::Hash("SavePath"), static_cast<std::int32_t>(0xD3B2614C));
  EXPECT_EQ(Hasher::Hash("DialogRoot"), static_cast<std::int32_t>(0xC26F5BDE));
  EXPECT_EQ(Hasher::Hash("WorldFxRoot"), 1236652888);
  EXPECT_EQ(Hasher::Hash("DimmedLayer"), 949669299);
  // With no characters only the two starting values of 5381 are combined. The sum is done unsigned
  // so that it wraps, and is then cast.
  EXPECT_EQ(Hasher::Hash(""), static_cast<std::int32_t>(5381u + 5381u * 1566083941u));
  // UTF-8 text hashes as the UTF-16 units it stands for.
  EXPECT_EQ(Hasher::Hash("Ĺa"), Hasher::Hash(std::u16string_view(u"Ĺa")));
}

TEST(Bindings, FirstBindingOfAKeyWinsAndAllAreCollected) {
  Container c(nullptr, 8);
  auto first = std::make_shared<Plain>(Plain{1});
  auto second = std::make_shared<Plain>(Plain{2});
  c.Bind(first);
  // A second binding of the same key is no error: Resolve goes on giving the first, and ResolveAll
  // gives both in binding order.
  c.Bind(second);
  EXPECT_EQ(c.Resolve<Plain>(), first);
  std::vector<std::shared_ptr<Plain>> all;
  c.ResolveAll(all);
  EXPECT_EQ(all, (std::vector{first, second}));
}

TEST(Bindings, NearestContainerWinsAndParentsNeverSeeChildren) {
  Container project(nullptr, 8);
  Container scene(&project, 8);
  auto mine = std::make_shared<Plain>(Plain{1});
  auto theirs = std::make_shared<Plain>(Plain{2});
  project.Bind(theirs);
  scene.Bind(mine);
  EXPECT_EQ(scene.Resolve<Plain>(), mine);
  EXPECT_EQ(project.Resolve<Plain>(), theirs);
  auto child = std::make_shared<Square>();
  scene.Bind(child);
  // Lookups go from child to parent only, so what the scene binds stays unknown to the project.
  EXPECT_FALSE(project.HasBinding(wirra::TypeOf<Square>()));
  // Every container answers for itself.
  EXPECT_EQ(scene.Resolve<Container>().get(), &scene);
  EXPECT_EQ(project.Resolve<Container>().get(), &project);
}

TEST(Bindings, ResolveAllWithIdentifierZeroCollectsEveryIdentifierAlongTheChain) {
  Container project(nullptr, 8);
  Container scene(&project, 8);
  auto a = std::make_shared<Plain>(Plain{1}), b = std::make_shared<Plain>(Plain{2}),
       c = std::make_shared<Plain>(Plain{3});
  project.Bind(a, 5);
  scene.Bind(b);
  scene.Bind(c, 5);
  std::vector<std::shared_ptr<Plain>> all, fives;
  // Without an identifier ResolveAll takes 0, which here matches everything: b under 0 as well as
  // c and a under 5.
  scene.ResolveAll(all);
  scene.ResolveAll(fives, 5);
  EXPECT_EQ(all, (std::vector{b, c, a}));  // nearest container first
  EXPECT_EQ(fives, (std::vector{c, a}));
  // A list type never fails, also with nothing bound.
  auto none = scene.Resolve<std::vector<std::shared_ptr<Foo>>>();
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());
}

TEST(Bindings, ATypeBindingIsBuiltOnceUnderAllItsContracts) {
  Container c(nullptr, 8);
  c.BindInterfacesAndSelfTo<Square>();
  auto square = c.Resolve<Square>();
  auto shape = c.Resolve<IShape>();
  auto coloured = c.Resolve<IColoured>();
  // Square has two bases that sit at different addresses within it, so each pointer is compared
  // with a cast from the same Square, not with the others.
  EXPECT_EQ(shape.get(), static_cast<IShape*>(square.get()));
  EXPECT_EQ(coloured.get(), static_cast<IColoured*>(square.get()));
  EXPECT_EQ(c.Resolve<Square>(), square);
}

TEST(Bindings, EagerBindingsAreBuiltOnceWithoutBeingAskedFor) {
  Container c(nullptr, 8);
  int built = 0;
  // The arguments are the identifier, the factory, an empty list and the flag that makes the
  // binding eager.
  c.Bind<Plain>(
      0,
      [&](Container&, const wirra::TypeInfo&, const wirra::ArgumentArray&) {
        ++built;
        return Container::Wrap(std::make_shared<Plain>());
      },
      {}, true);
  c.ResolveNonLazyProviders();
  // The repeated call and the later Resolve must both reuse the first object, or the count would
  // pass 1.
  c.ResolveNonLazyProviders();
  c.Resolve<Plain>();
  EXPECT_EQ(built, 1);
}

TEST(Bindings, FailuresSayWhatIsMissing) {
  Container c(nullptr, 8);
  struct Case {
    std::function<void()> call;
    std::string message;
  };
  // The message prints the identifier's hash, not its text: SavePath is 0xD3B2614C, which is
  // -743284404 as a signed number. The Korean text says the number of types is not supported;
  // Plain declares no interfaces, so it is 0 even when binding to itself as well.
  const Case cases[] = {
      {[&] { c.Resolve<Foo>("SavePath"); }, "Failed to Resolve: Foo, -743284404"},
      {[&] { c.Resolve<IShape>(); }, "Failed to Resolve: IShape, 0"},
      {[&] { c.BindInterfacesTo<Plain>(); }, "지원되는 타입개수가 아닙니다: 0"},
      {[&] { c.BindInterfacesAndSelfTo<Plain>(); }, "지원되는 타입개수가 아닙니다: 0"},
  };
  for (const auto& k : cases) {
    try {
      k.call();
      ADD_FAILURE() << "no error, expected " << k.message;
    } catch (const std::exception& e) {
      EXPECT_EQ(e.what(), k.message);
    }
  }
  // A null instance is refused when it is bound, not later when it is resolved.
  EXPECT_THROW(c.Bind(std::shared_ptr<Plain>()), std::invalid_argument);
}

TEST(Bindings, AProviderThatMakesNothingFailsAndIsAskedAgain) {
  Container c(nullptr, 8);
  int asked = 0;
  c.Bind<Plain>(7, [&](Container&, const wirra::TypeInfo&, const wirra::ArgumentArray&) {
    // The first call returns an empty value and later ones a Plain. An empty result must not be
    // kept as the built object, or the second Resolve would fail too.
    return ++asked == 1 ? wirra::Any{} : Container::Wrap(std::make_shared<Plain>(Plain{9}));
  });
  try {
    c.Resolve<Plain>(7);
    ADD_FAILURE();
  } catch (const wirra::ResolveError& e) {
    EXPECT_STREQ(e.what(), "Failed to Resolve: Plain, 7");
  }
  EXPECT_EQ(c.Resolve<Plain>(7)->value, 9);
}

TEST(ArgumentArray, FindsByTypeAndCombinesUpToFour) {
  auto square = std::make_shared<Square>();
  auto plain = std::make_shared<Plain>();
  wirra::ArgumentArray args(plain, square);
  std::shared_ptr<IColoured> coloured;
  EXPECT_TRUE(args.TryGet(coloured));
  EXPECT_EQ(coloured.get(), static_cast<IColoured*>(square.get()));
  // Starts out non-null so that the check below proves a miss clears the output.
  std::shared_ptr<Foo> foo = std::make_shared<Foo>();
  EXPECT_FALSE(args.TryGet(foo));
  EXPECT_EQ(foo, nullptr);
  EXPECT_THROW(args.Get<Foo>(), std::out_of_range);

  // Lengths are 1, 2 and 3, so 1 + 3 and 2 + 2 just fit the limit of four while 3 + 2 throws.
  const wirra::ArgumentArray one(plain), two(plain, square), three(plain, plain, plain);
  EXPECT_EQ((wirra::ArgumentArray() + two).Length(), 2);
  EXPECT_EQ((two + wirra::ArgumentArray()).Length(), 2);
  EXPECT_EQ((one + three).Length(), 4);
  EXPECT_EQ((two + two).Length(), 4);
  EXPECT_EQ((three + one).Length(), 4);
  EXPECT_THROW(three + two, std::out_of_range);
  // Appending a single wrapped value obeys the same limit: four are held already, so a fifth
  // throws.
  EXPECT_THROW((two + two) + Container::Wrap(plain), std::out_of_range);
}

}  // namespace
