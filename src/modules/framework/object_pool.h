// Instances of one template kept for reuse: rented inactive under a parent, parked inactive under the
// pool's stage when returned. The most recently returned instance is rented first; none is ever
// destroyed by the pool.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/object.h"

namespace zintra {

class ObjectPool : public std::enable_shared_from_this<ObjectPool> {
 public:
  // Makes a new instance, inactive, under the given parent.
  using Instantiator = std::function<eng::Object&(ObjectPool& pool, eng::Object& parent)>;

  ObjectPool(std::string address, eng::Object& stage, Instantiator instantiate);

  const std::string& Address() const { return _address; }
  eng::Object& Rent(eng::Object& parent);
  void Return(eng::Object& instance);
  std::size_t Made() const { return _made; }
  std::size_t Parked() const { return _parked.size(); }

 private:
  std::string _address;
  eng::Ref<eng::Object> _stage;
  Instantiator _instantiate;
  std::vector<eng::Ref<eng::Object>> _parked;
  std::size_t _made = 0;
};

}  // namespace zintra
