/*
 * Turns an address into an inactive object, through a delegate registered for it or straight from
 * the screen builder. TryGet finds the delegate, running its factory on first use, and wraps it in
 * an InstanceProvider. That provider starts collecting data, makes the object, waits for the data
 * and lets the delegate initialize the object with it. The data travels on a DependencyShelf,
 * whose list comes from a static pool.
 */
#include "modules/framework/instance_providers.h"

#include <deque>
#include <stdexcept>

namespace zintra {

namespace {
// Every list ever rented lives here for the run; the free ones are handed out again.
struct Shelves {
  // A deque keeps its elements in place when it grows at the end, so the pointers held by shelves
  // and by the free list stay valid; a growing vector would move the lists.
  std::deque<std::vector<std::any>> lists;
  std::vector<std::vector<std::any>*> free;
};
Shelves& TheShelves() {
  static Shelves shelves;
  return shelves;
}
}  // namespace

DependencyShelf DependencyShelf::Rent() {
  auto& shelves = TheShelves();
  DependencyShelf shelf;
  if (shelves.free.empty()) {
    shelf._data = &shelves.lists.emplace_back();
  } else {
    shelf._data = shelves.free.back();
    shelves.free.pop_back();
  }
  return shelf;
}

// Clearing before parking means the next renter starts with an empty list. A second Return on the
// same shelf does nothing, but copies of a shelf share one list, so only one of them may return
// it.
void DependencyShelf::Return() {
  if (!_data) return;
  _data->clear();
  TheShelves().free.push_back(_data);
  _data = nullptr;
}

eng::Task<eng::Ref<eng::Object>> IInstanceProvideDelegate::ProvideDeactivatedAsync(std::string address,
                                                                                   eng::Ref<eng::Object>) {
  throw std::logic_error("the provider of " + address + " does not make objects");
  co_return nullptr;
}

eng::Task<> IInstanceProvideDelegate::CollectAsync(std::string, std::shared_ptr<DependencyShelf>) {
  co_return;
}

eng::Task<eng::Ref<eng::Object>> InstanceProvider::ProvideDeactivatedAsync(
    eng::Ref<eng::Object> parent) const {
  // Copied into the coroutine's frame so that nothing is read through this object once the
  // coroutine has been suspended.
  auto delegate = _delegate;
  auto address = _address;
  const ScreenBuilder build = _build ? *_build : ScreenBuilder();
  std::shared_ptr<DependencyShelf> shelf;
  eng::Task<> collecting;
  if (delegate->Collects()) {
    shelf = std::make_shared<DependencyShelf>(DependencyShelf::Rent());
    collecting = delegate->CollectAsync(address, shelf);  // runs while the object is made
  }
  eng::Ref<eng::Object> object;
  if (delegate->Provides()) {
    object = co_await delegate->ProvideDeactivatedAsync(address, parent);
  } else {
    object = eng::Ref<eng::Object>(build.Build(address, parent.Follow()));
  }
  if (!object) throw std::runtime_error("the provider of " + address + " made no object");
  object->SetName(address);
  // Initialize may take anything off the shelf, so collecting has to be finished first.
  if (collecting.Valid()) co_await collecting;
  // A delegate that does not collect gets this shelf without a list. It must check IsValid before
  // Add or TryPop, which both use the list unchecked.
  DependencyShelf empty;
  delegate->Initialize(*object, shelf ? *shelf : empty);
  if (shelf) shelf->Return();
  co_return object;
}

void InstanceProviderMap::Add(std::string address, std::shared_ptr<IInstanceProvideDelegate> delegate) {
  // Both forms of Add fill one registry, so a delegate and a factory for the same address also
  // clash.
  if (_registry.contains(address))
    throw std::invalid_argument("a provider is already registered for " + address);
  _registry.emplace(std::move(address), Entry{std::move(delegate), {}});
}

void InstanceProviderMap::Add(std::string address, Factory factory) {
  if (_registry.contains(address))
    throw std::invalid_argument("a provider is already registered for " + address);
  _registry.emplace(std::move(address), Entry{nullptr, std::move(factory)});
}

bool InstanceProviderMap::TryGet(std::string_view address, std::unique_ptr<InstanceProvider>& out) {
  auto it = _registry.find(std::string(address));
  if (it == _registry.end()) {
    out.reset();
    return false;
  }
  auto& entry = it->second;
  if (!entry.delegate && entry.factory) {
    // If the factory throws, the entry is unchanged and the next call tries again. If it returns
    // null, the factory is dropped and each later call ends in the throw below.
    entry.delegate = entry.factory();
    entry.factory = nullptr;
  }
  if (!entry.delegate) throw std::logic_error("the provider of " + std::string(address) + " is empty");
  // The provider keeps a pointer to this map's builder, so the map must still exist when an object
  // is asked of it.
  out = std::make_unique<InstanceProvider>(&_build, std::string(address), entry.delegate);
  return true;
}

eng::Task<eng::Ref<eng::Object>> InstanceProviderMap::ProvideDeactivatedAsync(std::string address,
                                                                              eng::Ref<eng::Object> parent) {
  std::unique_ptr<InstanceProvider> provider;
  if (TryGet(address, provider)) co_return co_await provider->ProvideDeactivatedAsync(parent);
  co_return eng::Ref<eng::Object>(_build.Build(address, parent.Follow()));
}

}  // namespace zintra
