// Makes the typed preferences of one store and refuses a key twice: the second property still
// works, but the clash is an error in the log.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "lib/core/pref_property.h"

namespace zintra {

class PrefRepo {
 public:
  explicit PrefRepo(eng::PrefStore& store) : _store(store) {}
  std::unique_ptr<PrefBool> CreateBool(const std::string& key, bool defaultValue);
  std::unique_ptr<PrefInt> CreateInt(const std::string& key, std::int32_t defaultValue);
  std::unique_ptr<PrefUInt> CreateUInt(const std::string& key, std::uint32_t defaultValue);
  std::unique_ptr<PrefString> CreateString(const std::string& key);
  std::unique_ptr<PrefUIntList> CreateUIntList(const std::string& key);
  eng::PrefStore& Store() { return _store; }

 private:
  void Register(const std::string& key, std::string_view typeName);
  eng::PrefStore& _store;
  std::map<std::string, std::string, std::less<>> _keys;
};

}  // namespace zintra
