/*
 * Turns bindings into entries of this container's repository and answers requests by walking a
 * chain of repositories, nearest first. Objects are built through Constructor and then injected,
 * and their dependencies come back through the same chain, so one resolve can set off others.
 * Scene components take a second path: the nearest object context decides which container injects
 * them, and contexts are installed from the outermost inwards before any field is filled. Template
 * copies pass each component through that path by a callback.
 */
#include "lib/container/container.h"

#include <unordered_map>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/templates/templates.h"
#include "lib/container/constructor.h"
#include "lib/container/object_context.h"

namespace wirra {
namespace {

Any DefaultProvide(Container& container, const TypeInfo& concrete, const ArgumentArray& extra) {
  return container.Instantiate(concrete, extra);
}

// Lists the types a binding answers to. The interface count is checked before anything is added,
// so a binding has at most four contracts: four interfaces, or the type itself and three. A type
// with no interfaces can only be bound as Primary.
ProviderInfo Contracts(const TypeInfo& type, BindFlag flag, std::int32_t id) {
  ProviderInfo info;
  info.id = id;
  auto add = [&](const TypeInfo& t) { info.contracts[info.contractCount++] = &t; };
  const int interfaces = static_cast<int>(type.interfaces.size());
  if (flag == BindFlag::Primary) {
    add(type);
  } else if (flag == BindFlag::Interfaces) {
    if (interfaces < 1 || interfaces > 4) throw ContractCountError(interfaces);
    for (const auto& up : type.interfaces) add(up.target());
  } else {
    if (interfaces < 1 || interfaces > 3) throw ContractCountError(interfaces);
    add(type);
    for (const auto& up : type.interfaces) add(up.target());
  }
  return info;
}

// A component type's injected fields in the order the container fills them, with hashed identifiers.
struct ComponentField {
  const eng::InjectDesc* desc;
  std::string typeName;
  std::int32_t id;
};
// The plan is worked out once per component type. The returned reference stays valid while a
// nested injection adds plans for other types, because an unordered_map does not move its elements
// when it grows.
const std::vector<ComponentField>& PlanOf(const eng::TypeDesc& type) {
  static std::unordered_map<const eng::TypeDesc*, std::vector<ComponentField>> plans;
  auto [it, fresh] = plans.try_emplace(&type);
  if (fresh) {
    std::vector<InjectedField> order;
    for (const eng::InjectDesc* desc : type.Injected()) order.push_back({desc->name, nullptr});
    SortFields(order);
    // The sort works on names alone, so each sorted name is matched back to its description here;
    // an empty identifier becomes 0.
    for (const auto& f : order)
      for (const eng::InjectDesc* desc : type.Injected())
        if (desc->name == f.name) {
          it->second.push_back(
              {desc, ShortName(desc->serviceName), desc->id.empty() ? 0 : Hasher::Hash(desc->id)});
          break;
        }
  }
  return it->second;
}

}  // namespace

Container::Container(Container* parent, int capacity) : _parent(parent), _repo(*this, capacity) {
  // The chain is copied flat at construction: an object container under a scene under the project
  // searches object, scene, project. It holds plain pointers, so the ancestors must outlive this
  // container.
  _chain.push_back(&_repo);
  if (parent) _chain.insert(_chain.end(), parent->_chain.begin(), parent->_chain.end());
  // Every container answers for itself first; the binding does not own it.
  Bind(std::shared_ptr<Container>(std::shared_ptr<void>(), this));
}

void Container::BindInstance(const TypeInfo& type, Any instance, BindFlag flag, std::int32_t id) {
  if (!instance) throw std::invalid_argument("cannot bind an empty " + type.name);
  ProviderInfo info = Contracts(type, flag, id);
  info.hasInstance = true;
  info.instance = std::move(instance);
  _repo.Register(std::move(info));
}

// The instance's own type may differ from the contract. Nothing compares them here; a mismatch
// shows as std::logic_error when the binding is cast for use.
void Container::Bind(const TypeInfo& contract, Any instance, std::int32_t id) {
  if (!instance) throw std::invalid_argument("cannot bind an empty " + contract.name);
  BindInstance(contract, std::move(instance), BindFlag::Primary, id);
}

void Container::BindType(const TypeInfo& type, BindFlag flag, std::int32_t id, ProvideDelegate provider,
                         ArgumentArray arguments, bool nonLazy) {
  ProviderInfo info = Contracts(type, flag, id);
  info.provider = provider ? std::move(provider) : ProvideDelegate(DefaultProvide);
  info.concrete = &type;
  info.arguments = std::move(arguments);
  // The index belongs to this container's own repository, which is why ResolveNonLazyProviders
  // resolves through _repo and not the chain.
  const int index = _repo.Register(std::move(info));
  if (nonLazy) _nonLazy.push_back(index);
}

void Container::Bind(const TypeInfo& type, std::int32_t id, ProvideDelegate provider, ArgumentArray arguments,
                     bool nonLazy) {
  BindType(type, BindFlag::Primary, id, std::move(provider), std::move(arguments), nonLazy);
}

void Container::BindInterfacesTo(const TypeInfo& type, std::int32_t id, ProvideDelegate provider,
                                 ArgumentArray arguments, bool nonLazy) {
  BindType(type, BindFlag::Interfaces, id, std::move(provider), std::move(arguments), nonLazy);
}

void Container::BindInterfacesAndSelfTo(const TypeInfo& type, std::int32_t id, ArgumentArray arguments,
                                        bool nonLazy) {
  BindType(type, BindFlag::PrimaryAndInterfaces, id, {}, std::move(arguments), nonLazy);
}

bool Container::HasBinding(const TypeInfo& type, std::int32_t id) const {
  for (const ProviderRepo* repo : _chain)
    if (repo->Find({type.id, id}) >= 0) return true;
  return false;
}

bool Container::TryResolve(const TypeInfo& type, std::int32_t id, Any& instance) {
  if (type.IsList()) {
    instance = ResolveAll(type, id);
    return true;
  }
  for (ProviderRepo* repo : _chain) {
    // The repository that holds the binding also resolves it. Identifier 0 is simply part of the
    // key here, whereas in ResolveAll it matches every identifier.
    if (int index = repo->Find({type.id, id}); index >= 0) {
      instance = repo->Resolve(index);
      return true;
    }
  }
  return false;
}

Any Container::Resolve(const TypeInfo& type, std::int32_t id) {
  Any instance;
  if (!TryResolve(type, id, instance)) throw ResolveError(type.name, id);
  return instance;
}

Any Container::ResolveAll(const TypeInfo& listType, std::int32_t id) {
  // The buffers are pooled: building a service may collect again while a collection is under way.
  static std::vector<std::vector<Any>> pool;
  std::vector<Any> items;
  if (!pool.empty()) {
    items = std::move(pool.back());
    pool.pop_back();
  }
  // Runs after the returned list is made, and also when a build throws. Clearing first means a
  // pooled buffer keeps no service alive.
  struct GiveBack {
    std::vector<Any>& items;
    ~GiveBack() {
      items.clear();
      pool.push_back(std::move(items));
    }
  } giveBack{items};
  Collect(*listType.element, id, [&](const Any& a) { items.push_back(a); }, true);
  return listType.makeList(items);
}

void Container::ResolveNonLazyProviders() {
  // A failure leaves the queue as it was; a second pass builds nothing twice.
  for (int index : _nonLazy) _repo.Resolve(index);
  _nonLazy.clear();
}

// Makes a new object on each call and binds nothing. The extra arguments are offered twice, to the
// constructor and then to the injected fields; those fields are not yet filled while the
// constructor runs.
Any Container::Instantiate(const TypeInfo& type, const ArgumentArray& extra) {
  Any made = Constructor::Instantiate(type, *this, extra);
  Inject(made, extra);
  return made;
}

void Container::Inject(const Any& object, const ArgumentArray& extra) {
  const TypeInfo& type = *object.type;
  if (!type.NeedsInjection()) return;
  DependencyProvider dp(*this, extra);
  for (const InjectedField& field : type.fields) {
    const TypeInfo& service = field.type();
    if (field.optional) {
      Any found;
      // An optional field that finds nothing is not assigned, so it keeps the value its
      // constructor gave it.
      if (dp.TryResolve(service, field.id, found)) field.assign(object.ptr.get(), found);
    } else {
      field.assign(object.ptr.get(), dp.Resolve(service, field.id));
    }
  }
  if (type.afterInject) type.afterInject(object.ptr.get(), *this, extra);
}

void Container::Inject(eng::Component& component, const ArgumentArray& extra) {
  // A context is not injected like other components; meeting one makes sure its container is
  // installed.
  if (&component.Type() == &eng::TypeOf<SceneObjectContext>()) {
    ContainerOf(static_cast<SceneObjectContext&>(component), extra);
    return;
  }
  if (auto* context = SceneObjectContext::Nearest(component.GetObject())) {
    Container& own = ContainerOf(*context, extra);
    // The context's container does the work through InjectHere, not Inject, since the right
    // container is already known and a second search would be wasted.
    if (&own != this) return own.InjectHere(component, extra);
  }
  InjectHere(component, extra);
}

// Recurses upwards until it meets an installed context or the top. With context A above B and
// neither installed, A is installed under this container first, then B under A's. An installed
// context returns its container unchanged.
Container& Container::ContainerOf(SceneObjectContext& context, const ArgumentArray& extra) {
  if (!context.Installed()) {
    eng::Object* above = context.GetObject().Parent();
    SceneObjectContext* outer = above ? SceneObjectContext::Nearest(*above) : nullptr;
    context.Install(outer ? ContainerOf(*outer, extra) : *this, extra);
  }
  return context.GetContainer();
}

void Container::InjectHere(eng::Component& component, const ArgumentArray& extra) {
  const eng::TypeDesc& type = component.Type();
  for (const ComponentField& field : PlanOf(type)) {
    std::shared_ptr<void> value;
    // Extra arguments are offered only to fields without an identifier; a field with one must be
    // answered by a binding.
    if (field.id == 0 && extra.TryGet(field.desc->service, value)) {
      field.desc->assign(&component, std::move(value));
      continue;
    }
    Any found;
    bool bound = false;
    // Only direct bindings are looked up, by the described service type; unlike TryResolve, this
    // collects no lists.
    for (ProviderRepo* repo : _chain)
      if (int index = repo->Find({field.desc->service, field.id}); index >= 0) {
        found = repo->Resolve(index);
        bound = true;
        break;
      }
    if (!bound) {
      if (field.desc->optional) continue;
      // Fields earlier in the order have already been assigned when this throws, and the
      // after-inject method does not run.
      throw ResolveError(field.typeName, field.id);
    }
    // The description's assign receives an untyped pointer, so it must already point at the
    // service type; the cast makes sure of that.
    auto cast = found.type->CastTo(found.ptr, field.desc->service);
    if (!cast)
      throw std::logic_error(found.type->name + " is bound as " + field.typeName + " but is not one");
    field.desc->assign(&component, std::move(cast));
  }
  if (auto after = type.AfterInject()) after(&component);
}

eng::Object& Container::InstantiateTemplateDeactivated(const eng::Object& original, eng::Object& parent,
                                                       const ArgumentArray& extra) {
  // The callback holds its own copy of the extra arguments, so it does not depend on the caller's
  // reference.
  return eng::Copy(
      original, parent, [this, extra](eng::Component& c) { Inject(c, extra); }, eng::Activation::Inactive);
}

eng::Object& Container::InstantiateTemplate(const eng::Object& original, eng::Object& parent,
                                            const ArgumentArray& extra) {
  eng::Object& copy = InstantiateTemplateDeactivated(original, parent, extra);
  // Activated only once the whole copy is made and injected, so no component wakes beside one
  // whose fields are still empty.
  copy.SetActive(true);
  return copy;
}

eng::Object& Container::InstantiateTemplateDeactivated(eng::Templates& templates, std::string_view address,
                                                       eng::Object& parent, const ArgumentArray& extra) {
  return templates.Instantiate(
      address, parent, [this, extra](eng::Component& c) { Inject(c, extra); }, eng::Activation::Inactive);
}

eng::Object& Container::InstantiateTemplate(eng::Templates& templates, std::string_view address,
                                            eng::Object& parent, const ArgumentArray& extra) {
  eng::Object& copy = InstantiateTemplateDeactivated(templates, address, parent, extra);
  copy.SetActive(true);
  return copy;
}

eng::Object& Container::InstantiateTemplate(eng::Templates& templates, std::string_view address,
                                            eng::Scene& scene, const ArgumentArray& extra) {
  // No activation is passed, so a scene root follows the default of Templates::Instantiate instead
  // of being switched on here.
  return templates.Instantiate(address, scene, [this, extra](eng::Component& c) { Inject(c, extra); });
}

// An empty object gives null without an error. Otherwise the cast adjusts the pointer to the
// wanted type, which As relies on: its static_pointer_cast from void adjusts nothing.
std::shared_ptr<void> Container::CastOrThrow(const Any& any, const TypeInfo& type) {
  if (!any) return nullptr;
  auto cast = any.type->CastTo(any.ptr, type.id);
  if (!cast) throw std::logic_error(any.type->name + " is bound as " + type.name + " but is not one");
  return cast;
}

}  // namespace wirra
