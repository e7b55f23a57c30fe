// A service's description, made at build time:
//   static void DescribeService(wirra::ServiceBuilder<Saves>& s) {
//     s.Implements<ISaves, wirra::ITickable>().Constructor<std::shared_ptr<Clock>, wirra::Named<std::string,
//     "SavePath">>();
//   }
// Constructor and after-inject parameters: std::shared_ptr<X>, X& or a copy of X (the binding of X),
// std::vector<std::shared_ptr<X>> (every binding of X), wirra::Container& (the injecting container),
// and wirra::Named<P, "id"> / wirra::Optional<P, "id"> for a binding under an identifier.
#pragma once
#include <algorithm>
#include <tuple>
#include <type_traits>

#include "lib/container/dependency_provider.h"

namespace wirra {

template <std::size_t N>
struct IdText {
  char text[N];
  constexpr IdText(const char (&s)[N]) { std::copy_n(s, N, text); }  // NOLINT: implicit on purpose
  std::string_view View() const { return {text, N - 1}; }
};

template <typename P, IdText Id, bool IsOptional = false>
struct Named {
  using Type = P;
};
template <typename P, IdText Id = "">
using Optional = Named<P, Id, true>;

namespace detail {

template <typename T>
struct ListOf : std::false_type {};
template <typename E>
struct ListOf<std::vector<std::shared_ptr<E>>> : std::true_type {
  using Element = E;
};
template <typename T>
struct PointerOf : std::false_type {};
template <typename E>
struct PointerOf<std::shared_ptr<E>> : std::true_type {
  using Element = E;
};

// One parameter, taken from the provider.
template <typename P>
struct Param {
  using Type = P;
  static decltype(auto) Get(const DependencyProvider& dp, std::int32_t id = 0, bool optional = false) {
    using Bare = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<Bare, Container>) {
      return static_cast<Container&>(dp.GetContainer());
    } else if constexpr (ListOf<Bare>::value) {
      return Bare(*Container::As<Bare>(dp.GetContainer().ResolveAll(TypeOf<Bare>(), id)));
    } else if constexpr (PointerOf<Bare>::value) {
      using E = typename PointerOf<Bare>::Element;
      Any found;
      if (optional) {
        dp.TryResolve(TypeOf<E>(), id, found);
        return found ? Container::As<E>(found) : Bare();
      }
      return Container::As<E>(dp.Resolve(TypeOf<E>(), id));
    } else if constexpr (std::is_reference_v<P>) {
      return static_cast<P>(*Container::As<Bare>(dp.Resolve(TypeOf<Bare>(), id)));
    } else {
      return Bare(*Container::As<Bare>(dp.Resolve(TypeOf<Bare>(), id)));
    }
  }
};
template <typename P, IdText Id, bool IsOptional>
struct Param<Named<P, Id, IsOptional>> {
  using Type = P;
  static decltype(auto) Get(const DependencyProvider& dp) {
    return Param<P>::Get(dp, Id.View().empty() ? 0 : Hasher::Hash(Id.View()), IsOptional);
  }
};

template <typename M>
struct MethodOf;
template <typename C, typename... A>
struct MethodOf<void (C::*)(A...)> {
  using Args = std::tuple<A...>;
};

}  // namespace detail

template <typename T>
class ServiceBuilder {
 public:
  explicit ServiceBuilder(TypeInfo& info) : _info(info) {}

  // The interfaces it is bound under by BindInterfacesTo, and can be resolved or cast as.
  template <typename... I>
  ServiceBuilder& Implements() {
    static_assert((std::is_base_of_v<I, T> && ...));
    (_info.interfaces.push_back({&TypeOf<I>,
                                 [](const std::shared_ptr<void>& self) -> std::shared_ptr<void> {
                                   return std::static_pointer_cast<I>(std::static_pointer_cast<T>(self));
                                 }}),
     ...);
    return *this;
  }

  template <typename... P>
  ServiceBuilder& Constructor() {
    _info.construct = [](Container& container, const ArgumentArray& extra) -> Any {
      DependencyProvider dp(container, extra);
      // Braces resolve the parameters in order.
      std::tuple<typename detail::Param<P>::Type...> args{detail::Param<P>::Get(dp)...};
      return Container::Wrap(std::apply(
          [](auto&&... a) { return std::make_shared<T>(std::forward<decltype(a)>(a)...); }, std::move(args)));
    };
    return *this;
  }

  // A shared-pointer field filled after construction, in name order (letter case ignored).
  template <auto Member>
  ServiceBuilder& Inject(std::string name, std::string_view id = {}) {
    return Field<Member>(std::move(name), id, false);
  }
  // The same; left as it was when nothing is bound.
  template <auto Member>
  ServiceBuilder& InjectOptional(std::string name, std::string_view id = {}) {
    return Field<Member>(std::move(name), id, true);
  }

  // A method called once the fields are filled; its parameters are resolved like a constructor's.
  template <auto M>
  ServiceBuilder& AfterInject() {
    _info.afterInject = [](void* self, Container& container, const ArgumentArray& extra) {
      DependencyProvider dp(container, extra);
      CallWith<M>(*static_cast<T*>(self), dp,
                  static_cast<typename detail::MethodOf<decltype(M)>::Args*>(nullptr));
    };
    return *this;
  }

  static TypeInfo Build() {
    TypeInfo info;
    info.id = eng::TypeIdOf<T>();
    if constexpr (detail::ListOf<T>::value) {
      using E = typename detail::ListOf<T>::Element;
      info.element = &TypeOf<E>();
      info.name = info.element->name + "[]";
      info.makeList = [](const std::vector<Any>& items) -> Any {
        auto list = std::make_shared<T>();
        for (const Any& item : items) list->push_back(Container::As<E>(item));
        return Container::Wrap(std::move(list));
      };
      return info;
    } else {
      info.name = ShortName(eng::TypeName<T>());
      if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        info.construct = [](Container&, const ArgumentArray&) -> Any {
          return Container::Wrap(std::make_shared<T>());
        };
      ServiceBuilder<T> builder(info);
      if constexpr (requires { T::DescribeService(builder); }) T::DescribeService(builder);
      SortFields(info.fields);
      return info;
    }
  }

 private:
  template <auto Member>
  ServiceBuilder& Field(std::string name, std::string_view id, bool optional) {
    using F = std::remove_cvref_t<decltype(std::declval<T&>().*Member)>;
    using E = typename detail::PointerOf<F>::Element;
    _info.fields.push_back(
        {std::move(name), &TypeOf<E>, id.empty() ? 0 : Hasher::Hash(id), optional,
         [](void* self, const Any& value) { static_cast<T*>(self)->*Member = Container::As<E>(value); }});
    return *this;
  }

  template <auto M, typename... A>
  static void CallWith(T& self, const DependencyProvider& dp, std::tuple<A...>*) {
    std::tuple<A...> args{detail::Param<A>::Get(dp)...};
    std::apply([&](auto&&... a) { (self.*M)(std::forward<decltype(a)>(a)...); }, std::move(args));
  }

  TypeInfo& _info;
};

template <typename T>
const TypeInfo& TypeOf() {
  static const TypeInfo info = ServiceBuilder<std::remove_cv_t<T>>::Build();
  return info;
}

}  // namespace wirra
