/*
 * Rent pops parked references until it finds a living one and otherwise calls the instantiator;
 * Return parks an instance for the next Rent.
 */
#include "modules/framework/object_pool.h"

#include <stdexcept>

namespace zintra {

ObjectPool::ObjectPool(std::string address, eng::Object& stage, Instantiator instantiate)
    : _address(std::move(address)), _stage(stage), _instantiate(std::move(instantiate)) {}

eng::Object& ObjectPool::Rent(eng::Object& parent) {
  while (!_parked.empty()) {
    eng::Ref<eng::Object> last = _parked.back();
    _parked.pop_back();
    if (!last) continue;  // destroyed while parked: forgotten
    last->SetActive(false);
    last->SetParent(&parent);
    return *last;
  }
  eng::Object& made = _instantiate(*this, parent);
  ++_made;
  return made;
}

// Return a rented instance once: parked twice, it would be handed to two renters.
void ObjectPool::Return(eng::Object& instance) {
  instance.SetActive(false);
  if (!_stage) throw std::logic_error("the pool of " + _address + " has lost its stage");
  instance.SetParent(&*_stage);
  _parked.emplace_back(instance);
}

}  // namespace zintra
