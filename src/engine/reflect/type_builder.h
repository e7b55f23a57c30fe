// TypeBuilder<T> fills T's description: t.Base<Component>().Field<&T::_speed>("speed")...
#pragma once
#include <type_traits>

#include "engine/reflect/type.h"

namespace eng {

namespace detail {
template <typename M>
struct MemberOf;
template <typename C, typename F>
struct MemberOf<F C::*> {
  using Class = C;
  using Field = F;
};
template <typename T>
struct SharedOf;
// Only shared_ptr has a definition, so injecting into a field of another kind does not compile.
template <typename S>
struct SharedOf<std::shared_ptr<S>> {
  using Service = S;
};
}  // namespace detail

template <typename T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeDesc& desc) : _desc(desc) {}

  template <typename B>
  TypeBuilder& Base() {
    static_assert(std::is_base_of_v<B, T>);
    // This builds the base's description first if it does not exist yet. There is one base per
    // type, and a second call replaces the first.
    _desc._base = &TypeOf<B>();
    return *this;
  }

  // The member is a template argument so that the lambda needs no capture and can become the plain
  // function pointer that FieldDesc stores. The entity passed to it must be a T, as the cast is
  // unchecked.
  template <auto Member>
  TypeBuilder& Field(std::string name, unsigned flags = NoFlags) {
    using F = typename detail::MemberOf<decltype(Member)>::Field;
    _desc._fields.push_back({std::move(name), &FieldTraits<F>::Get(),
                             [](Entity* e) -> void* { return &(static_cast<T*>(e)->*Member); }, flags,
                             nullptr});
    return *this;
  }

  // Calls Method after animation or copying changes the field declared just before.
  template <auto M>
  TypeBuilder& OnChange() {
    // A Field() call has to come first in the same description, since back() on an empty list is
    // undefined. A field declared by a base cannot be reached from here.
    _desc._fields.back().changed = [](Entity* e) { (static_cast<T*>(e)->*M)(); };
    return *this;
  }

  // The container fills the field with the service bound under `id` (empty: no identifier).
  template <auto Member>
  TypeBuilder& Inject(std::string name, std::string id = {}) {
    return Injected<Member>(std::move(name), std::move(id), false);
  }
  // The same; left as it was when nothing is bound.
  template <auto Member>
  TypeBuilder& InjectOptional(std::string name, std::string id = {}) {
    return Injected<Member>(std::move(name), std::move(id), true);
  }
  // A method the container calls after filling the fields, before the object wakes.
  template <auto M>
  TypeBuilder& AfterInject() {
    // There is one slot per type, so a second call replaces the first.
    _desc._afterInject = [](Entity* e) { (static_cast<T*>(e)->*M)(); };
    return *this;
  }

  template <auto M>
  TypeBuilder& Method(std::string name) {
    _desc._methods.push_back({std::move(name), [](Entity* e, const MethodArg& arg) {
                                T& self = *static_cast<T*>(e);
                                // The signature of M picks the branch at compile time. A method
                                // without parameters ignores arg, a numeric one gets arg.number,
                                // and one that accepts neither form gets arg.text.
                                if constexpr (std::is_invocable_v<decltype(M), T&>) {
                                  (self.*M)();
                                } else if constexpr (std::is_invocable_v<decltype(M), T&, float>) {
                                  (self.*M)(arg.number);
                                } else if constexpr (std::is_invocable_v<decltype(M), T&, int>) {
                                  (self.*M)(static_cast<int>(arg.number));
                                } else {
                                  (self.*M)(arg.text);
                                }
                              }});
    return *this;
  }

  // Fills a fresh description and returns it by value; TypeOf() gives it its lasting address.
  static TypeDesc Build() {
    TypeDesc d;
    d._name = std::string(TypeName<T>());
    // Keeps what follows the last "::", so "eng::Spinner" is registered as "Spinner".
    if (auto colon = d._name.rfind("::"); colon != std::string::npos) d._name = d._name.substr(colon + 2);
    d._id = TypeIdOf<T>();
    // An abstract type, or one without a default constructor, gets no _create; IsAbstract() then
    // returns true and Create() throws.
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
      d._create = []() -> std::shared_ptr<Entity> { return std::make_shared<T>(); };
    }
    TypeBuilder<T> builder(d);
    // Describe is optional. One inherited from a base takes the base's TypeBuilder and does not
    // match, so a type without its own ends up with no base and no fields.
    if constexpr (requires { T::Describe(builder); }) T::Describe(builder);
    return d;
  }

 private:
  template <auto Member>
  TypeBuilder& Injected(std::string name, std::string id, bool optional) {
    using F = typename detail::MemberOf<decltype(Member)>::Field;
    using S = typename detail::SharedOf<F>::Service;
    _desc._injected.push_back({std::move(name), TypeIdOf<S>(), TypeName<S>(),
                               [](Entity* e, std::shared_ptr<void> s) {
                                 // A shared_ptr<void> no longer knows its type, so it must have
                                 // been made from a pointer to exactly S; one made from a derived
                                 // class's pointer could carry a different address.
                                 static_cast<T*>(e)->*Member = std::static_pointer_cast<S>(std::move(s));
                               },
                               std::move(id), optional});
    return *this;
  }

  TypeDesc& _desc;
};

template <typename T>
const TypeDesc& TypeOf() {
  // Built on the first call and kept for the run, so its address can stand for the type. Describe
  // must not ask for TypeOf of its own T, which would enter this initialisation again.
  static const TypeDesc desc = TypeBuilder<T>::Build();
  return desc;
}

// In a type's .cpp file: `static const eng::RegisterType<Spinner> registered;`
template <typename T>
struct RegisterType {
  // Passes the function's address without calling it, so nothing is described during static
  // initialisation.
  RegisterType() { RegisterTypeDesc(&TypeOf<T>); }
};

}  // namespace eng
