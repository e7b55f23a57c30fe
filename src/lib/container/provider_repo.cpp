#include "lib/container/provider_repo.h"

#include "lib/container/errors.h"

namespace wirra {

bool ProviderInfo::Answers(eng::TypeId type) const {
  for (int i = 0; i < contractCount; ++i)
    if (contracts[i]->id == type) return true;
  return false;
}

ProviderRepo::ProviderRepo(Container& owner, int capacity) : _owner(owner) {
  _providers.reserve(capacity);
  _primary.reserve(capacity);
}

int ProviderRepo::Register(ProviderInfo info) {
  const int index = Count();
  for (int i = 0; i < info.contractCount; ++i) _primary.try_emplace({info.contracts[i]->id, info.id}, index);
  _providers.push_back(std::move(info));
  return index;
}

Any ProviderRepo::Resolve(int index) {
  if (_providers[index].hasInstance) return _providers[index].instance;
  // The provider may bind more in this container, so nothing of the list is held across the call.
  ProvideDelegate provider = _providers[index].provider;
  const TypeInfo& concrete = *_providers[index].concrete;
  ArgumentArray arguments = _providers[index].arguments;
  Any made = provider(_owner, concrete, arguments);
  if (!made) {
    // Handing out an empty service would only move the failure to its first use.
    const ProviderInfo& info = _providers[index];
    throw ResolveError(info.contracts[0]->name, info.id);
  }
  ProviderInfo& info = _providers[index];
  info.provider = nullptr;
  info.concrete = nullptr;
  info.arguments = {};
  info.hasInstance = true;
  info.instance = made;
  return made;
}

int ProviderRepo::Find(const BindingId& key) const {
  auto it = _primary.find(key);
  return it == _primary.end() ? -1 : it->second;
}

}  // namespace wirra
